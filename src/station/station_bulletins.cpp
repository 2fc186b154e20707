/*
 * Bulletins heard on the links are checked against the configured groups, posted on the board, and
 * signalled and archived when they are new or changed. The user's own bulletins are checked,
 * started on the schedule, posted, and sent through every configured link kind. A single-shot
 * timer is re-armed after each send or cancel to the schedule's next due time. `post()` emits
 * boardChanged on every call, but emits bulletinPosted and archives only when the board reports
 * something other than a refresh.
 */
#include "station/station_bulletins.h"

#include "messaging/bulletin_groups.h"
#include "messaging/bulletin_text.h"
#include "messaging/link_kind.h"
#include "station/archive_writer.h"
#include "station/link_slots.h"
#include "station/status_board.h"

#include <algorithm>

StationBulletins::StationBulletins(const Settings& settings, const Clock& clock, LinkSlots& links,
                                   StatusBoard& status, ArchiveWriter& archive, QObject* parent)
    : QObject(parent), settings(settings), clock(clock), links(links), status(status),
      archive(archive) {
    connect(&links, &LinkSlots::bulletinReceived, this, &StationBulletins::bulletinReceived);
    // Single-shot because armTimer starts it again each time with the wait to the next due
    // bulletin; a repeating timer would keep an interval that has gone stale.
    repeatTimer.setSingleShot(true);
    connect(&repeatTimer, &QTimer::timeout, this, &StationBulletins::sendDueBulletins);
}

void StationBulletins::bulletinReceived(const QString& sender, const QString& addressee,
                                        const QString& text) {
    // An addressee that is not a bulletin address gives nullopt and is dropped, and so is a
    // bulletin with an empty sender.
    const std::optional<BulletinAddress> address = bulletinAddressOf(addressee);
    if (!address || sender.isEmpty())
        return;
    // The filter is built from the settings on each call, so a change to the group list applies to
    // the next bulletin heard.
    if (!BulletinGroupFilter(settings.list(&Settings::BULLETIN_GROUPS)).accepts(*address))
        return;
    // A repeat of a text already on the board comes back as Refreshed and returns here, so a
    // bulletin sent over and over does not mark the board unread each time.
    if (post(sender, *address, text) == BulletinBoard::Change::Refreshed)
        return;
    if (const BulletinEntry* entry = bulletinBoard.find(sender, *address))
        Q_EMIT bulletinArrived(*entry);
}

BulletinBoard::Change StationBulletins::post(const QString& sender, const BulletinAddress& address,
                                             const QString& text) {
    const BulletinBoard::Change change = bulletinBoard.post(sender, address, text, clock.now());
    Q_EMIT boardChanged();
    // Only a new or changed line reaches the console and the archive; a refresh updates the board
    // alone.
    if (change != BulletinBoard::Change::Refreshed) {
        if (const BulletinEntry* entry = bulletinBoard.find(sender, address))
            Q_EMIT bulletinPosted(*entry);
        archive.archiveMessage(sender, address.addressee(), text);
    }
    return change;
}

Words StationBulletins::transportProblem() const {
    const LinkRoute kinds = linkKindsFor(settings.COMMS_TYPE);
    // UI-View32 in the route refuses bulletins even when other link kinds are configured with it,
    // because it is checked first.
    if (kinds.contains(LinkKind::UIView32))
        return Words::say(QT_TRANSLATE_NOOP("Words", "Bulletins cannot be sent through UI-View32"));
    if (kinds.isEmpty())
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "No transport is configured to send bulletins through"));
    return {};
}

Words StationBulletins::sendBulletinWords(const QString& id, const QString& text) {
    const std::optional<BulletinAddress> address = bulletinAddressFromId(id);
    if (!address)
        return Words::say(QT_TRANSLATE_NOOP("Words", "\"%1\" is no bulletin id: 0-9 or A-Z, or a "
                                                     "digit and a group of up to 5 characters "
                                                     "(1WX)"),
                          {Words::plain(id)});
    if (Words problem = bulletinTextProblem(text); !problem.isEmpty())
        return problem;
    if (Words problem = transportProblem(); !problem.isEmpty())
        return problem;
    // The bulletin is posted and sent only after the id, the text, the transport and the schedule
    // have all been accepted. A false start is reported as maxActive bulletins already being
    // repeated.
    if (!ownSchedule.start(*address, text, clock.now()))
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 bulletins are being repeated already: "
                                                     "cancel one first"),
                          {Words::plain(QString::number(BulletinSchedule::maxActive))});
    post(settings.HOME_CALLSIGN, *address, text);
    // Sends whatever the schedule reports as due now, then arms the timer for the next repeat.
    sendDueBulletins();
    return {};
}

bool StationBulletins::cancelBulletin(const QString& id) {
    const std::optional<BulletinAddress> address = bulletinAddressFromId(id);
    if (!address || !ownSchedule.cancel(*address))
        return false;
    // Clearing the board's next-send time shows the line as no longer repeated.
    bulletinBoard.setNextSend(settings.HOME_CALLSIGN, *address, std::nullopt);
    Q_EMIT boardChanged();
    // Re-armed so the timer follows the remaining bulletins, or stops when none is left.
    armTimer();
    return true;
}

void StationBulletins::sendDueBulletins() {
    const QString home = settings.HOME_CALLSIGN;
    // The user's bulletins go out on every link: with the radio and APRS-IS both running
    // they reach the stations around and the rest of the world alike.
    const LinkRoute kinds = linkKindsFor(settings.COMMS_TYPE);
    const QList<BulletinSchedule::Sending> due = ownSchedule.takeDue(clock.now());
    for (const BulletinSchedule::Sending& sending : due) {
        const ScheduledBulletin& b = sending.bulletin;
        bool sent = false;
        for (const LinkKind kind : kinds)
            sent = links.sendThroughLink(kind, bulletinPayload(b.address, b.text)) || sent;
        if (!sent)
            status.setStatus(Words::say(QT_TRANSLATE_NOOP("Words", "Bulletin %1 not sent: no "
                                                                   "connection"),
                                        {Words::plain(b.address.addressee())}));
        // Posted on the board directly rather than through `post()`, so a repeat does not signal
        // bulletinPosted or go to the archive again.
        bulletinBoard.post(home, b.address, b.text, clock.now());
        bulletinBoard.setNextSend(home, b.address,
                                  sending.last ? std::nullopt : std::optional(b.nextSend));
    }
    if (!due.isEmpty())
        Q_EMIT boardChanged();
    armTimer();
}

void StationBulletins::armTimer() {
    const std::optional<QDateTime> next = ownSchedule.nextDue();
    if (!next) {
        repeatTimer.stop();
        return;
    }
    const qint64 wait = clock.now().msecsTo(*next);
    // Clamping turns an overdue time into 0, so the timer fires at once, and caps a long wait. For
    // example, a bulletin due in 5 minutes gives 300000 ms, which is cut to 60000. The timer then
    // wakes after a minute, finds nothing due, and arms itself again. The clamp also keeps the
    // value within int range.
    repeatTimer.start(int(std::clamp<qint64>(wait, 0, longestWaitMs)));
}
