// The main window on a real X display with a notification area: minimising hides it into
// the tray, a left click brings it back, a right click only raises the program.
#include "temp_folder.h"
#include "ui/main_window.h"
#include "ui/tray_icon.h"
#include "window_with_station.h"
#include "xvfb_session.h"

#include <QApplication>
#include <QTest>

class TestTrayXvfb : public QObject {
    Q_OBJECT
public:
    explicit TestTrayXvfb(QString whyNot) : whyNot(std::move(whyNot)) {}

private Q_SLOTS:
    void init() {
        if (!whyNot.isEmpty())
            QSKIP(qPrintable(whyNot));
    }
    void minimiseHidesIntoTrayAndClickRestores();

private:
    QString whyNot;
};

void TestTrayXvfb::minimiseHidesIntoTrayAndClickRestores() {
    QTRY_VERIFY_WITH_TIMEOUT(TrayIcon::available(), 20000);
    TempFolder tmp;
    WindowWithStation form(tmp.folder());
    form.Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(&form, 20000));
    QTRY_VERIFY_WITH_TIMEOUT(form.trayIcon().isShown(), 20000);

    form.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 20000);

    // A right click only raises the program: a hidden window stays hidden.
    Q_EMIT form.trayIcon().systemTrayIcon().activated(QSystemTrayIcon::Context);
    QVERIFY(!form.isVisible());

    Q_EMIT form.trayIcon().systemTrayIcon().activated(QSystemTrayIcon::Trigger);
    QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), 20000);
    QVERIFY(!form.isMinimized());

    // Restoring a visible window keeps it visible.
    Q_EMIT form.trayIcon().systemTrayIcon().activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(form.isVisible());
}

int main(int argc, char** argv) {
    XvfbSession session;
    const QString whyNot = session.startWithTrayHost();
    QApplication app(argc, argv);
    TestTrayXvfb test(whyNot);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tray_xvfb.moc"
