#pragma once
#include "base/data_folder.h"
#include "base/settings.h"

#include <optional>

// tarnby.ini: creating it, loading it over the defaults and changing one key.
// Every operation reports failure as a text (empty on success) and leaves the in-memory
// settings loaded, so the program goes on with what it has.
// One key to write: its text with the "=", the value, and whether it is stored in upper case.
struct SettingsChange {
    QString key;
    QString value;
    bool upCase = false;
};

class SettingsFile {
public:
    explicit SettingsFile(DataFolder folder) : folder(std::move(folder)) {}

    static constexpr const char* fileName = "tarnby.ini";

    bool exists() const { return folder.exists(fileName); }
    QString path() const { return folder.file(fileName); }

    QString createDefaultConfig() const;
    QString loadConfig(Settings& settings) const;
    // Replaces every line that holds `key` (or appends one) with key + value, where each
    // comma of the value is stored as "|" (but in the lists, which keep their commas) and
    // `upCase` asks for upper case, then reloads.
    // When the file cannot be written (a full disk) it is left whole, the new lines are
    // kept here, and the next change or writeUnsaved() starts from them, so no change
    // made in memory is lost.
    QString changeConfig(Settings& settings, const QString& key, const QString& value, bool upCase);
    // The same for several keys at once, in their order, with one write of the file.
    QString changeConfig(Settings& settings, const QList<SettingsChange>& changes);
    // Writes the lines of a change that could not be written before. Returns an error
    // text, empty when nothing waits any more.
    QString writeUnsaved();
    bool hasUnsavedChange() const { return unsavedLines.has_value(); }

    // The file's lines after such a change: the pure step of changeConfig.
    static QStringList changedLines(const QStringList& lines, const QString& key,
                                    const QString& value, bool upCase);

private:
    DataFolder folder;
    std::optional<QStringList> unsavedLines;
};
