// Building and showing the main window loads no more than it draws: not Qt Multimedia
// (the sound backend waits for the first sound), not Qt's SVG libraries and not the
// image format plugins (the icons are read as PNG, the menu bar's arrow is drawn).
#include "temp_folder.h"
#include "ui/lean_style.h"
#include "ui/main_window.h"
#include "window_with_station.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTest>

namespace {
QByteArray loadedLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll();
}
} // namespace

class TestStartUpLoading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mainWindowLoadsNothingItDoesNotDraw() {
        QApplication::setStyle(new LeanStyle);
        TempFolder tmp;
        // A station already set up: at the first start Setup opens too, and its group
        // boxes are drawn from the style's pictures.
        tmp.write("tarnby.ini", "HOME_CALLSIGN=G4XYZ\r\n");
        WindowWithStation form(tmp.folder());
        form.Form_Load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.windowIcon().isNull());
        QVERIFY(!form.style()
                     ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr,
                                    form.menuBar())
                     .isNull());

        const QByteArray loaded = loadedLibraries();
        for (const char* library : {"libQt6Multimedia", "libQt6Svg", "/imageformats/"})
            QVERIFY2(!loaded.contains(library), library);
    }
};

QTEST_MAIN(TestStartUpLoading)
#include "tst_start_up_loading.moc"
