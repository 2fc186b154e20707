// Tarnby as its user meets it, on a real X display with a notification area: the window
// with its controls, the embedded tray icon, hiding and a click on the icon, the menus
// worked from the keyboard, and a message arriving from a stand-in APRS-IS server.
#include "conversation_lines.h"
#include "temp_folder.h"
#include "ui/main_window.h"
#include "ui/tray_icon.h"
#include "window_with_station.h"
#include "xvfb_session.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextEdit>
#include <memory>

class TestDesktopXvfb : public QObject {
    Q_OBJECT
public:
    explicit TestDesktopXvfb(QString whyNot) : whyNot(std::move(whyNot)) {}

private Q_SLOTS:
    void init() {
        if (!whyNot.isEmpty())
            QSKIP(qPrintable(whyNot));
    }
    void windowShowsItsControlsAndSitsInTheTray();
    void minimiseHidesAndAClickOnTheIconRestores();
    void menusOpenAboutBoxAndArchiveFromTheKeyboard();
    void messageFromAprsIsServerAppearsInThePane();

private:
    QString whyNot;
};

namespace {
constexpr int patience = 20000;

// A data folder with the given settings and archive, and the window started on it.
struct Desktop {
    TempFolder tmp;
    std::unique_ptr<MainWindow> form;

    explicit Desktop(const QByteArray& settings = {}, const QByteArray& archive = {}) {
        // A call sign of its own: at the first start Setup would open over the window.
        tmp.write(QStringLiteral("tarnby.ini"), settings.contains("HOME_CALLSIGN=")
                                                    ? settings
                                                    : "HOME_CALLSIGN=G4XYZ\r\n" + settings);
        if (!archive.isEmpty())
            tmp.write(QStringLiteral("message.arc"), archive);
        form = std::make_unique<WindowWithStation>(tmp.folder());
        form->Form_Load();
    }
    template <typename W> W* child(const char* name) const {
        return form->findChild<W*>(QLatin1String(name));
    }
};

// The widget that stands for the icon inside the tray host's panel.
QWidget* embeddedTrayIcon() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0)
            return widget;
    return nullptr;
}

QWidget* openWindow(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return widget;
    return nullptr;
}
} // namespace

void TestDesktopXvfb::windowShowsItsControlsAndSitsInTheTray() {
    Desktop desktop;
    QVERIFY(QTest::qWaitForWindowExposed(desktop.form.get(), patience));
    for (const char* name :
         {"Label1", "List1", "Command1", "Command3", "Image1", "Label2", "RichTextBox2", "Command2",
          "Label3", "RichTextBox1", "Label5", "Label4", "Text1", "status"}) {
        QWidget* control = desktop.child<QWidget>(name);
        QVERIFY2(control, name);
        QVERIFY2(control->isVisible(), name);
        QVERIFY2(!control->visibleRegion().isEmpty(), name);
    }
    QTRY_VERIFY_WITH_TIMEOUT(desktop.form->trayIcon().isShown(), patience);
    QTRY_VERIFY_WITH_TIMEOUT(embeddedTrayIcon() && embeddedTrayIcon()->isVisible(), patience);
    QTRY_VERIFY_WITH_TIMEOUT(desktop.form->trayIcon().systemTrayIcon().geometry().isValid(),
                             patience);
}

void TestDesktopXvfb::minimiseHidesAndAClickOnTheIconRestores() {
    // The start-up timer minimises the window, which hides it into the tray.
    Desktop desktop("MINIMIZE_ON_STARTUP=true\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(embeddedTrayIcon() && embeddedTrayIcon()->isVisible(), patience);
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.form->isVisible(), patience);

    // A right click only brings the program forward; the left click restores the window.
    QTest::mouseClick(embeddedTrayIcon(), Qt::RightButton);
    QVERIFY(!desktop.form->isVisible());
    QTest::mouseClick(embeddedTrayIcon(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(desktop.form->isVisible(), patience);
    QVERIFY(!desktop.form->isMinimized());
    QVERIFY(QTest::qWaitForWindowExposed(desktop.form.get(), patience));

    // Minimised by hand (as by the title bar's button), it hides again.
    desktop.form->setWindowState(desktop.form->windowState() | Qt::WindowMinimized);
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.form->isVisible(), patience);
    QTest::mouseClick(embeddedTrayIcon(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(desktop.form->isVisible(), patience);
}

void TestDesktopXvfb::menusOpenAboutBoxAndArchiveFromTheKeyboard() {
    Desktop desktop({}, "#2026-12-12 18:04:31#,\"DL1ABC\",\"G4XYZ\",\"Net tonight?\"\r\n"
                        "#2026-12-12 18:05:02#,\"G4XYZ\",\"DL1ABC\",\"Yes, from eight\"\r\n");
    MainWindow* form = desktop.form.get();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form, patience));

    // Help > About: Alt+H opens the menu, A chooses the item; any key closes the box.
    QTest::keyClick(form, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), patience);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    QTRY_VERIFY_WITH_TIMEOUT(openWindow("frmSplash"), patience);
    QWidget* about = openWindow("frmSplash");
    QVERIFY(QTest::qWaitForWindowExposed(about, patience));
    QTest::keyClick(about, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!openWindow("frmSplash"), patience);

    // Archive: Alt+A shows the viewer with both records; Escape closes it.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form, patience));
    QTest::keyClick(form, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(openWindow("MessageArchive"), patience);
    QWidget* archive = openWindow("MessageArchive");
    QVERIFY(QTest::qWaitForWindowExposed(archive, patience));
    auto* grid = archive->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->index(1, 3).data().toString(), QStringLiteral("Yes, from eight"));
    QTest::keyClick(archive, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!openWindow("MessageArchive"), patience);
}

void TestDesktopXvfb::messageFromAprsIsServerAppearsInThePane() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Desktop desktop(
        "HOME_CALLSIGN=G4XYZ\r\nCOMMS_TYPE=Internet\r\nNET_HOST=127.0.0.1\r\nNET_PORT=" +
        QByteArray::number(server.serverPort()) + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), patience);
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QByteArray heard;
    QTRY_VERIFY_WITH_TIMEOUT((heard += peer->readAll()).contains("user G4XYZ pass -1"), patience);

    peer->write("# logresp G4XYZ unverified, server T2TEST\r\n"
                "DL1ABC>APRS,TCPIP*,qAC,T2TEST::G4XYZ    :Are you on the net tonight?{12\r\n");
    auto* pane = desktop.child<QAbstractItemView>("RichTextBox1");
    QVERIFY(pane);
    QTRY_VERIFY_WITH_TIMEOUT(
        conversationLines(pane).contains(QStringLiteral("DL1ABC: Are you on the net tonight?")),
        patience);
    QVERIFY(pane->isVisible());
    // The station acknowledges it through the same server.
    QTRY_VERIFY_WITH_TIMEOUT((heard += peer->readAll()).contains("::DL1ABC   :ack12"), patience);
}

int main(int argc, char** argv) {
    XvfbSession session;
    const QString whyNot = session.startWithTrayHost();
    QApplication app(argc, argv);
    TestDesktopXvfb test(whyNot);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_xvfb.moc"
