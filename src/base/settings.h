#pragma once
#include "base/setting_schema.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The settings file in memory: one text field for each key, named after it, as the file
// holds it, and the 16-bit copy of SEQUENCE_NUMBER. Everything that uses a setting reads
// it through the typed accessors, which read each key by its rule in the schema
// (base/setting_schema.h).
struct Settings {
    QString HOME_CALLSIGN;
    QString COMMS_TYPE;
    QString MINIMIZE_ON_STARTUP;
    QString SEQUENCE_NUMBER;
    QString UNPROTO;
    QString UIVIEW32;
    QString ACTUAL_PASSWORD;
    QString ACTUAL_USERNAME;
    QString REMOTE_PORT;
    QString REMOTE_ENABLED;
    QString AGW_HOST;
    QString AGW_PORT;
    QString AGW_TX_PORT;
    QString KISS_HOST;
    QString KISS_PORT;
    QString KISS_DEVICE;
    QString KISS_SPEED;
    QString KISS_TX_PORT;
    QString KISS_TXDELAY;
    QString KISS_PERSIST;
    QString KISS_SLOTTIME;
    QString KISS_TXTAIL;
    QString KISS_FULLDUPLEX;
    QString NET_HOST;
    QString NET_PORT;
    QString NET_VALIDATION_CODE;
    QString NET_FILTER;
    QString BULLETIN_GROUPS;
    QString SEND_PATH;
    QString TACTICAL_CALLS;
    QString GROUP_SERVER;
    QString JOINED_NETS;
    QString IGNORED_CALLS;
    QString WEB_ENABLED;
    QString WEB_PORT;
    QString WEB_CERT;
    QString WEB_KEY;
    QString WEB_ALLOWED_HOSTS;
    QString POSITION;
    QString BEACON_SYMBOL;
    QString BEACON_COMMENT;
    QString POSITION_AMBIGUITY;
    QString STATUS_TEXT;
    QString GPSD;
    QString TIME_FORMAT;
    QString LANGUAGE;
    qint16 sequenceNumber = 0;

    using Key = settingschema::SettingKey;
    using Field = QString Settings::*;
    static std::span<const Key> keys() { return settingschema::keys(); }

    // A Bool key: on or off by its rule (some are off only for exactly "false", the
    // others on only for exactly "true").
    bool isOn(Field field) const;
    // A Number or Port key: the whole number it holds (blanks around it aside), or
    // nothing when it holds none within the key's range.
    std::optional<int> number(Field field) const;
    std::optional<quint16> port(Field field) const;
    // A list key: its items, trimmed, without empties or repeats (upper-cased where the
    // key is stored so; BULLETIN_GROUPS also splits at blanks).
    QStringList list(Field field) const;

    // Sets the text fields to their defaults; sequenceNumber is kept.
    void resetToDefaults();
    // Reads settings lines over the current fields (loadConfig's reading step).
    void readLines(const QStringList& lines);
};

// A whole number written in `text` (blanks around it aside, an optional sign) from
// `lowest` to `highest`, or nothing.
std::optional<int> wholeNumber(const QString& text, int lowest, int highest);

// The console password a new installation starts with (ACTUAL_PASSWORD's default).
inline constexpr const char* builtInPassword = "RESETTHISKEYFIRST";
// True for the built-in password in any spelling and with surrounding blanks: a stored
// "resetthiskeyfirst" is as public as the one every installation starts with.
bool isBuiltInPassword(const QString& password);
// True while ACTUAL_PASSWORD is still the built-in one.
inline bool usesBuiltInPassword(const Settings& settings) {
    return isBuiltInPassword(settings.ACTUAL_PASSWORD);
}

// The default APRS-IS server.
inline constexpr const char* defaultNetHost = "rotate.aprs2.net";
