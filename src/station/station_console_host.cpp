/*
 * ConsoleHost is implemented by passing each call to the Station that this object refers to.
 * Bulletins go to the station's StationBulletins object.
 */
#include "station/station_console_host.h"

#include "station/station.h"
#include "station/station_bulletins.h"

const Settings& StationConsoleHost::settings() const {
    return station.settings();
}

QDateTime StationConsoleHost::now() const {
    return station.clock().now();
}

void StationConsoleHost::setStatus(const QString& text) {
    station.setStatus(text);
}

ConsoleTexts StationConsoleHost::consoleTexts() const {
    return station.consoleTexts();
}

QString StationConsoleHost::sendComposed(const QString& toCall, const QString& typed) {
    return station.sendComposed(toCall, typed);
}

void StationConsoleHost::displayMessage(const QString& sender, const QString& text,
                                        const QString& addressee) {
    station.displayMessage(sender, text, addressee);
}

// Returns the refusal in English, or an empty string when the bulletin was accepted.
QString StationConsoleHost::sendBulletin(const QString& id, const QString& text) {
    return station.bulletins().sendBulletin(id, text);
}
