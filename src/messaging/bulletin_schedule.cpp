/*
 * Keeps the user's repeated bulletins in a vector, with at most one for each address. start() and
 * cancel() change that vector, takeDue() counts the bulletins that are due as sent and sets their
 * next time, and nextDue() tells the caller when takeDue() will next find work.
 */
#include "messaging/bulletin_schedule.h"

#include <algorithm>

std::chrono::minutes BulletinSchedule::intervalAfter(int sent) {
    // 1, 2, 4, 8, 16 minutes after the first five sendings, then every 30.
    if (sent >= 1 && sent <= 5)
        return std::chrono::minutes(1 << (sent - 1));
    return std::chrono::minutes(30);
}

std::chrono::hours BulletinSchedule::lifetime(const BulletinAddress& address) {
    return std::chrono::hours(address.isAnnouncement() ? 24 : 4);
}

bool BulletinSchedule::start(const BulletinAddress& address, const QString& text,
                             const QDateTime& now) {
    // Cancelling first keeps one bulletin per address, and a bulletin that replaces another frees
    // its room before the size check.
    cancel(address);
    if (bulletins.size() >= size_t(maxActive))
        return false;
    bulletins.push_back(ScheduledBulletin{address, text, now, now, 0});
    return true;
}

bool BulletinSchedule::cancel(const BulletinAddress& address) {
    const auto found =
        std::find_if(bulletins.begin(), bulletins.end(),
                     [&](const ScheduledBulletin& b) { return b.address == address; });
    if (found == bulletins.end())
        return false;
    bulletins.erase(found);
    return true;
}

QList<BulletinSchedule::Sending> BulletinSchedule::takeDue(const QDateTime& now) {
    QList<Sending> due;
    for (auto it = bulletins.begin(); it != bulletins.end();) {
        // A bulletin started at `now` has nextSend equal to `now`, so the first takeDue() call at
        // or after that time sends it.
        if (it->nextSend > now) {
            ++it;
            continue;
        }
        ++it->sent;
        const qint64 wait = std::chrono::seconds(intervalAfter(it->sent)).count();
        it->nextSend = now.addSecs(wait);
        const qint64 life = std::chrono::seconds(lifetime(it->address)).count();
        // A bulletin ends once its next time would reach its lifetime: a 4-hour bulletin leaves
        // when a sending would be set at or after 4 hours from its start.
        const bool last = it->nextSend >= it->started.addSecs(life);
        due.append(Sending{*it, last});
        it = last ? bulletins.erase(it) : std::next(it);
    }
    return due;
}

std::optional<QDateTime> BulletinSchedule::nextDue() const {
    std::optional<QDateTime> earliest;
    for (const ScheduledBulletin& b : bulletins) {
        if (!earliest || b.nextSend < *earliest)
            earliest = b.nextSend;
    }
    return earliest;
}

const ScheduledBulletin* BulletinSchedule::find(const BulletinAddress& address) const {
    const auto found =
        std::find_if(bulletins.begin(), bulletins.end(),
                     [&](const ScheduledBulletin& b) { return b.address == address; });
    return found == bulletins.end() ? nullptr : &*found;
}
