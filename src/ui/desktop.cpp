#include "ui/desktop.h"

#include "station/station.h"
#include "ui/fonts.h"
#include "ui/lean_style.h"
#include "ui/main_window.h"
#include "ui/window_call.h"

#include <QApplication>
#include <QDebug>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
QtMessageHandler previousHandler = nullptr;
QStringList heldMessages;

// Qt ends the process with a fatal message when the display cannot be opened; say so in
// one plain line instead of aborting. Qt's other messages of that moment are held back
// and passed on once the display is open.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const QString display = qEnvironmentVariable("DISPLAY");
        std::fprintf(stderr,
                     "tarnby: cannot open the display %s; start it on a desktop or use "
                     "--headless\n",
                     qPrintable(display.isEmpty() ? QStringLiteral("(none)") : display));
        std::_Exit(2);
    }
    heldMessages.append(message);
}
} // namespace

std::unique_ptr<QCoreApplication> createDesktopApplication(int& argc, char** argv) {
    previousHandler = qInstallMessageHandler(startupMessageHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const QString& message : std::exchange(heldMessages, {}))
        qWarning().noquote() << message;
    app->setQuitOnLastWindowClosed(true);
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnby"));
    installFontSubstitutes();
    QApplication::setStyle(new LeanStyle);
    return app;
}

int runDesktop(QCoreApplication& app, Station& station, const std::function<void()>& started) {
    MainWindow window(station);
    // Another start on this data folder shows this window instead of a second station.
    WindowCallListener calls(station.folder().path(), [&window] { window.restoreFromTray(); });
    window.Form_Load();
    if (started)
        started();
    return app.exec();
}
