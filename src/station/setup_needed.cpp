#include "station/setup_needed.h"

#include <QStringList>

Words setupNeededWords(const Settings& settings, SetupReader reader) {
    const QString call = settings.HOME_CALLSIGN.trimmed().toUpper();
    const bool noCall =
        call.isEmpty() || call == QLatin1String("NOCALL") || call == QLatin1String("N0CALL");
    const bool noLink = settings.COMMS_TYPE == QLatin1String("NONE");
    if (!noCall && !noLink)
        return {};
    // What is missing, as one phrase for each case (never glued from pieces).
    const Words what =
        noCall && noLink
            ? Words::say(QT_TRANSLATE_NOOP("Words", "your call sign (HOME_CALLSIGN is %1) and the "
                                                    "link (COMMS_TYPE is NONE)"),
                         {Words::plain(settings.HOME_CALLSIGN)})
        : noCall ? Words::say(QT_TRANSLATE_NOOP("Words", "your call sign (HOME_CALLSIGN is %1)"),
                              {Words::plain(settings.HOME_CALLSIGN)})
                 : Words::say(QT_TRANSLATE_NOOP("Words", "the link (COMMS_TYPE is NONE)"));
    QStringList assignments;
    if (noCall)
        assignments.append(QStringLiteral("HOME_CALLSIGN=YOURCALL"));
    if (noLink)
        assignments.append(QStringLiteral("COMMS_TYPE=Internet"));
    if (reader == SetupReader::Headless)
        return Words::say(QT_TRANSLATE_NOOP("Words", "Settings needed: %1. Stop Tarnby and run "
                                                     "tarnby --set %2 (add --data-dir DIR when the "
                                                     "station runs with one), or set them on the "
                                                     "browser page when WEB_ENABLED=true"),
                          {what, Words::plain(assignments.join(QLatin1Char(' ')))});
    return Words::say(QT_TRANSLATE_NOOP("Words", "Setup needed: set %1 on the browser page's "
                                                 "Setup, in the window's Setup, or with tarnby "
                                                 "--set KEY=VALUE on the station's computer"),
                      {what});
}

QString setupNeeded(const Settings& settings, SetupReader reader) {
    return setupNeededWords(settings, reader).english();
}
