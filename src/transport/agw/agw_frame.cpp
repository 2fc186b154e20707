/*
 * Builds the bytes of AGW frames to send and reads little-endian header numbers. buildFrame lays
 * out the 36-byte header field by field, then appends the via block (kind V only) and the data.
 * buildViaList makes that via block from a comma-separated path. Both return the failure as text
 * in Built instead of bytes.
 */
#include "transport/agw/agw_frame.h"

#include "base/text_bytes.h"

#include <QStringList>

namespace agw {

namespace {

void appendLittleEndian32(QByteArray& out, quint32 value) {
    // Lowest byte first: 0x12345678 is appended as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

// Appends `call` NUL-padded to the 10-byte call field; false when it does not fit.
bool appendCall(QByteArray& out, const QString& call) {
    if (call.size() > callFieldSize)
        return false;
    const QByteArray bytes = toBytes(call);
    out.append(bytes);
    out.append(callFieldSize - bytes.size(), '\0');
    return true;
}

} // namespace

quint32 readLittleEndian32(const char* bytes) {
    const auto* u = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

Built buildFrame(const QString& callFrom, const QString& callTo, const QByteArray& data, char kind,
                 quint8 port, quint8 pid, const QByteArray& viaBlock) {
    const QByteArray& via = kind == 'V' ? viaBlock : QByteArray();
    const qsizetype dataLength = via.size() + data.size();
    if (dataLength > maxSentDataLength)
        return {{},
                QStringLiteral("the frame data is %1 bytes, more than %2")
                    .arg(dataLength)
                    .arg(maxSentDataLength)};

    QByteArray frame;
    frame.reserve(headerSize + dataLength);
    frame.append(char(port));
    // Zero bytes fill offsets 1-3, 5 and 7, which puts the kind at offset 4 and the PID at 6.
    frame.append(3, '\0');
    frame.append(kind);
    frame.append('\0');
    frame.append(char(pid));
    frame.append('\0');
    if (!appendCall(frame, callFrom))
        return {{}, QStringLiteral("the call \"%1\" is longer than 10 characters").arg(callFrom)};
    if (!appendCall(frame, callTo))
        return {{}, QStringLiteral("the call \"%1\" is longer than 10 characters").arg(callTo)};
    appendLittleEndian32(frame, quint32(dataLength));
    // The user field is always zero; the header is now 8 + 10 + 10 + 4 + 4 = 36 bytes.
    appendLittleEndian32(frame, 0);
    frame.append(via);
    frame.append(data);
    return {frame, {}};
}

Built buildViaList(const QString& path) {
    // "WIDE1-1,WIDE2-1" becomes "WIDE1-1,WIDE2-1," and splits into three pieces, the last one
    // empty, so count is 2. An empty path gives ",", which makes count 1 and one call of 10 NUL
    // bytes.
    const QStringList pieces = (path + QLatin1Char(',')).split(QLatin1Char(','));
    // The split leaves one empty piece after the appended comma: it is not a call.
    const qsizetype count = pieces.size() - 1;
    if (count > 255)
        return {{}, QStringLiteral("the path has %1 calls, more than 255").arg(count)};
    QByteArray block;
    block.reserve(1 + count * callFieldSize);
    block.append(char(count));
    for (qsizetype i = 0; i < count; ++i) {
        if (!appendCall(block, pieces.at(i)))
            return {{},
                    QStringLiteral("the path call \"%1\" is longer than 10 characters")
                        .arg(pieces.at(i))};
    }
    return {block, {}};
}

} // namespace agw
