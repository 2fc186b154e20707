#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The settings file in memory: one text field for each key, named after it, and the
// 16-bit copy of SEQUENCE_NUMBER.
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
    qint16 sequenceNumber = 0;

    struct Key {
        const char* text; // as matched in the file, with its "="
        const char* defaultValue;
        QString Settings::*field;
    };
    static const std::array<Key, 27>& keys();

    // Sets the text fields to their defaults; sequenceNumber is kept.
    void resetToDefaults();
    // Reads settings lines over the current fields (loadConfig's reading step).
    void readLines(const QStringList& lines);
};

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
