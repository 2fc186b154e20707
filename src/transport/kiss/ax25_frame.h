#pragma once
// AX.25 UI frames, the frames APRS travels in on the air, as a KISS TNC hands them over:
// the address field (destination, source and up to 8 digipeaters, each 7 bytes: six
// characters shifted left by one bit, then the SSID byte with the command/response or
// "has been repeated" bit and the bit that ends the field), control 0x03 and PID 0xF0,
// then the information field. Pure: decoding writes into fixed arrays, so a frame heard
// costs no allocation.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>

namespace ax25 {

inline constexpr int addressBytes = 7;
inline constexpr int maxDigipeaters = 8;
inline constexpr int longestCall = 6;
inline constexpr int highestSsid = 15;
inline constexpr quint8 controlUi = 0x03;
inline constexpr quint8 pollFinal = 0x10;
inline constexpr quint8 pidNoLayer3 = 0xF0;
// The longest information field sent (AX.25's default N1).
inline constexpr int maxInfoBytes = 256;

// One address: the call with its SSID as text ("WIDE1-1"; SSID 0 is not written) and the
// top bit of its SSID byte: for a digipeater "has been repeated", for the destination and
// the source the command/response bit.
struct Address {
    std::array<char, 9> text{};
    quint8 size = 0;
    quint8 ssid = 0;
    bool flag = false;

    QByteArrayView call() const { return {text.data(), size}; }
};

// A decoded frame. `info` is a view into the bytes decoded: valid while they are.
struct Frame {
    Address destination;
    Address source;
    std::array<Address, maxDigipeaters> via;
    int viaCount = 0;
    quint8 control = 0;
    quint8 pid = 0;
    QByteArrayView info;

    // The digipeater path as monitors write it: "WIDE1-1*,WIDE2-1", each repeated
    // digipeater followed by "*". Bytes, as the reader of every received packet takes them.
    QByteArray path() const;
    // True when a digipeater has repeated the frame.
    bool repeated() const { return viaCount > 0 && via[0].flag; }
};

enum class Fault {
    None,
    ShortAddress,       // the frame ends inside the address field
    BadCall,            // a call character is not a letter, digit or padding blank
    TooManyDigipeaters, // the field does not end after 8 digipeaters
    NoControl,          // nothing after the address field
    NotUi,              // an I, S or other U frame
    OtherPid,           // a UI frame of another protocol than APRS's (none: F0)
};

// Why a frame was dropped, in a few words.
const char* faultText(Fault fault);

// Decodes `bytes` (the AX.25 frame without flags and checksum) into `frame`.
Fault decode(QByteArrayView bytes, Frame& frame);

// Why `call` ("WIDE2-1", upper case) cannot be an AX.25 address, or empty when it can: 1
// to 6 letters and digits, an SSID from 0 to 15.
QString addressProblem(const QString& call);

// Why `path` (calls separated by commas, such as "WIDE1-1,WIDE2-1") cannot be a
// digipeater path, or empty when it can: at most 8 calls, each an AX.25 address.
QString pathProblem(const QString& path);

// A built frame, or why it could not be built.
struct Built {
    QByteArray bytes;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

// The bytes of a UI command frame with PID F0 from `source` to `destination` through the
// digipeaters of `path` (may be empty), carrying `info`. Fails, with the reason, for a
// call or path AX.25 cannot carry and for an information field over 256 bytes.
Built buildUiFrame(const QString& source, const QString& destination, const QString& path,
                   QByteArrayView info);

} // namespace ax25
