#pragma once
// Frames of the AGW Packet Engine's TCP interface: a 36-byte little-endian header
// (radio port, data kind, PID, call from, call to, data length, user) and the data.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace agw {

inline constexpr int headerSize = 36;
inline constexpr int callFieldSize = 10;
// The largest data part the program builds (via block included).
inline constexpr int maxSentDataLength = 255;
// Header offsets.
inline constexpr int portOffset = 0;
inline constexpr int kindOffset = 4;
inline constexpr int pidOffset = 6;
inline constexpr int callFromOffset = 8;
inline constexpr int callToOffset = 18;
inline constexpr int dataLengthOffset = 28;
// The protocol identifier of APRS frames (no layer 3).
inline constexpr quint8 pidNoLayer3 = 0xF0;

// One frame as received: the header fields the program looks at, and the data.
struct Frame {
    quint8 port = 0;
    char kind = 0;
    quint8 pid = 0;
    QByteArray callFrom; // without its NUL padding
    QByteArray callTo;
    QByteArray data;
};

// The same frame as views into the bytes it was cut from: no copy is made, and the views
// are valid only until those bytes change (see AgwStreamSplitter::next).
struct FrameView {
    quint8 port = 0;
    char kind = 0;
    quint8 pid = 0;
    QByteArrayView callFrom;
    QByteArrayView callTo;
    QByteArrayView data;
};

// A built frame, or why it could not be built.
struct Built {
    QByteArray bytes;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

// The bytes of a frame to send. For kind "V" the via block goes before the data and
// counts in the data length; for other kinds it is left out. Fails when a call is longer
// than 10 characters or the data part is longer than 255 bytes.
Built buildFrame(const QString& callFrom, const QString& callTo, const QByteArray& data, char kind,
                 quint8 port, quint8 pid, const QByteArray& viaBlock = {});

// The via block of a "V" frame for a digipeater path such as "WIDE1-1,WIDE2-1": a count
// byte, then each call NUL-padded to 10 bytes. Pieces are taken between commas as they
// stand (a blank after a comma stays in the next call; an empty piece is 10 NUL bytes).
// Fails when a piece is longer than 10 characters or there are more than 255 pieces.
Built buildViaList(const QString& path);

// The 32-bit little-endian number in the 4 bytes at `bytes`.
quint32 readLittleEndian32(const char* bytes);

} // namespace agw
