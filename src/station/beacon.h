#pragma once
// The station's beacon: its position report (messaging capable, "=" without a time stamp)
// and its status report go out on every link that carries raw packets, at start and then
// on a schedule that decays on the radio (after 1, 2, 4, 8 and 16 minutes, then every 30
// minutes) and keeps 30 minutes on APRS-IS. Nothing goes out until POSITION holds a
// position or gpsd gives a fix. A link that is down when its beacon is due sends it as
// soon as it is up.
#include "base/clock.h"
#include "base/settings.h"
#include "messaging/link_kind.h"
#include "messaging/position_report.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>
#include <vector>

class LinkSlots;

class Beacon : public QObject {
    Q_OBJECT
public:
    Beacon(const Settings& settings, const Clock& clock, LinkSlots& links,
           QObject* parent = nullptr);

    // The wait after the `sent`-th beacon (1 for the first) on a link of `kind`.
    static std::chrono::minutes intervalAfter(LinkKind kind, int sent);
    // An answer to a general query ("?APRS?") waits a random time up to this, and
    // leaves at most once in `generalAnswerSpacing`.
    static constexpr std::chrono::minutes generalAnswerDelay{2};
    static constexpr std::chrono::minutes generalAnswerSpacing{10};
    // The timer wakes at least this often, so a clock that jumps is followed.
    static constexpr int longestWaitMs = 60000;

    // Starts the schedule anew from the settings: with a position, the first beacon of
    // every link is due now; without one, the beacon is off.
    void restart();
    // Sends every beacon that is due now on a link that is up (the timer's work; tests
    // that move the clock call it themselves).
    void sendDue();
    // True while POSITION holds a position or gpsd has given a fix.
    bool isOn() const;

    // The position from gpsd, which stands in for POSITION while it holds. A first fix
    // turns the beacon on; a move of more than `movedMetres` from the position last sent
    // makes the next beacon due at once, yet never sooner than `movedSpacing` after the
    // previous one on the same link, so a moving station does not fill the channel.
    void setLivePosition(const Position& where);
    // gpsd no longer gives the position: POSITION holds again (or the beacon is off).
    void clearLivePosition();
    static constexpr double movedMetres = 500;
    static constexpr std::chrono::minutes movedSpacing{2};
    // The position report and the status report as they go out now; empty when off (the
    // status report also when STATUS_TEXT is empty).
    QString positionReport() const;
    QString statusReport() const;

    // A general query heard on the radio: the radio's beacon leaves within a random
    // 0 to 2 minutes, unless one such answer left in the last 10 minutes. False when
    // nothing will be sent for it.
    bool answerGeneralQuery();

Q_SIGNALS:
    // A beacon (the position report, and the status report when there is one) went out
    // on the link of `kind`.
    void beaconSent(LinkKind kind, const QString& report);

private:
    struct Track {
        LinkKind kind;
        int sent = 0;
        qint64 dueMs = 0;
        qint64 lastSentMs = -1;
    };
    std::optional<Position> position() const;
    void send(Track& track, qint64 now);
    void armTimer();

    const Settings& settings;
    const Clock& clock;
    LinkSlots& links;
    std::vector<Track> tracks;
    std::optional<qint64> lastGeneralAnswerMs;
    std::optional<Position> live;
    std::optional<Position> sentPosition;
    QTimer timer;
};
