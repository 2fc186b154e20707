// The main window remembers its size, place and splitters between runs (per user, in
// Qt's settings store, apart from tarnby.ini, which stays the station's own).
#include "ui/main_window.h"

#include <QScreen>
#include <QSettings>
#include <QSplitter>

namespace {
QSettings windowStore() {
    return QSettings(QStringLiteral("tarnby"), QStringLiteral("window"));
}
const QString geometryKey = QStringLiteral("geometry");
} // namespace

void MainWindow::restoreWindowLayout() {
    QSettings store = windowStore();
    const QByteArray geometry = store.value(geometryKey).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        // The first run: the default size, made smaller where the screen is.
        if (const QScreen* screen = this->screen())
            resize(size().boundedTo(screen->availableGeometry().size()));
    }
    for (QSplitter* split : {mainSplitter, leftSplitter, rightSplitter})
        split->restoreState(store.value(split->objectName()).toByteArray());
}

void MainWindow::saveWindowLayout() const {
    QSettings store = windowStore();
    store.setValue(geometryKey, saveGeometry());
    for (const QSplitter* split : {mainSplitter, leftSplitter, rightSplitter})
        store.setValue(split->objectName(), split->saveState());
}
