#pragma once
// `tarnby --set KEY=VALUE ...` and `tarnby --show-settings`: change or show tarnby.ini
// from the command line, so that a script or a service's first configuration needs no
// editor. Each value passes the same checks as the setup dialog; one refused value
// leaves the file as it was.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

struct SettingsRequest {
    QStringList assignments; // KEY=VALUE, in the order given
    bool show = false;
    bool wanted() const { return show || !assignments.isEmpty(); }
};

// The two options, added to the program's parser.
class SettingsOptions {
public:
    explicit SettingsOptions(QCommandLineParser& parser);
    // What the parsed command line asks for. The words after --set that are not options
    // are further KEY=VALUE pairs.
    SettingsRequest read(const QCommandLineParser& parser) const;

private:
    QCommandLineOption setOption;
    QCommandLineOption showOption;
};

// Applies and/or shows the settings in the data folder (chosen as the program chooses it,
// `dataDir` when given). Needs a QCoreApplication. Returns the exit code: 0 done, 1 the
// file could not be read or written, or a station runs on the folder (changes are refused
// then: it would write its own settings over them), 2 a value was refused.
int runSettingsCommand(const SettingsRequest& request, const QString& dataDir);
