#pragma once
// The station's bulletins: what the links receive goes through the group filter onto the
// board, to the remote faces and into the archive; the user's own bulletins go out through the
// configured link at once and again on their decaying schedule until they end or are
// cancelled. Bulletins are never acknowledged and never announced like messages.
#include "messaging/bulletin_board.h"
#include "messaging/bulletin_schedule.h"

#include "base/clock.h"
#include "base/settings.h"
#include "base/words.h"

#include <QObject>
#include <QTimer>

class ArchiveWriter;
class LinkSlots;
class StatusBoard;

class StationBulletins : public QObject {
    Q_OBJECT
public:
    StationBulletins(const Settings& settings, const Clock& clock, LinkSlots& links,
                     StatusBoard& status, ArchiveWriter& archive, QObject* parent = nullptr);

    // A bulletin from a link: the sender, the addressee as received and the text.
    void bulletinReceived(const QString& sender, const QString& addressee, const QString& text);

    // Sends a new or changed bulletin of the user's under `id` ("3", "1WX", "Q") and
    // repeats it. Returns why it was refused, empty when it was accepted.
    QString sendBulletin(const QString& id, const QString& text) {
        return sendBulletinWords(id, text).english();
    }
    Words sendBulletinWords(const QString& id, const QString& text);
    // Stops repeating the user's bulletin `id`; false when none is repeated.
    bool cancelBulletin(const QString& id);
    // Sends every own bulletin that is due now: the repeat timer's work (tests that move
    // the clock call it themselves).
    void sendDueBulletins();

    const BulletinBoard& board() const { return bulletinBoard; }
    const BulletinSchedule& schedule() const { return ownSchedule; }

    // The repeat timer wakes at least this often, so a clock that jumps is followed.
    static constexpr int longestWaitMs = 60000;

Q_SIGNALS:
    // The board changed (a line added, replaced, refreshed, sent or cancelled).
    void boardChanged();
    // A bulletin from another station that is new or has a new text: the board is unread.
    void bulletinArrived(const BulletinEntry& entry);
    // A bulletin that is new or has a new text, the user's own included, as posted.
    void bulletinPosted(const BulletinEntry& entry);

private:
    // Posts a bulletin on the board; a new or changed one also goes to the console and
    // the archive. Returns the change.
    BulletinBoard::Change post(const QString& sender, const BulletinAddress& address,
                               const QString& text);
    // Why the configured transport cannot send bulletins, empty when it can.
    Words transportProblem() const;
    void armTimer();

    const Settings& settings;
    const Clock& clock;
    LinkSlots& links;
    StatusBoard& status;
    ArchiveWriter& archive;
    BulletinBoard bulletinBoard;
    BulletinSchedule ownSchedule;
    QTimer repeatTimer;
};
