// The yardsticks of the start-up bench: a bare Qt window, shown at the size of the
// program's main window, which reports its first frame the same way as the program.
// With --text it holds one line of text, so that it loads the fonts as every window
// with words in it must. With --widgets it holds the kinds of widgets the main window
// shows (menu bar, list, text boxes, labels, buttons, status bar), without the station
// behind them.
#include "app/first_frame_probe.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

namespace {
QWidget* widgetsLikeTheMainWindow() {
    auto* window = new QMainWindow;
    for (const char* menu : {"&File", "Archive", "&Setup", "&Help"})
        window->menuBar()->addMenu(QString::fromLatin1(menu));
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    grid->addWidget(new QLabel(QStringLiteral("My Contacts")), 0, 0);
    grid->addWidget(new QListWidget, 1, 0, 3, 1);
    grid->addWidget(new QPushButton(QStringLiteral("+")), 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("Compose Message")), 0, 1);
    grid->addWidget(new QTextEdit, 1, 1);
    grid->addWidget(new QPushButton(QStringLiteral("Send to ?")), 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("My Messages Received")), 3, 1);
    grid->addWidget(new QTextEdit, 4, 1);
    window->setCentralWidget(central);
    window->statusBar()->addWidget(new QLabel(QStringLiteral("000 Pending Outbound Messages")));
    return window;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QWidget* window =
        arguments.contains(QStringLiteral("--widgets")) ? widgetsLikeTheMainWindow() : new QWidget;
    window->setWindowTitle(QStringLiteral("Bare"));
    window->resize(960, 620);
    if (arguments.contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("My Messages Received"), window);
    FirstFrameProbe probe;
    window->show();
    const int code = app.exec();
    delete window;
    return code;
}
