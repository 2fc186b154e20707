// The yardsticks of the start-up bench: a bare Qt window, shown at the size of the
// program's main window, which reports its first frame the same way as the program.
// With --text it holds one line of text, so that it loads the fonts as every window
// with words in it must.
#include "app/first_frame_probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(960, 620);
    if (app.arguments().contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("My Messages Received"), &window);
    FirstFrameProbe probe;
    window.show();
    return app.exec();
}
