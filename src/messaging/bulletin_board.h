#pragma once
// The bulletins heard and sent, one line per identity: a bulletin is identified by its
// sender, its line character and its group. A new text under the same identity replaces
// the line; the same text again only refreshes its time. The latest stand first. Pure:
// the time comes in with each bulletin.
#include "messaging/bulletin_address.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

struct BulletinEntry {
    QString sender;
    BulletinAddress address;
    QString text;
    QDateTime heard; // when this text was last heard (or sent)
    // For the user's own bulletins while they are repeated: the next transmission.
    std::optional<QDateTime> nextSend;

    bool sameIdentity(const QString& otherSender, const BulletinAddress& other) const {
        return sender == otherSender && address == other;
    }
};

class BulletinBoard {
public:
    // The most lines kept: beyond it the line heard longest ago goes (own bulletins that
    // are still repeated stay).
    static constexpr qsizetype maxEntries = 500;

    enum class Change { Added, Replaced, Refreshed };
    Change post(const QString& sender, const BulletinAddress& address, const QString& text,
                const QDateTime& when);
    // Sets or clears the next transmission time of a line; false when there is none.
    bool setNextSend(const QString& sender, const BulletinAddress& address,
                     std::optional<QDateTime> next);

    // Latest first.
    const std::vector<BulletinEntry>& entries() const { return lines; }
    const BulletinEntry* find(const QString& sender, const BulletinAddress& address) const;

private:
    void dropOldest();

    std::vector<BulletinEntry> lines;
};
