#include "station/setup_needed.h"

#include <QStringList>

QString setupNeeded(const Settings& settings, SetupReader reader) {
    const QString call = settings.HOME_CALLSIGN.trimmed().toUpper();
    const bool noCall =
        call.isEmpty() || call == QLatin1String("NOCALL") || call == QLatin1String("N0CALL");
    const bool noLink = settings.COMMS_TYPE == QLatin1String("NONE");
    if (!noCall && !noLink)
        return {};
    QStringList missing;
    QStringList assignments;
    if (noCall) {
        missing.append(
            QStringLiteral("your call sign (HOME_CALLSIGN is %1)").arg(settings.HOME_CALLSIGN));
        assignments.append(QStringLiteral("HOME_CALLSIGN=YOURCALL"));
    }
    if (noLink) {
        missing.append(QStringLiteral("the link (COMMS_TYPE is NONE)"));
        assignments.append(QStringLiteral("COMMS_TYPE=Internet"));
    }
    const QString what = missing.join(QStringLiteral(" and "));
    if (reader == SetupReader::Headless)
        return QStringLiteral("Settings needed: %1. Stop Tarnby and run tarnby --set %2 "
                              "(add --data-dir DIR when the station runs with one), or set "
                              "them on the browser page when WEB_ENABLED=true")
            .arg(what, assignments.join(QLatin1Char(' ')));
    return QStringLiteral("Setup needed: set %1 on the browser page's Setup, in the window's "
                          "Setup, or with tarnby --set KEY=VALUE on the station's computer")
        .arg(what);
}
