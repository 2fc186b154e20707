/*
 * Turns conversation entries, bulletins, notices and the user's outgoing messages into one-line
 * text or Words. Text from other stations goes through isolatedBidi before the rest of the line is
 * built around it. deliveryLine and deliveryEvent are built on deliveryWords, so the English line
 * and the translated sentence come from the same words.
 */
#include "station/text_lines.h"

#include "base/bidi_isolation.h"

#include <QLocale>

namespace textlines {

QString shownLine(const ConversationEntry& entry, bool linkTags) {
    // Isolated first, so the sender, the group prefix and the link tag added below stay outside
    // the isolated part.
    const QString text = isolatedBidi(entry.text);
    QString line = entry.notice ? QStringLiteral("-- %1 (%2) --").arg(text, entry.sender)
                                : entry.sender + QStringLiteral(": ") + text;
    if (!entry.group.isEmpty())
        line.prepend(QStringLiteral("[%1] ").arg(entry.group));
    // The tag is asked for only with linkTags; an empty tag adds nothing.
    if (const QString via = linkTags ? linkTag(entry.via) : QString(); !via.isEmpty())
        line += QStringLiteral("  (") + via + QLatin1Char(')');
    return line;
}

QString bulletinLine(const BulletinEntry& entry) {
    return QStringLiteral("Bulletin %1 from %2: %3")
        .arg(entry.address.addressee(), entry.sender, isolatedBidi(entry.text));
}

QString noticeLine(const QString& notice) {
    QString line = notice;
    // Each line end becomes one blank, so "a\r\nb" becomes "a  b" with two blanks and the length
    // is unchanged.
    for (QChar& c : line)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return line;
}

Words deliveryWords(const OutgoingMessage& message) {
    const std::vector<Words> args{Words::plain(message.toCall), Words::plain(message.text)};
    switch (message.state) {
    case OutgoingMessage::State::Delivered:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Delivered to %1: %2"), args);
    case OutgoingMessage::State::NotDelivered:
        return Words::say(QT_TRANSLATE_NOOP("Words", "No Ack Received: %1> %2"), args);
    case OutgoingMessage::State::Cancelled:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Cancelled: %1> %2"), args);
    case OutgoingMessage::State::Rejected:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Rejected by %1: %2"), args);
    // Waiting and Sent are no event of their own: they fall out of the switch to the default
    // Words.
    case OutgoingMessage::State::Waiting:
    case OutgoingMessage::State::Sent:
        break;
    }
    return {};
}

QString deliveryLine(const OutgoingMessage& message) {
    return deliveryWords(message).english();
}

QString deliveryEvent(const OutgoingMessage& message) {
    // Only Delivered and Cancelled count here; NotDelivered and Rejected give an empty string,
    // though deliveryLine has text for them.
    const bool event = message.state == OutgoingMessage::State::Delivered ||
                       message.state == OutgoingMessage::State::Cancelled;
    return event ? deliveryLine(message) : QString();
}

QString copyLine(const OutgoingMessage& message) {
    if (message.copiesVia.isEmpty())
        return {};
    // The copy number is the size of copiesVia, and the links are those of its last entry only.
    return QStringLiteral("Copy %1 to %2 left by %3")
        .arg(message.copiesVia.size())
        .arg(message.toCall, copiesTag({message.copiesVia.last()}));
}

Words deliveryMark(const OutgoingMessage& message) {
    switch (message.state) {
    case OutgoingMessage::State::Waiting:
        // Exactly one try has its own wording; any other count goes through the plural form with
        // %n.
        return message.tries == 1
                   ? Words::say(QT_TRANSLATE_NOOP("Words", "waiting (sent once)"))
                   : Words::counted(QT_TRANSLATE_N_NOOP("Words", "waiting (%n tries)"),
                                    message.tries);
    case OutgoingMessage::State::Delivered:
        // The delivery time is shown in local time, in the locale's short format.
        return Words::say(QT_TRANSLATE_NOOP("Words", "delivered %1"),
                          {Words::plain(QLocale().toString(message.when.toLocalTime().time(),
                                                           QLocale::ShortFormat))});
    case OutgoingMessage::State::NotDelivered:
        return Words::say(QT_TRANSLATE_NOOP("Words", "not delivered: No Ack Received"));
    case OutgoingMessage::State::Cancelled:
        return Words::say(QT_TRANSLATE_NOOP("Words", "cancelled"));
    case OutgoingMessage::State::Rejected:
        return Words::say(QT_TRANSLATE_NOOP("Words", "rejected"));
    case OutgoingMessage::State::Sent:
        return Words::say(QT_TRANSLATE_NOOP("Words", "sent"));
    }
    return {};
}

} // namespace textlines
