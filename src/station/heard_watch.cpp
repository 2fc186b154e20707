#include "station/heard_watch.h"

#include "messaging/heard_by.h"
#include "station/link_slots.h"
#include "station/status_board.h"

HeardWatch::HeardWatch(const Settings& settings, const Clock& clock, LinkSlots& links,
                       StatusBoard& status, QObject* parent)
    : QObject(parent), settings(settings), clock(clock), status(status) {
    connect(&links, &LinkSlots::ownPacketHeard, this, &HeardWatch::heard);
}

Words HeardWatch::unheardText() {
    return Words::say(QT_TRANSLATE_NOOP("Words", "No digipeater or iGate has carried this station "
                                                 "for 30 minutes: messages from APRS-IS may no "
                                                 "longer reach it over the radio"));
}

void HeardWatch::heard(LinkKind kind, const QString& route) {
    const QString by = heardByOf(route, isRadio(kind), settings.HOME_CALLSIGN);
    if (by.isEmpty())
        return;
    lastBy = by;
    lastAt = clock.now();
    if (watchSinceMs)
        watchSinceMs = clock.monotonicMs();
    if (warned)
        status.withdraw(unheardText());
    warned = false;
    status.tell(words());
    Q_EMIT changed(text());
}

void HeardWatch::transmitted(LinkKind kind) {
    if (isRadio(kind) && !watchSinceMs)
        watchSinceMs = clock.monotonicMs();
}

void HeardWatch::tick() {
    if (warned || !watchSinceMs)
        return;
    const qint64 limitMs = std::chrono::milliseconds(unheardAfter).count();
    if (clock.monotonicMs() - *watchSinceMs < limitMs)
        return;
    warned = true;
    status.tell(unheardText());
    Q_EMIT changed(text());
}

Words HeardWatch::words() const {
    if (warned)
        return unheardText();
    if (lastBy.isEmpty())
        return {};
    const qint64 minutes = lastAt.secsTo(clock.now()) / 60;
    return minutes < 1
               ? Words::say(QT_TRANSLATE_NOOP("Words", "%1 just now"), {Words::plain(lastBy)})
               : Words::counted(QT_TRANSLATE_N_NOOP("Words", "%1 %n min ago"), int(minutes),
                                {Words::plain(lastBy)});
}
