#include "station/beacon.h"

#include "messaging/aprs_text.h"
#include "messaging/position_report.h"
#include "station/link_slots.h"

namespace {
constexpr qint64 minuteMs = 60000;
} // namespace

Beacon::Beacon(const Settings& settings, const Clock& clock, LinkSlots& links, QObject* parent)
    : QObject(parent), settings(settings), clock(clock), links(links) {
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &Beacon::sendDue);
    // A link that comes up sends what fell due while it was down.
    connect(&links, &LinkSlots::connectedChanged, this, [this](bool connected) {
        if (connected)
            sendDue();
    });
}

std::chrono::minutes Beacon::intervalAfter(LinkKind kind, int sent) {
    if (!isRadio(kind))
        return std::chrono::minutes(30);
    // 1, 2, 4, 8, 16, then 30 minutes: heard soon after start, then sparing the channel.
    return sent >= 1 && sent <= 5 ? std::chrono::minutes(1 << (sent - 1))
                                  : std::chrono::minutes(30);
}

std::optional<Position> Beacon::position() const {
    return live ? live : readPosition(settings.POSITION);
}

bool Beacon::isOn() const {
    return position().has_value();
}

void Beacon::setLivePosition(const Position& where) {
    const bool wasOn = isOn();
    live = where;
    if (!wasOn) {
        restart();
        return;
    }
    // Nothing sent yet: the first beacon, already due, carries the new position.
    if (!sentPosition || distanceMetres(*sentPosition, where) <= movedMetres)
        return;
    const qint64 now = clock.monotonicMs();
    for (Track& track : tracks) {
        const qint64 earliest =
            track.lastSentMs < 0 ? now : track.lastSentMs + movedSpacing.count() * minuteMs;
        track.dueMs = qMin(track.dueMs, qMax(now, earliest));
    }
    sendDue();
}

void Beacon::clearLivePosition() {
    if (!live)
        return;
    live.reset();
    restart();
}

QString Beacon::positionReport() const {
    const std::optional<Position> where = position();
    if (!where)
        return {};
    const int ambiguity = settings.number(&Settings::POSITION_AMBIGUITY).value_or(0);
    return ::positionReport(*where, beaconSymbol(settings.BEACON_SYMBOL), ambiguity,
                            settings.BEACON_COMMENT);
}

QString Beacon::statusReport() const {
    return isOn() ? ::statusReport(settings.STATUS_TEXT) : QString();
}

void Beacon::restart() {
    tracks.clear();
    sentPosition.reset();
    if (isOn()) {
        const qint64 now = clock.monotonicMs();
        for (LinkKind kind : linkKindsFor(settings.COMMS_TYPE))
            if (kind != LinkKind::UIView32)
                tracks.push_back({kind, 0, now});
    }
    sendDue();
}

void Beacon::sendDue() {
    const qint64 now = clock.monotonicMs();
    for (Track& track : tracks)
        if (track.dueMs <= now && links.isUp(track.kind))
            send(track, now);
    armTimer();
}

void Beacon::send(Track& track, qint64 now) {
    const QString report = positionReport();
    if (!links.sendThroughLink(track.kind, report))
        return; // tried again at the next wake
    if (const QString status = statusReport(); !status.isEmpty())
        links.sendThroughLink(track.kind, status);
    track.sent += 1;
    track.lastSentMs = now;
    track.dueMs = now + intervalAfter(track.kind, track.sent).count() * minuteMs;
    sentPosition = position();
    Q_EMIT beaconSent(track.kind, report);
}

bool Beacon::answerGeneralQuery() {
    const qint64 now = clock.monotonicMs();
    if (lastGeneralAnswerMs && now - *lastGeneralAnswerMs < generalAnswerSpacing.count() * minuteMs)
        return false;
    bool answered = false;
    const qint64 delay = qint64(RandomNumber(qint16(generalAnswerDelay.count() * 60), 0)) * 1000;
    for (Track& track : tracks) {
        if (!isRadio(track.kind))
            continue;
        track.dueMs = qMin(track.dueMs, now + delay);
        answered = true;
    }
    if (answered)
        lastGeneralAnswerMs = now;
    armTimer();
    return answered;
}

void Beacon::armTimer() {
    if (tracks.empty()) {
        timer.stop();
        return;
    }
    const qint64 now = clock.monotonicMs();
    qint64 wake = longestWaitMs;
    for (const Track& track : tracks) {
        // A beacon due on a link that is down waits for the link to come up.
        if (track.dueMs <= now && !links.isUp(track.kind))
            continue;
        wake = qMin(wake, qMax(qint64(1000), track.dueMs - now));
    }
    timer.start(int(wake));
}
