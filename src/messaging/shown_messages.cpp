#include "messaging/shown_messages.h"

namespace {
// Sender, number and text joined by a control character that no call sign or number
// holds.
QString keyOf(const QString& sender, const QString& messageId, const QString& text) {
    const QChar separator(0x1F);
    return sender + separator + messageId + separator + text;
}
} // namespace

bool ShownMessages::seenBefore(const QString& sender, const QString& messageId, const QString& text,
                               qint64 nowMs) {
    const QString key = keyOf(sender, messageId, text);
    const auto found = seenAt.find(key);
    if (found != seenAt.end()) {
        if (!messageId.isEmpty() || nowMs - found.value() < unnumberedRepeatMs)
            return true;
        found.value() = nowMs; // the same text again, long after: a new message
        return false;
    }
    if (qsizetype(order.size()) >= capacity) {
        seenAt.remove(order.front());
        order.pop_front();
    }
    seenAt.insert(key, nowMs);
    order.push_back(key);
    return false;
}
