/*
 * Keeps bulletins newest first, one entry for each sender and address as sameIdentity decides.
 * post moves a repeated posting to the front and keeps its nextSend schedule. It reports whether
 * the entry is new, has new text or has the same text. setNextSend and find look up entries the
 * same way.
 */
#include "messaging/bulletin_board.h"

#include <algorithm>

BulletinBoard::Change BulletinBoard::post(const QString& sender, const BulletinAddress& address,
                                          const QString& text, const QDateTime& when) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const BulletinEntry& e) {
        return e.sameIdentity(sender, address);
    });
    Change change = Change::Added;
    BulletinEntry entry{sender, address, text, when, std::nullopt};
    if (found != lines.end()) {
        // The same text counts as Refreshed and other text as Replaced; both update the time and
        // move the entry to the front.
        change = found->text == text ? Change::Refreshed : Change::Replaced;
        entry.nextSend = found->nextSend;
        lines.erase(found);
    }
    lines.insert(lines.begin(), std::move(entry));
    // Only an entry without a scheduled send is removed; when every entry has one, the board keeps
    // more than maxEntries.
    if (lines.size() > size_t(maxEntries))
        dropOldest();
    return change;
}

void BulletinBoard::dropOldest() {
    const auto oldest = std::find_if(lines.rbegin(), lines.rend(), [](const BulletinEntry& e) {
        return !e.nextSend.has_value();
    });
    if (oldest != lines.rend())
        lines.erase(std::next(oldest).base());
}

bool BulletinBoard::setNextSend(const QString& sender, const BulletinAddress& address,
                                std::optional<QDateTime> next) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const BulletinEntry& e) {
        return e.sameIdentity(sender, address);
    });
    if (found == lines.end())
        return false;
    found->nextSend = std::move(next);
    return true;
}

const BulletinEntry* BulletinBoard::find(const QString& sender,
                                         const BulletinAddress& address) const {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const BulletinEntry& e) {
        return e.sameIdentity(sender, address);
    });
    return found == lines.end() ? nullptr : &*found;
}
