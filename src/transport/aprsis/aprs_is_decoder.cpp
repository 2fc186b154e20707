#include "transport/aprsis/aprs_is_decoder.h"

#include "base/text_bytes.h"
#include "messaging/aprs_text.h"
#include "messaging/bulletin_address.h"
#include "transport/aprsis/aprs_is_line_splitter.h"

namespace {

// Blanks (spaces only) removed from both ends.
QByteArrayView trimBlanks(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.sliced(begin, end - begin);
}

QString textOf(QByteArrayView bytes) {
    return fromBytes(bytes.data(), bytes.size());
}

QByteArrayView before(QByteArrayView text, char mark) {
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.first(at);
}

// "~text~" in the information field, addressed by the packet's destination.
void decodeTildeText(QByteArrayView payload, const QString& home, InterNetLine& out) {
    const qsizetype second = payload.indexOf('~', 1);
    out.kind = InterNetLine::Kind::TildeText;
    out.toStation = out.destination;
    out.other = textOf(payload.sliced(1, second - 1));
    out.autoAck = payload.contains('{') && out.toStation == home;
    out.show = stripSSID(out.toStation) == stripSSID(home);
}

// ":ADDRESSEE:text{id" or ":ADDRESSEE:ackid". Returns false when there is no second ":".
bool decodeMessageOrAck(QByteArrayView payload, const QString& home, InterNetLine& out) {
    const QByteArrayView rest = payload.sliced(1);
    const qsizetype colon = rest.indexOf(':');
    if (colon < 0)
        return false;
    const QByteArrayView body = rest.sliced(colon + 1);
    const QString text = textOf(body);
    out.toStation = textOf(trimBlanks(rest.first(colon)));
    if (isAckText(text)) {
        out.kind = InterNetLine::Kind::Ack;
        out.other = ackOf(text).toString();
        out.ackForUser = out.toStation == home;
        return true;
    }
    out.kind = InterNetLine::Kind::Message;
    out.other = textOf(before(body, '{'));
    if (bulletinAddressOf(out.toStation)) {
        out.bulletin = true;
        return true;
    }
    out.autoAck = payload.contains('{') && out.toStation == home;
    out.show = stripSSID(out.toStation) == stripSSID(home);
    const MessageNumber number = messageNumberOf(text);
    out.messageId = number.id.toString();
    if (out.toStation == home)
        out.replyAck = replyAckText(number.replyAck);
    return true;
}

} // namespace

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
    out.heard = true;
    out.from = textOf(header.first(gt));
    out.destination = textOf(destination);
    if (comma >= 0)
        out.digi =
            textOf(afterSender.sliced(comma + 1)).replace(QLatin1Char('>'), QLatin1Char(','));

    if (payload.startsWith('~') && payload.size() >= 6 && payload.indexOf('~', 1) > 0)
        decodeTildeText(payload, homeCallsign, out);
    else if (!payload.startsWith(':') || !decodeMessageOrAck(payload, homeCallsign, out))
        return out;
    out.payload = textOf(payload);
    return out;
}
