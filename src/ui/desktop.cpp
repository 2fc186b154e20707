#include "ui/desktop.h"

#include "ui/fonts.h"
#include "ui/form1.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
QtMessageHandler previousHandler = nullptr;

// Qt ends the process with a fatal message when the display cannot be opened; say so in
// one plain line instead of aborting.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "tarnby: cannot open the display (%s); start it on a desktop "
                             "or use --headless\n",
                     qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
        std::_Exit(2);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

std::unique_ptr<QCoreApplication> createDesktopApplication(int& argc, char** argv) {
    previousHandler = qInstallMessageHandler(startupMessageHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    app->setQuitOnLastWindowClosed(true);
    installFontSubstitutes();
    return app;
}

int runDesktop(QCoreApplication& app, const DataFolder& folder) {
    Form1 window(folder);
    window.Form_Load();
    return app.exec();
}
