#include "transport/aprsis/aprs_is_decoder.h"

#include "base/blanks.h"
#include "base/text_bytes.h"
#include "transport/aprsis/aprs_is_line_splitter.h"

namespace {} // namespace

QString InterNetLine::destination() const {
    return fromBytes(destinationBytes);
}

QString InterNetLine::digi() const {
    return fromBytes(pathBytes).replace(QLatin1Char('>'), QLatin1Char(','));
}

InterNetLine decodeRXInterNet(QByteArrayView line, const QString& homeCallsign) {
    InterNetLine out;
    // One line only: whatever follows a line end inside it is not part of it.
    const qsizetype lineEnd = firstLineEnd(line);
    const QByteArrayView whole = trimBlanks(lineEnd < 0 ? line : line.first(lineEnd));
    if (whole.isEmpty())
        return out;
    if (whole.front() == '#') {
        out.kind = InterNetLine::Kind::ServerComment;
        return out;
    }
    const qsizetype colon = whole.indexOf(':');
    if (whole.size() <= 2 || colon < 0)
        return out;

    const QByteArrayView header = trimBlanks(whole.first(colon));
    const QByteArrayView payload = trimBlanks(whole.sliced(colon + 1));
    const qsizetype gt = header.indexOf('>');
    if (gt <= 0)
        return out; // no sender
    const QByteArrayView afterSender = header.sliced(gt + 1);
    const qsizetype comma = afterSender.indexOf(',');
    const QByteArrayView destination = comma < 0 ? afterSender : afterSender.first(comma);
    if (trimBlanks(destination).isEmpty())
        return out;

    out.kind = InterNetLine::Kind::Packet;
    out.destinationBytes = destination;
    if (comma >= 0)
        out.pathBytes = afterSender.sliced(comma + 1);
    out.packet =
        readReceivedPacket(header.first(gt), payload, destination, homeCallsign, out.pathBytes);
    return out;
}
