#pragma once
// The user's own bulletins and when each goes out again: at once, then after 1, 2, 4, 8
// and 16 minutes, then every 30 minutes, for 4 hours from the first sending (announcements
// for 24 hours), unless cancelled. Pure: the time comes in with each call.
#include "messaging/bulletin_address.h"

#include <QDateTime>
#include <QList>
#include <chrono>
#include <optional>
#include <vector>

struct ScheduledBulletin {
    BulletinAddress address;
    QString text;
    QDateTime started;  // the first sending
    QDateTime nextSend; // the next one
    int sent = 0;       // sendings so far
};

class BulletinSchedule {
public:
    // Own bulletins repeated at once; a further one is refused until one ends.
    static constexpr qsizetype maxActive = 40;

    // The wait after the `sent`-th sending (1 for the first).
    static std::chrono::minutes intervalAfter(int sent);
    // How long a bulletin is repeated, counted from its first sending.
    static std::chrono::hours lifetime(const BulletinAddress& address);

    // Starts repeating `text` under `address`, the first sending due at `now`. A bulletin
    // under the same address is replaced and starts afresh. False when the schedule is
    // full.
    bool start(const BulletinAddress& address, const QString& text, const QDateTime& now);
    // Stops repeating; false when nothing is repeated under `address`.
    bool cancel(const BulletinAddress& address);

    struct Sending {
        ScheduledBulletin bulletin; // as it stands after this sending
        bool last = false;          // no further sending: it has left the schedule
    };
    // The bulletins due at `now`, counted as sent; each one's next sending is set from
    // `now`, and a bulletin whose next sending would fall after its lifetime leaves.
    QList<Sending> takeDue(const QDateTime& now);
    // The earliest next sending, or nothing when no bulletin is repeated.
    std::optional<QDateTime> nextDue() const;

    const ScheduledBulletin* find(const BulletinAddress& address) const;
    const std::vector<ScheduledBulletin>& active() const { return bulletins; }

private:
    std::vector<ScheduledBulletin> bulletins;
};
