#include "station/settings_store.h"

#include "station/status_board.h"

SettingsStore::SettingsStore(const DataFolder& folder, StatusBoard& status)
    : file(folder), status(status) {
    config.resetToDefaults();
}

namespace {
bool inSetupDialog(const Settings::Key& key) {
    return key.faces & settingschema::Window;
}
SettingsChange changeOf(const Settings::Key& key, const QString& value) {
    return {QLatin1String(key.text), value, key.upperCase};
}
} // namespace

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
    for (const Settings::Key& key : Settings::keys())
        if (inSetupDialog(key))
            changes.append(changeOf(key, wanted.*key.field));
    for (const Settings::Key& key : Settings::keys()) {
        // Only the station numbers messages: a face's copy may hold an older number.
        if (inSetupDialog(key) || key.field == &Settings::SEQUENCE_NUMBER)
            continue;
        if (wanted.*key.field != config.*key.field)
            changes.append(changeOf(key, wanted.*key.field));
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
