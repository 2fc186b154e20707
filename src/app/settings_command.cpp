#include "app/settings_command.h"

#include "base/callsign.h"
#include "base/data_folder.h"
#include "base/data_folder_lock.h"
#include "base/settings_file.h"
#include "station/settings_checks.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

SettingsOptions::SettingsOptions(QCommandLineParser& parser)
    : setOption(QStringLiteral("set"),
                QStringLiteral("Change settings in tarnby.ini and exit: --set KEY=VALUE "
                               "[KEY=VALUE ...]. Each value is checked as Setup checks it; "
                               "when one is refused nothing is changed. Use it while Tarnby is "
                               "not running: a running Tarnby does not read the change."),
                QStringLiteral("KEY=VALUE")),
      showOption(QStringLiteral("show-settings"),
                 QStringLiteral("Print the settings (passwords masked) and exit.")) {
    parser.addOption(setOption);
    parser.addOption(showOption);
}

SettingsRequest SettingsOptions::read(const QCommandLineParser& parser) const {
    SettingsRequest request;
    request.assignments = parser.values(setOption);
    if (!request.assignments.isEmpty())
        request.assignments += parser.positionalArguments();
    request.show = parser.isSet(showOption);
    return request;
}

namespace {

void printError(const QString& text) {
    std::fprintf(stderr, "tarnby: %s\n", text.toUtf8().constData());
}

struct Change {
    const settingschecks::KeyRule* rule;
    QString value;
};

// The changes asked for, or the reasons they are refused.
QList<Change> parseChanges(const QStringList& assignments, const Settings& current,
                           QStringList& refusals) {
    QList<Change> changes;
    QString commsType = current.COMMS_TYPE;
    for (const QString& assignment : assignments) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        const QString key = assignment.left(equals).trimmed().toUpper();
        const settingschecks::KeyRule* rule = equals > 0 ? settingschecks::ruleFor(key) : nullptr;
        if (!rule) {
            refusals << QStringLiteral("\"%1\" is not KEY=VALUE with a key of tarnby.ini "
                                       "(tarnby --show-settings lists them).")
                            .arg(assignment);
            continue;
        }
        QString value = assignment.mid(equals + 1);
        if (rule->kind == settingschecks::KeyRule::Kind::Callsign)
            value = normalizedCallsign(value);
        if (rule->kind == settingschecks::KeyRule::Kind::CommsType)
            commsType = value;
        changes.append({rule, value});
    }
    // The call sign is checked under the transport the settings will have, also when only
    // the transport changes.
    bool callsignGiven = false;
    for (const Change& change : changes) {
        if (change.rule->kind == settingschecks::KeyRule::Kind::Callsign)
            callsignGiven = true;
        const QString problem =
            settingschecks::problem(QLatin1String(change.rule->key), change.value, commsType);
        if (!problem.isEmpty())
            refusals << problem;
    }
    if (!callsignGiven) {
        const QString problem = settingschecks::callsign(
            current.HOME_CALLSIGN, settingschecks::callsignRuleFor(commsType));
        if (!problem.isEmpty())
            refusals << QStringLiteral("HOME_CALLSIGN %1 does not suit COMMS_TYPE %2: %3")
                            .arg(current.HOME_CALLSIGN, commsType, problem);
    }
    return changes;
}

QString shown(const settingschecks::KeyRule& rule, const QString& value) {
    if (!rule.secret || value.isEmpty())
        return value;
    // The built-in console password and "no pass code" are no secrets, and worth seeing.
    if (isBuiltInPassword(value) || value == QLatin1String("-1"))
        return value;
    return QStringLiteral("********");
}

void printSettings(const Settings& settings) {
    for (const Settings::Key& key : Settings::keys()) {
        QString name = QLatin1String(key.text);
        name.chop(1); // the "="
        const settingschecks::KeyRule* rule = settingschecks::ruleFor(name);
        const QString value = settings.*key.field;
        std::printf("%s=%s\n", qPrintable(name),
                    (rule ? shown(*rule, value) : value).toUtf8().constData());
    }
}

} // namespace

int runSettingsCommand(const SettingsRequest& request, const QString& dataDir) {
    QCoreApplication::setApplicationName(QStringLiteral("tarnby"));
    QString error;
    const QString folder = DataFolder::choose(
        dataDir, QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), &error);
    if (folder.isEmpty()) {
        printError(error);
        return 1;
    }
    // Held while the file is written: a station that runs on the folder would write its own
    // settings over the change, and one that starts meanwhile waits for none.
    DataFolderLock lock(folder);
    if (!request.assignments.isEmpty() && !lock.tryLock()) {
        printError(lock.error() + QStringLiteral(": stop it first; nothing was changed"));
        return 1;
    }
    SettingsFile file{DataFolder(folder)};
    Settings settings;
    settings.resetToDefaults();
    if (file.exists()) {
        if (const QString readError = file.loadConfig(settings); !readError.isEmpty()) {
            printError(readError);
            return 1;
        }
    }

    if (!request.assignments.isEmpty()) {
        QStringList refusals;
        const QList<Change> changes = parseChanges(request.assignments, settings, refusals);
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
        for (const Change& change : changes) {
            const QString key = QLatin1String(change.rule->key) + QLatin1Char('=');
            if (const QString writeError =
                    file.changeConfig(settings, key, change.value, change.rule->upCase);
                !writeError.isEmpty()) {
                printError(writeError);
                return 1;
            }
        }
        std::fprintf(stderr, "tarnby: %lld setting(s) written to %s\n",
                     static_cast<long long>(changes.size()), qPrintable(file.path()));
    }
    if (request.show)
        printSettings(settings);
    return 0;
}
