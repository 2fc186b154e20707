#include "base/settings_file.h"

#include "base/line_file.h"

#include <QFile>

QString SettingsFile::createDefaultConfig() const {
    return linefile::replace(path(),
                             {QStringLiteral("COMMS_TYPE=NONE"), QStringLiteral("UNPROTO=WIDE2-2"),
                              QStringLiteral("UIVIEW32=true")},
                             linefile::Access::OwnerOnly);
}

QString SettingsFile::loadConfig(Settings& settings) const {
    settings.resetToDefaults();
    const linefile::ReadResult file = linefile::read(path());
    settings.readLines(file.lines);
    return file.error;
}

QStringList SettingsFile::changedLines(const QStringList& lines, const QString& key,
                                       const QString& value, bool upCase) {
    QString prepared = value;
    // The file's own rule stores a comma as "|" (and reading turns every "|" back into a
    // comma). The lists are written comma-separated, as they are documented: reading
    // takes both forms, so files of older versions load as before.
    const settingschema::SettingKey* known =
        key.endsWith(QLatin1Char('=')) ? settingschema::find(QStringView(key).chopped(1)) : nullptr;
    if (!known || !known->isList())
        prepared.replace(QLatin1Char(','), QLatin1Char('|'));
    if (upCase)
        prepared = prepared.toUpper();
    const QString newLine = key + prepared;

    QStringList result;
    result.reserve(lines.size() + 1);
    bool found = false;
    for (const QString& line : lines) {
        if (line.contains(key)) {
            result.append(newLine);
            found = true;
        } else {
            result.append(line);
        }
    }
    if (!found)
        result.append(newLine);
    return result;
}

QString SettingsFile::changeConfig(Settings& settings, const QString& key, const QString& value,
                                   bool upCase) {
    return changeConfig(settings, {SettingsChange{key, value, upCase}});
}

QString SettingsFile::changeConfig(Settings& settings, const QList<SettingsChange>& changes) {
    const auto applied = [&changes](QStringList lines) {
        for (const SettingsChange& change : changes)
            lines = changedLines(lines, change.key, change.value, change.upCase);
        return lines;
    };
    const QString target = path();
    QStringList current;
    if (unsavedLines) {
        // An earlier change is still only in memory: it is newer than the file.
        current = *unsavedLines;
    } else if (QFile::exists(target)) {
        const linefile::ReadResult file = linefile::read(target);
        if (!file.error.isEmpty()) {
            // The file is left as it stands rather than replaced by a copy that would lack
            // its other lines; memory still takes the new values.
            settings.readLines(applied({}));
            return file.error;
        }
        current = file.lines;
    }
    const QStringList changed = applied(current);
    unsavedLines = changed;
    const QString error = writeUnsaved();

    // The in-memory settings mirror the new lines even when the file could not be written.
    settings.resetToDefaults();
    settings.readLines(changed);
    return error;
}

QString SettingsFile::writeUnsaved() {
    if (!unsavedLines)
        return {};
    // The passwords and the validation code are in it: for the owner's eyes only.
    const QString error = linefile::replace(path(), *unsavedLines, linefile::Access::OwnerOnly);
    // A leftover temporary file of an interrupted change is never needed again.
    QFile::remove(folder.file(QStringLiteral("tarnby.tmp")));
    if (error.isEmpty())
        unsavedLines.reset();
    return error;
}
