#pragma once
// The settings the station runs with and tarnby.ini behind them. A write that fails keeps
// the change in memory, says so, and is written again at the next chance.
#include "base/data_folder.h"
#include "base/settings.h"
#include "base/settings_file.h"

#include <QList>

class StatusBoard;

class SettingsStore {
public:
    SettingsStore(const DataFolder& folder, StatusBoard& status);

    const Settings& settings() const { return config; }

    // Creates the file with its first lines when there is none, then reads it.
    void load();
    // Rewrites one key of the file and reloads the settings.
    void changeConfig(const QString& key, const QString& value, bool upCase);
    // Writes the keys the Setup dialog offers (every one, in the schema's order) and any
    // other key whose value differs, with one write of the file. Returns the settings as
    // they were.
    Settings save(const Settings& wanted);
    // Writes a change a full disk refused before.
    void writeUnsaved();

private:
    enum class FileStep { Create, Read, Write };
    void reportFileError(FileStep step, const QString& error);

    SettingsFile file;
    Settings config;
    StatusBoard& status;
};
