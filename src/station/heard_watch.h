#pragma once
// Whether the network hears the station: every time its own packet comes back repeated by
// a digipeater or gated to APRS-IS (messaging/heard_by), the status says who carried it
// and when; when the station transmits on the radio and nothing has carried it for 30
// minutes, it says plainly that messages from APRS-IS may no longer reach it over the
// radio (iGates pass them only to stations they heard recently).
#include "base/clock.h"
#include "base/settings.h"
#include "base/words.h"
#include "messaging/link_kind.h"

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <optional>

class LinkSlots;
class StatusBoard;

class HeardWatch : public QObject {
    Q_OBJECT
public:
    HeardWatch(const Settings& settings, const Clock& clock, LinkSlots& links, StatusBoard& status,
               QObject* parent = nullptr);

    static constexpr std::chrono::minutes unheardAfter{30};
    // The warning after `unheardAfter` without being carried.
    static Words unheardText();

    // The station transmitted on the link of `kind` (a beacon): the watch starts.
    void transmitted(LinkKind kind);
    // Minute by minute: says the warning once the radio has been unheard too long.
    void tick();
    // The state in words for the faces: "Heard by WIDE1 digipeater N0ABC 2 min ago", the
    // warning, or empty while nothing is known yet.
    QString text() const { return words().english(); }
    Words words() const;

Q_SIGNALS:
    // text() changed (heard again, or the warning).
    void changed(const QString& text);

private:
    void heard(LinkKind kind, const QString& route);

    const Settings& settings;
    const Clock& clock;
    StatusBoard& status;
    QString lastBy; // who carried the last packet, empty before any
    QDateTime lastAt;
    std::optional<qint64> watchSinceMs; // the first radio transmission or the last hearing
    bool warned = false;
};
