// Tarnby: picks the window or the headless face, the data folder, and runs the event loop.
#include "app/certificate_command.h"
#include "app/first_frame_probe.h"
#include "app/headless_face.h"
#include "app/parent_console.h"
#include "app/quit_on_signal.h"
#include "app/settings_command.h"
#include "app/window_language.h"
#include "base/data_folder.h"
#include "base/data_folder_lock.h"
#include "base/qr_code.h"
#include "console/remote_console.h"
#include "station/setup_needed.h"
#include "station/station.h"
#include "ui/desktop.h"
#include "ui/window_call.h"
#include "web/web_face.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

namespace {

struct Options {
    bool headless = false;
    bool platformGiven = false; // -platform: Qt opens what it names
    bool reportFirstFrame = false;
    bool makeCertificate = false; // --make-certificate
    QString dataDir;
    std::optional<quint16> webPort; // --web-port: the browser face on this port, this run
    SettingsRequest settings;       // --set, --show-settings
};

bool displayAvailable(const Options& options) {
#ifdef Q_OS_LINUX
    return options.platformGiven || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    Q_UNUSED(options);
    return true;
#endif
}

// The options that QApplication takes itself. They are known here so that the command
// line is accepted, and listed by --help-all; QApplication reads them from argv.
struct QtOption {
    const char* name;
    const char* value; // nullptr for a flag
    const char* description;
};
constexpr QtOption qtOptions[] = {
    {"platform", "name[:options]", "The platform plugin to use (xcb, wayland, offscreen)."},
    {"platformpluginpath", "path", "A folder to look for platform plugins in."},
    {"platformtheme", "theme", "The platform theme to use."},
    {"plugin", "plugin", "An additional plugin to load (may be given more than once)."},
    {"qwindowgeometry", "geometry", "The main window's geometry, as WIDTHxHEIGHT+X+Y."},
    {"qwindowicon", "icon", "The window's icon."},
    {"qwindowtitle", "title", "The window's title."},
    {"display", "display", "The X display to use (xcb)."},
    {"geometry", "geometry", "The main window's geometry (xcb)."},
    {"style", "style", "The widget style (Fusion, Windows)."},
    {"stylesheet", "file", "A style sheet to apply to the window."},
    {"reverse", nullptr, "Lays the window out from right to left."},
    {"session", "session", "Restores the window from an earlier session."},
    {"widgetcount", nullptr, "Prints how many widgets were made and left at the end."},
    {"nograb", nullptr, "Never grabs the mouse or the keyboard (xcb)."},
    {"dograb", nullptr, "Grabs the mouse and keyboard even under a debugger (xcb)."},
    {"sync", nullptr, "Runs X requests one by one, for debugging (xcb)."},
};

QCommandLineOption qtOption(const QtOption& option) {
    QCommandLineOption made(QLatin1String(option.name), QLatin1String(option.description));
    if (option.value)
        made.setValueName(QLatin1String(option.value));
    made.setFlags(QCommandLineOption::HiddenFromHelp);
    return made;
}

QString qtOptionsHelp() {
    QString text = QStringLiteral("\nQt's own options (one dash or two):\n");
    for (const QtOption& option : qtOptions) {
        QString name = QStringLiteral("  -") + QLatin1String(option.name);
        if (option.value)
            name += QStringLiteral(" <") + QLatin1String(option.value) + QLatin1Char('>');
        text += name.leftJustified(34) + QLatin1String(option.description) + QLatin1Char('\n');
    }
    return text;
}

// Parses the command line. Returns an exit code when the program should stop here.
std::optional<int> parseOptions(const QStringList& arguments, Options& options) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform, -stylesheet): read such a word as one
    // option, not as a row of one-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Tarnby: a messenger for radio amateurs over the APRS network."));
    // -h, --help and --help-all (which adds Qt's own options to the text).
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption(QStringLiteral("version"),
                                           QStringLiteral("Print the version and exit."));
    const QCommandLineOption headlessOption(
        QStringLiteral("headless"),
        QStringLiteral(
            "Run without a window; status goes to standard error, the telnet "
            "console and the browser page are the user interfaces. SIGINT or SIGTERM stop it."));
    const QCommandLineOption dataDirOption(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the settings, contacts and archive in <dir>."), QStringLiteral("dir"));
    // For start-up benchmarks only, so not in the help text.
    QCommandLineOption firstFrameOption(
        QStringLiteral("report-first-frame"),
        QStringLiteral("Print when the window's first frame was drawn, and quit."));
    firstFrameOption.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption webPortOption(
        QStringLiteral("web-port"),
        QStringLiteral("Serve the browser page on port <port> for this run, whatever "
                       "WEB_ENABLED and WEB_PORT say."),
        QStringLiteral("port"));
    const QCommandLineOption makeCertificateOption(
        QStringLiteral("make-certificate"),
        QStringLiteral("Make a key and a self-signed certificate for this computer's names and "
                       "addresses in the data folder, set WEB_CERT and WEB_KEY to them, print "
                       "the certificate's SHA-256 fingerprint and exit."));
    parser.addOption(versionOption);
    parser.addOption(makeCertificateOption);
    parser.addOption(headlessOption);
    parser.addOption(webPortOption);
    parser.addOption(dataDirOption);
    const SettingsOptions settingsOptions(parser);
    for (const QtOption& option : qtOptions)
        parser.addOption(qtOption(option));
    parser.addOption(firstFrameOption);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "tarnby: %s\n", qPrintable(parser.errorText()));
        std::fprintf(stderr, "Try 'tarnby --help'.\n");
        return 2;
    }
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(helpOption) || helpAll) {
        QString text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 QStringLiteral("tarnby"));
        if (helpAll)
            text += qtOptionsHelp();
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("Tarnby %s\n", TARNBY_VERSION);
        return 0;
    }
    options.headless = parser.isSet(headlessOption);
    options.platformGiven = parser.isSet(QStringLiteral("platform"));
    options.dataDir = parser.value(dataDirOption);
    if (parser.isSet(webPortOption)) {
        bool ok = false;
        const uint port = parser.value(webPortOption).toUInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            std::fprintf(stderr, "tarnby: --web-port takes a port from 1 to 65535\n");
            return 2;
        }
        options.webPort = quint16(port);
    }
    options.reportFirstFrame = parser.isSet(firstFrameOption);
    options.makeCertificate = parser.isSet(makeCertificateOption);
    options.settings = settingsOptions.read(parser);
    return std::nullopt;
}

int runStation(QCoreApplication& app, bool headless, const QString& dataDir,
               std::optional<quint16> webPort) {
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
    // Watched before the lock is taken: a stop asked for as soon as the lock file shows
    // ends the station cleanly instead of killing it.
    QuitOnSignal quitOnSignal;
    // One station per data folder: a second one would write the same files and send the
    // same messages. A second window shows the first one instead.
    DataFolderLock lock(folder);
    if (!lock.tryLock()) {
        if (!headless && callRunningWindow(app, folder)) {
            std::fprintf(stderr,
                         "tarnby: already running on %s (%s): its window was brought to "
                         "the front\n",
                         qPrintable(folder), qPrintable(lock.holder()));
            return 0;
        }
        std::fprintf(stderr, "tarnby: %s; not started\n", qPrintable(lock.error()));
        return 1;
    }
    // The station first, then its faces over it: the window or the headless face, and
    // the console, which listens once the station has started.
    Station station{DataFolder(folder)};
    RemoteConsole console(station);
    WebFace web(station);
    if (webPort)
        web.overridePort(*webPort);
    if (headless) {
        HeadlessFace face(station);
        HeadlessFace::writeLine(QStringLiteral("Tarnby %1 running headless, data folder %2")
                                    .arg(QStringLiteral(TARNBY_VERSION), folder));
        station.Form_Load();
        // A first start says what is missing and where to set it: there is no Setup
        // window to open.
        if (const QString needed = setupNeeded(station.settings(), SetupReader::Headless);
            !needed.isEmpty())
            HeadlessFace::writeLine(needed);
        console.start();
        web.start();
        // The first address again as a QR code, for a phone's camera.
        if (const QStringList where = web.addresses(); !where.isEmpty())
            for (const QString& line : qrTextLines(qrCodeOf(where.first())))
                std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        const int code = app.exec();
        HeadlessFace::writeLine(QStringLiteral("Tarnby stopped"));
        return code;
    }
    // The window speaks LANGUAGE from its start.
    speakLanguage(app, station.folder());
    return runDesktop(app, station, [&console, &web] {
        console.start();
        web.start();
    });
}

} // namespace

int main(int argc, char** argv) {
    attachParentConsole(); // Windows: --help, --version and --headless print to the console
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    if (const auto code = parseOptions(arguments, options))
        return *code;

    if (options.makeCertificate) {
        QCoreApplication app(argc, argv);
        return runMakeCertificate(options.dataDir);
    }
    if (options.settings.wanted()) {
        QCoreApplication app(argc, argv);
        return runSettingsCommand(options.settings, options.dataDir);
    }
    if (options.headless) {
        QCoreApplication app(argc, argv);
        return runStation(app, true, options.dataDir, options.webPort);
    }
    if (!displayAvailable(options)) {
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
    return runStation(*app, false, options.dataDir, options.webPort);
}
