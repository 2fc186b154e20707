#include "station/settings_store.h"

#include "station/status_board.h"

#include <algorithm>

SettingsStore::SettingsStore(const DataFolder& folder, StatusBoard& status)
    : file(folder), status(status) {
    config.resetToDefaults();
}

const QList<SettingsStore::SetupKey>& SettingsStore::setupKeys() {
    static const QList<SetupKey> keys{
        {&Settings::COMMS_TYPE, "COMMS_TYPE=", false},
        {&Settings::HOME_CALLSIGN, "HOME_CALLSIGN=", true},
        {&Settings::AGW_HOST, "AGW_HOST=", false},
        {&Settings::AGW_PORT, "AGW_PORT=", false},
        {&Settings::AGW_TX_PORT, "AGW_TX_PORT=", false},
        {&Settings::NET_HOST, "NET_HOST=", false},
        {&Settings::NET_PORT, "NET_PORT=", false},
        {&Settings::NET_VALIDATION_CODE, "NET_VALIDATION_CODE=", false},
        {&Settings::NET_FILTER, "NET_FILTER=", false},
        {&Settings::MINIMIZE_ON_STARTUP, "MINIMIZE_ON_STARTUP=", false},
        // Kept as typed: a password's letter case is part of it.
        {&Settings::ACTUAL_PASSWORD, "ACTUAL_PASSWORD=", false},
        {&Settings::ACTUAL_USERNAME, "ACTUAL_USERNAME=", true},
        {&Settings::REMOTE_PORT, "REMOTE_PORT=", false},
        {&Settings::REMOTE_ENABLED, "REMOTE_ENABLED=", false},
    };
    return keys;
}

void SettingsStore::load() {
    if (!file.exists())
        reportFileError(QStringLiteral("create"), file.createDefaultConfig());
    reportFileError(QStringLiteral("read"), file.loadConfig(config));
}

void SettingsStore::changeConfig(const QString& key, const QString& value, bool upCase) {
    reportFileError(QStringLiteral("write"), file.changeConfig(config, key, value, upCase));
}

Settings SettingsStore::save(const Settings& wanted) {
    const Settings before = config;
    QList<SettingsChange> changes;
    for (const SetupKey& key : setupKeys())
        changes.append({QLatin1String(key.key), wanted.*key.field, key.upCase});
    for (const Settings::Key& key : Settings::keys()) {
        const bool offeredBySetup =
            std::any_of(setupKeys().begin(), setupKeys().end(),
                        [&key](const SetupKey& setup) { return setup.field == key.field; });
        // Only the station numbers messages: a face's copy may hold an older number.
        if (key.field == &Settings::SEQUENCE_NUMBER)
            continue;
        if (!offeredBySetup && wanted.*key.field != config.*key.field)
            changes.append({QLatin1String(key.text), wanted.*key.field,
                            key.field == &Settings::BULLETIN_GROUPS});
    }
    reportFileError(QStringLiteral("write"), file.changeConfig(config, changes));
    return before;
}

void SettingsStore::writeUnsaved() {
    if (file.hasUnsavedChange())
        reportFileError(QStringLiteral("write"), file.writeUnsaved());
}

void SettingsStore::reportFileError(const QString& what, const QString& error) {
    if (error.isEmpty())
        return;
    QString text =
        QStringLiteral("Cannot %1 the settings file %2: %3").arg(what, file.path(), error);
    if (file.hasUnsavedChange())
        text += QStringLiteral(" (the file is left as it was; the change is kept and written "
                               "at the next chance)");
    status.tell(text);
}
