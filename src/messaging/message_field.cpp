#include "messaging/message_field.h"

#include "base/blanks.h"
#include "base/callsign.h"
#include "base/control_characters.h"
#include "base/text_bytes.h"
#include "messaging/aprs_text.h"
#include "messaging/bulletin_address.h"

namespace {

QStringView before(QStringView text, QChar mark) {
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.first(at);
}

// True when `rest`, what follows "ack" or "rej", goes on as a word in small letters.
bool startsWord(QStringView rest) {
    return !rest.isEmpty() && rest.front() >= u'a' && rest.front() <= u'z';
}

// The number of a message whose text is `body`: its id, reply-ack and what its ack carries.
void readNumber(QStringView body, MessageField& field) {
    const qsizetype brace = body.indexOf(u'{');
    if (brace < 0)
        return;
    const QStringView after = body.sliced(brace + 1);
    const qsizetype close = after.indexOf(u'}');
    const QStringView id = close < 0 ? after : after.first(close);
    const QStringView reply = close < 0 ? QStringView() : after.sliced(close + 1);
    if (!isMessageId(id))
        return; // "hi{" or a number with foreign bytes: a message without a number
    field.messageId = id.toString();
    if (close < 0) {
        field.ackTail = field.messageId;
        return;
    }
    if (!reply.isEmpty() && !isMessageId(reply))
        return; // shown with its number, never acked: the ack would echo the tail
    field.ackTail = after.toString();
    if (!reply.isEmpty())
        field.replyAck = QStringLiteral("ack") + reply.toString();
}

// ":ADDRESSEE:body". False when there is no second ":".
bool readAddressed(QStringView info, MessageField& field) {
    const QStringView rest = info.sliced(1);
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0)
        return false;
    field.addressee = trimBlanks(rest.first(colon)).toString();
    const QStringView body = rest.sliced(colon + 1);
    const bool ack = body.startsWith(u"ack");
    if (ack || body.startsWith(u"rej")) {
        const QStringView id = before(before(body.sliced(3), u'{'), u'}');
        if (isMessageId(id)) {
            field.kind = ack ? MessageField::Kind::Ack : MessageField::Kind::Reject;
            field.text = body.first(3 + id.size()).toString();
            return true;
        }
        // Any other "ack" or "rej" is a broken ack or reject ("ack", "ack{001", "ack1 2",
        // "rej<script>"), not a message: showing it would show noise and acking it would
        // answer it. Only a word that goes on in small letters ("acknowledged") is text.
        if (!startsWord(body.sliced(3))) {
            field = {};
            return true;
        }
    }
    field.text = withControlsReplaced(before(body, u'{').toString());
    if (bulletinAddressOf(field.addressee)) {
        field.kind = MessageField::Kind::Bulletin;
        return true;
    }
    field.kind = MessageField::Kind::Message;
    readNumber(body, field);
    return true;
}

} // namespace

MessageField readMessageField(QStringView info, QStringView destination) {
    MessageField field;
    if (info.startsWith(u':')) {
        if (!readAddressed(info, field))
            field = {};
        return field;
    }
    // A tilde text "~text~", addressed to the packet's destination.
    if (info.startsWith(u'~') && info.size() >= 6) {
        const qsizetype tilde = info.indexOf(u'~', 1);
        if (tilde < 0)
            return field;
        field.kind = MessageField::Kind::Message;
        field.addressee = destination.toString();
        field.text = withControlsReplaced(info.sliced(1, tilde - 1).toString());
        readNumber(info.sliced(tilde + 1), field);
    }
    return field;
}

ReceivedPacket readReceivedPacket(QByteArrayView from, QByteArrayView info,
                                  QByteArrayView destination, const QString& homeCall,
                                  QByteArrayView path) {
    ReceivedPacket packet;
    if (!isReceivedCallsign(from))
        return packet;
    packet.heard = true;
    // A call sign is ASCII, and the network reads it without regard to case: "k0xss" is
    // K0XSS's conversation, and the ack goes to K0XSS (its number as it came).
    packet.from = QString::fromLatin1(from).toUpper();
    packet.own = packet.from == homeCall;
    packet.generalQuery = !packet.own && info.startsWith("?APRS?");
    const auto keepRoute = [&] {
        packet.route = fromBytes(destination);
        if (!path.isEmpty())
            packet.route += QLatin1Char(',') + fromBytes(path);
    };
    if (packet.own)
        keepRoute();
    if (info.isEmpty() || (info.front() != ':' && info.front() != '~'))
        return packet;
    const QString to = info.front() == '~' ? fromBytes(destination) : QString();
    packet.field = readMessageField(fromBytes(info), to);
    const MessageField& field = packet.field;
    const bool toHomeExactly = field.addressee == homeCall;
    switch (field.kind) {
    case MessageField::Kind::Message:
        if (toHomeExactly && !field.ackTail.isEmpty())
            packet.autoAck = constructAck(packet.from, field.ackTail);
        packet.show = stripSSID(field.addressee) == stripSSID(homeCall);
        packet.overheard = !packet.show;
        if (toHomeExactly)
            packet.replyAck = field.replyAck;
        if (packet.show && packet.route.isEmpty())
            keepRoute();
        break;
    case MessageField::Kind::Ack:
        packet.ackForUser = toHomeExactly;
        break;
    case MessageField::Kind::Bulletin:
        packet.bulletin = true;
        break;
    case MessageField::Kind::Reject:
        packet.rejectForUser = toHomeExactly;
        break;
    case MessageField::Kind::None:
        break;
    }
    return packet;
}
