#include "base/settings.h"

#include "base/callsign.h"

#include <cmath>
#include <optional>

const std::array<Settings::Key, 28>& Settings::keys() {
    static const std::array<Key, 28> table{{
        {"HOME_CALLSIGN=", "NOCALL", &Settings::HOME_CALLSIGN},
        {"COMMS_TYPE=", "NONE", &Settings::COMMS_TYPE},
        {"MINIMIZE_ON_STARTUP=", "false", &Settings::MINIMIZE_ON_STARTUP},
        {"SEQUENCE_NUMBER=", "0", &Settings::SEQUENCE_NUMBER},
        {"UNPROTO=", "WIDE2-2", &Settings::UNPROTO},
        {"UIVIEW32=", "true", &Settings::UIVIEW32},
        {"ACTUAL_PASSWORD=", builtInPassword, &Settings::ACTUAL_PASSWORD},
        {"ACTUAL_USERNAME=", "SYSMSG", &Settings::ACTUAL_USERNAME},
        {"REMOTE_PORT=", "8026", &Settings::REMOTE_PORT},
        {"REMOTE_ENABLED=", "false", &Settings::REMOTE_ENABLED},
        {"AGW_HOST=", "127.0.0.1", &Settings::AGW_HOST},
        {"AGW_PORT=", "8000", &Settings::AGW_PORT},
        {"AGW_TX_PORT=", "1", &Settings::AGW_TX_PORT},
        {"NET_HOST=", defaultNetHost, &Settings::NET_HOST},
        {"NET_PORT=", "23", &Settings::NET_PORT},
        {"NET_VALIDATION_CODE=", "-1", &Settings::NET_VALIDATION_CODE},
        {"NET_FILTER=", "", &Settings::NET_FILTER},
        // The groups of group bulletins shown: "*" for all (see BulletinGroupFilter).
        {"BULLETIN_GROUPS=", "*", &Settings::BULLETIN_GROUPS},
        // How the copies of a message leave with the radio and APRS-IS both running.
        {"SEND_PATH=", "RF_FIRST", &Settings::SEND_PATH},
        // Tactical calls listened to, comma separated (messages to them are never
        // acked).
        {"TACTICAL_CALLS=", "", &Settings::TACTICAL_CALLS},
        // The group server of the nets, and the nets joined on it.
        {"GROUP_SERVER=", "ANSRVR", &Settings::GROUP_SERVER},
        {"JOINED_NETS=", "", &Settings::JOINED_NETS},
        // Stations whose messages are acked but neither shown, archived nor announced.
        {"IGNORED_CALLS=", "", &Settings::IGNORED_CALLS},
        // The browser face: off until asked for; PEM files of a certificate and its key
        // for HTTPS (both empty: plain HTTP).
        {"WEB_ENABLED=", "false", &Settings::WEB_ENABLED},
        {"WEB_PORT=", "8073", &Settings::WEB_PORT},
        {"WEB_CERT=", "", &Settings::WEB_CERT},
        {"WEB_KEY=", "", &Settings::WEB_KEY},
        // Host names the page also answers under, comma separated (a reverse proxy's
        // name); its own names and addresses are always taken.
        {"WEB_ALLOWED_HOSTS=", "", &Settings::WEB_ALLOWED_HOSTS},
    }};
    return table;
}

void Settings::resetToDefaults() {
    for (const Key& key : keys())
        this->*key.field = QString::fromLatin1(key.defaultValue);
}

namespace {
// A SEQUENCE_NUMBER value as a number, when it is one. Numbers that are negative or do
// not fit 16 bits start the numbering at 0; fractions are rounded.
std::optional<qint16> sequenceFrom(const QString& value) {
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const double rounded = std::round(number);
    if (rounded < 0 || rounded > 32767)
        return qint16(0);
    return qint16(rounded);
}
} // namespace

void Settings::readLines(const QStringList& lines) {
    for (QString line : lines) {
        line.replace(QLatin1Char('|'), QLatin1Char(','));
        for (const Key& key : keys()) {
            const qsizetype at = line.indexOf(QLatin1String(key.text));
            if (at < 0)
                continue;
            // The value is what follows the key, wherever the key stands in the line.
            const QString value = line.mid(at + qsizetype(qstrlen(key.text)));
            this->*key.field = value;
            // The user's call sign goes into lines and frames: kept trimmed and
            // upper-case.
            if (key.field == &Settings::HOME_CALLSIGN)
                HOME_CALLSIGN = normalizedCallsign(value);
            if (key.field == &Settings::SEQUENCE_NUMBER) {
                if (const auto number = sequenceFrom(value))
                    sequenceNumber = *number;
            }
        }
    }
}

bool isBuiltInPassword(const QString& password) {
    return password.trimmed().compare(QLatin1String(builtInPassword), Qt::CaseInsensitive) == 0;
}
