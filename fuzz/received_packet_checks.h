#pragma once
// What every received packet must hold to, whichever link read it: only a sender that
// is a call sign is heard, nothing acts without being heard, text shown or reported has
// no control character, and an ack carries only a checked number back to the sender.
#include "base/callsign.h"
#include "base/control_characters.h"
#include "messaging/message_field.h"

#include <cstdlib>

namespace fuzzcheck {

inline void check(bool condition) {
    if (!condition)
        std::abort();
}

inline bool isIdCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// ":" + call padded to 9 + ":ack" + 1-5 id characters + optionally "}" and 0-5 more.
inline bool isCheckedAck(const QString& ack) {
    if (ack.size() < 15 || ack.front() != u':' || ack.at(10) != u':' ||
        !QStringView(ack).sliced(11).startsWith(u"ack"))
        return false;
    if (!isReceivedCallsign(QStringView(ack).sliced(1, 9).trimmed()))
        return false;
    const QStringView tail = QStringView(ack).sliced(14);
    const qsizetype close = tail.indexOf(u'}');
    const QStringView id = close < 0 ? tail : tail.first(close);
    const QStringView reply = close < 0 ? QStringView() : tail.sliced(close + 1);
    const auto allId = [](QStringView s) {
        for (QChar c : s)
            if (!isIdCharacter(c))
                return false;
        return true;
    };
    return !id.isEmpty() && id.size() <= 5 && allId(id) && reply.size() <= 5 && allId(reply);
}

inline void checkPacket(const ReceivedPacket& p) {
    check(p.heard == !p.from.isEmpty());
    check(!p.heard || isReceivedCallsign(p.from));
    const bool acts =
        !p.autoAck.isEmpty() || p.show || p.ackForUser || p.bulletin || !p.replyAck.isEmpty();
    check(!acts || p.heard);
    check(p.autoAck.isEmpty() || isCheckedAck(p.autoAck));
    check(!hasControlCharacter(p.field.text));
    check(!p.bulletin || !hasControlCharacter(p.field.addressee));
}

} // namespace fuzzcheck
