// Tarnby: picks the window or the headless face, the data folder, and runs the event loop.
#include "app/first_frame_probe.h"
#include "app/headless_face.h"
#include "app/quit_on_signal.h"
#include "base/data_folder.h"
#include "station/station.h"
#include "ui/desktop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

namespace {

struct Options {
    bool headless = false;
    bool reportFirstFrame = false;
    QString dataDir;
};

bool displayAvailable() {
#ifdef Q_OS_LINUX
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

// Parses the command line. Returns an exit code when the program should stop here.
std::optional<int> parseOptions(const QStringList& arguments, Options& options) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tarnby: a messenger for radio amateurs over the APRS network."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption(QStringLiteral("version"),
                                           QStringLiteral("Print the version and exit."));
    const QCommandLineOption headlessOption(
        QStringLiteral("headless"),
        QStringLiteral("Run without a window; status goes to standard error, the telnet "
                       "console is the user interface. SIGINT or SIGTERM stop it."));
    const QCommandLineOption dataDirOption(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the settings, contacts and archive in <dir>."), QStringLiteral("dir"));
    // For start-up benchmarks only, so not in the help text.
    QCommandLineOption firstFrameOption(
        QStringLiteral("report-first-frame"),
        QStringLiteral("Print when the window's first frame was drawn, and quit."));
    firstFrameOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(versionOption);
    parser.addOption(headlessOption);
    parser.addOption(dataDirOption);
    parser.addOption(firstFrameOption);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "tarnby: %s\n", qPrintable(parser.errorText()));
        std::fprintf(stderr, "Try 'tarnby --help'.\n");
        return 2;
    }
    if (parser.isSet(helpOption)) {
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        QStringLiteral("tarnby"))),
                   stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("Tarnby %s\n", TARNBY_VERSION);
        return 0;
    }
    options.headless = parser.isSet(headlessOption);
    options.dataDir = parser.value(dataDirOption);
    options.reportFirstFrame = parser.isSet(firstFrameOption);
    return std::nullopt;
}

int runStation(QCoreApplication& app, bool headless, const QString& dataDir) {
    app.setApplicationName(QStringLiteral("tarnby"));
    app.setApplicationVersion(QStringLiteral(TARNBY_VERSION));
    QString error;
    const QString folder = DataFolder::choose(
        dataDir, QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), &error);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "tarnby: %s\n", qPrintable(error));
        return 1;
    }
    QuitOnSignal quitOnSignal;
    if (headless) {
        Station station{DataFolder(folder)};
        HeadlessFace face(station);
        HeadlessFace::writeLine(QStringLiteral("Tarnby %1 running headless, data folder %2")
                                    .arg(QStringLiteral(TARNBY_VERSION), folder));
        station.Form_Load();
        const int code = app.exec();
        HeadlessFace::writeLine(QStringLiteral("Tarnby stopped"));
        return code;
    }
    return runDesktop(app, DataFolder(folder));
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    if (const auto code = parseOptions(arguments, options))
        return *code;

    if (options.headless) {
        QCoreApplication app(argc, argv);
        return runStation(app, true, options.dataDir);
    }
    if (!displayAvailable()) {
        std::fprintf(stderr, "tarnby: no display found (DISPLAY is not set); "
                             "start it on a desktop or use --headless\n");
        return 2;
    }
    std::unique_ptr<QCoreApplication> app = createDesktopApplication(argc, argv);
    if (!app) {
        std::fprintf(stderr, "tarnby: cannot open the display; "
                             "start it on a desktop or use --headless\n");
        return 2;
    }
    std::unique_ptr<FirstFrameProbe> probe;
    if (options.reportFirstFrame)
        probe = std::make_unique<FirstFrameProbe>();
    return runStation(*app, false, options.dataDir);
}
