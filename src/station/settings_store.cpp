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
        reportFileError(FileStep::Create, file.createDefaultConfig());
    reportFileError(FileStep::Read, file.loadConfig(config));
}

void SettingsStore::changeConfig(const QString& key, const QString& value, bool upCase) {
    reportFileError(FileStep::Write, file.changeConfig(config, key, value, upCase));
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
    reportFileError(FileStep::Write, file.changeConfig(config, changes));
    return before;
}

void SettingsStore::writeUnsaved() {
    if (file.hasUnsavedChange())
        reportFileError(FileStep::Write, file.writeUnsaved());
}

void SettingsStore::reportFileError(FileStep step, const QString& error) {
    if (error.isEmpty())
        return;
    // A whole sentence for each step, with and without a change kept for later, so that
    // each language words it its own way.
    static const char* const sentences[3][2] = {
        {QT_TRANSLATE_NOOP("Words", "Cannot create the settings file %1: %2"),
         QT_TRANSLATE_NOOP("Words", "Cannot create the settings file %1: %2 (the file is left as "
                                    "it was; the change is kept and written at the next chance)")},
        {QT_TRANSLATE_NOOP("Words", "Cannot read the settings file %1: %2"),
         QT_TRANSLATE_NOOP("Words", "Cannot read the settings file %1: %2 (the file is left as it "
                                    "was; the change is kept and written at the next chance)")},
        {QT_TRANSLATE_NOOP("Words", "Cannot write the settings file %1: %2"),
         QT_TRANSLATE_NOOP("Words", "Cannot write the settings file %1: %2 (the file is left as "
                                    "it was; the change is kept and written at the next chance)")},
    };
    const char* source = sentences[int(step)][file.hasUnsavedChange() ? 1 : 0];
    status.tell(Words::say(source, {Words::plain(file.path()), Words::plain(error)}));
}
