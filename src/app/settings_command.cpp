/*
 * Backs the --set and --show-settings options: SettingsOptions registers both on the program's
 * parser and reads them back into a SettingsRequest, which runSettingsCommand acts on. Assignments
 * are parsed into a copy of the loaded settings, checked together, and written only when none is
 * refused, while the data folder's lock is held. Showing reads the file without taking the lock.
 */
#include "app/settings_command.h"

#include "base/aprs_is_port_hint.h"
#include "base/data_folder.h"
#include "base/data_folder_lock.h"
#include "base/settings_file.h"
#include "station/settings_checks.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

SettingsOptions::SettingsOptions(QCommandLineParser& parser)
    : setOption(QStringLiteral("set"),
                QStringLiteral(
                    "Change settings in tarnby.ini and exit: --set KEY=VALUE "
                    "[KEY=VALUE ...]. Each value gets the checks the window and the page give it; "
                    "when one is refused nothing is changed. Use it while Tarnby is "
                    "not running: a running Tarnby does not read the change. "
                    "NET_PORT: ") +
                    QLatin1String(aprsIsPortHint),
                QStringLiteral("KEY=VALUE")),
      showOption(QStringLiteral("show-settings"),
                 QStringLiteral("Print the settings (passwords masked) and exit.")) {
    parser.addOption(setOption);
    parser.addOption(showOption);
}

SettingsRequest SettingsOptions::read(const QCommandLineParser& parser) const {
    SettingsRequest request;
    request.assignments = parser.values(setOption);
    // Positional words count only alongside --set; without it they are dropped, so a stray word on
    // its own asks for nothing.
    if (!request.assignments.isEmpty())
        request.assignments += parser.positionalArguments();
    request.show = parser.isSet(showOption);
    return request;
}

namespace {

void printError(const QString& text) {
    std::fprintf(stderr, "tarnby: %s\n", text.toUtf8().constData());
}

using settingschema::SettingKey;

// The keys named by the assignments, with their new values in `wanted`, or the reasons
// they are refused.
QList<const SettingKey*> parseChanges(const QStringList& assignments, Settings& wanted,
                                      QStringList& refusals) {
    QList<const SettingKey*> changed;
    for (const QString& assignment : assignments) {
        // The key is the text before the first '=', trimmed and upper-cased, so " net_port =14580"
        // names NET_PORT; an assignment with no '=' (equals -1) or one starting with '=' (equals
        // 0) gets no key and is refused.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        const SettingKey* key =
            equals > 0 ? settingschema::find(assignment.left(equals).trimmed().toUpper()) : nullptr;
        if (!key) {
            refusals << QStringLiteral("\"%1\" is not KEY=VALUE with a key of tarnby.ini "
                                       "(tarnby --show-settings lists them).")
                            .arg(assignment);
            continue;
        }
        // Everything after the first '=' is the value, so "KEY=a=b" gives the value "a=b".
        const QString value = assignment.mid(equals + 1);
        // Stored normalized into the copy; a key given twice keeps its last value but is listed
        // once, in the order it was first given.
        wanted.*key->field = settingschecks::normalized(*key, value);
        if (!changed.contains(key))
            changed.append(key);
    }
    // The checks run once, after every assignment is in, so they see the final value of each key
    // given.
    for (const settingschecks::Refusal& refusal :
         settingschecks::refusals(wanted, changed, settingschecks::Naming::ByKey))
        refusals << refusal.sentence.english();
    return changed;
}

QString shown(const SettingKey& key, const QString& value) {
    // Masked keys print as eight stars unless empty or equal to their built-in default, so a value
    // the user set is never printed.
    if (!key.masked || value.isEmpty())
        return value;
    // The built-in console password and "no pass code" are no secrets, and worth seeing.
    if (value == QLatin1String(key.defaultValue))
        return value;
    return QStringLiteral("********");
}

void printSettings(const Settings& settings) {
    for (const SettingKey& key : Settings::keys())
        std::printf("%s%s\n", key.text, shown(key, settings.*key.field).toUtf8().constData());
}

} // namespace

int runSettingsCommand(const SettingsRequest& request, const QString& dataDir) {
    QCoreApplication::setApplicationName(QStringLiteral("tarnby"));
    QString error;
    // Showing creates nothing: a folder that is not there is said to be missing.
    const QString folder =
        DataFolder::choose(dataDir, QCoreApplication::applicationDirPath(),
                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                           &error, !request.assignments.isEmpty());
    if (folder.isEmpty()) {
        printError(error);
        return 1;
    }
    // Held while the file is written: a station that runs on the folder would write its own
    // settings over the change, and one that starts meanwhile waits for none.
    DataFolderLock lock(folder);
    // Only changes need the lock; showing alone reads beside a running station.
    if (!request.assignments.isEmpty() && !lock.tryLock()) {
        printError(lock.error() + QStringLiteral(": stop it first; nothing was changed"));
        return 1;
    }
    SettingsFile file{DataFolder(folder)};
    Settings settings;
    // Defaults first, so keys the file lacks, or an absent file, read as defaults; a read error
    // stops before anything is written.
    settings.resetToDefaults();
    if (file.exists()) {
        if (const QString readError = file.loadConfig(settings); !readError.isEmpty()) {
            printError(readError);
            return 1;
        }
    }

    if (!request.assignments.isEmpty()) {
        QStringList refusals;
        // The changes go into a copy, so the loaded settings stay as they were and are passed to
        // changeConfig alongside the changed lines.
        Settings wanted = settings;
        const QList<const SettingKey*> changes =
            parseChanges(request.assignments, wanted, refusals);
        // All refusals are printed, not just the first, and the file is left untouched.
        if (!refusals.isEmpty()) {
            for (const QString& refusal : refusals)
                printError(refusal);
            printError(QStringLiteral("nothing was changed in %1").arg(file.path()));
            return 2;
        }
        // A new data folder starts as the program's first start would leave it.
        if (!file.exists()) {
            if (const QString createError = file.createDefaultConfig(); !createError.isEmpty()) {
                printError(createError);
                return 1;
            }
        }
        QList<SettingsChange> lines;
        // One line per distinct key, carrying its normalized value and the key's upper-case flag.
        for (const SettingKey* key : changes)
            lines.append({QLatin1String(key->text), wanted.*key->field, key->upperCase});
        if (const QString writeError = file.changeConfig(settings, lines); !writeError.isEmpty()) {
            printError(writeError);
            return 1;
        }
        std::fprintf(stderr, "tarnby: %lld setting(s) written to %s\n",
                     static_cast<long long>(changes.size()), qPrintable(file.path()));
        // Why a position matters, told where the link or the position was just set.
        const SettingKey& position = settingschema::of(&Settings::POSITION);
        // Printed after a successful write when POSITION ends up blank and this command set
        // POSITION or COMMS_TYPE; a blank left over from an unrelated change says nothing.
        if (wanted.POSITION.trimmed().isEmpty() &&
            (changes.contains(&position) ||
             changes.contains(&settingschema::of(&Settings::COMMS_TYPE))))
            printError(QStringLiteral("POSITION is empty. %1.").arg(QLatin1String(position.hint)));
    }
    if (request.show)
        printSettings(settings);
    return 0;
}
