// The main window in an offscreen session: its controls, captions, fonts and menus, the
// pending counter, the About box, and minimising when there is no notification area to hide into.
#include "temp_folder.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/tray_icon.h"
#include "window_with_station.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QTextEdit>

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controls_data();
    void controls();
    void menus_data();
    void menus();
    void indicatorStartsRed();
    void pendingCounterFollowsTheQueue();
    void aboutBoxShowsVersionAndCloses_data();
    void aboutBoxShowsVersionAndCloses();
    void minimiseWithoutTrayKeepsWindowReachable();
    void trayTipIsCutAt64();
    void closingRemovesTrayIcon();
    void helpWithoutHelpFileShowsBuiltInGuide();
    void startupMinimise_data();
    void startupMinimise();
    void builtInChimeIsAWaveFile();
};

namespace {
struct Window {
    TempFolder tmp;
    WindowWithStation form{tmp.folder()};
    Window() { form.Form_Load(); }
    template <typename W> W* find(const char* name) {
        return form.findChild<W*>(QLatin1String(name));
    }
};
} // namespace

void TestMainWindow::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::newRow("Label1") << "Label1"
                            << "My Contacts"
                            << "Comic Sans MS";
    QTest::newRow("Label2") << "Label2"
                            << "Compose Message"
                            << "Comic Sans MS";
    QTest::newRow("Label3") << "Label3"
                            << "My Messages Received"
                            << "Comic Sans MS";
    QTest::newRow("Label4") << "Label4"
                            << "Connect Status"
                            << "Comic Sans MS";
    QTest::newRow("Label5") << "Label5"
                            << "000 Pending Outbound Messages"
                            << "Comic Sans MS";
    QTest::newRow("status") << "status"
                            << ""
                            << "Comic Sans MS";
    QTest::newRow("Command1") << "Command1"
                              << "+"
                              << "MS Sans Serif";
    QTest::newRow("Command2") << "Command2"
                              << "Send to ?"
                              << "MS Sans Serif";
    QTest::newRow("Command3") << "Command3"
                              << "-"
                              << "MS Sans Serif";
}

void TestMainWindow::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    Window w;
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Tarnby"));
    QVERIFY(!w.form.windowIcon().pixmap(32, 32).isNull());
    QWidget* widget = w.form.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), caption);
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), caption);
    QCOMPARE(widget->font().family(), family);
    QVERIFY(widget->isVisible());
}

void TestMainWindow::menus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("menuFileExit") << "menuFileExit"
                                  << "E&xit";
    QTest::newRow("menuArchive") << "menuArchive"
                                 << "&Archive";
    QTest::newRow("menuSetup") << "menuSetup"
                               << "&Setup";
    QTest::newRow("menuHelpHelp") << "menuHelpHelp"
                                  << "&Help";
    QTest::newRow("menuAbout") << "menuAbout"
                               << "&About";
}

void TestMainWindow::menus() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Window w;
    QAction* action = w.form.findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), caption);
    QCOMPARE(w.find<QMenu>("menuFile")->title(), QStringLiteral("&File"));
    QCOMPARE(w.find<QMenu>("menuHelp")->title(), QStringLiteral("&Help"));
    QCOMPARE(w.find<QAction>("menuHelpHelp")->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestMainWindow::indicatorStartsRed() {
    Window w;
    auto* connectionLight = w.find<QLineEdit>("Text1");
    QVERIFY(connectionLight);
    QCOMPARE(connectionLight->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(w.find<QListWidget>("List1")->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(w.find<QAbstractItemView>("RichTextBox1")->editTriggers(),
             QAbstractItemView::NoEditTriggers);
    QVERIFY(!w.find<QTextEdit>("RichTextBox2")->isReadOnly());
    QCOMPARE(w.find<QLabel>("applicationDir")->text(), w.tmp.path());
    QVERIFY(!w.find<QLabel>("applicationDir")->isVisible());
    w.form.station().statusBoard().setIndicator(true);
    QCOMPARE(connectionLight->palette().color(QPalette::Base), QColor(0, 255, 0));
}

void TestMainWindow::pendingCounterFollowsTheQueue() {
    Window w;
    auto* label = w.find<QLabel>("Label5");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("000 Pending Outbound Messages"));
    w.form.station().messages().outbox().queuePendingMessage("K0CALL", "Hi", "ack007", 7);
    QCOMPARE(label->text(), QStringLiteral("001 Pending Outbound Messages"));
    w.form.station().messages().ackReceived("K0CALL", "ack007");
    QCOMPARE(label->text(), QStringLiteral("000 Pending Outbound Messages"));
}

void TestMainWindow::aboutBoxShowsVersionAndCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("any key") << "key";
    QTest::newRow("click on the frame") << "frame";
}

void TestMainWindow::aboutBoxShowsVersionAndCloses() {
    QFETCH(QString, how);
    Window w;
    w.form.menuAbout_Click();
    auto* box = w.form.findChild<AboutBox*>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QPointer<AboutBox> guard(box);
    QCOMPARE(box->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version 1.1.0"));
    QCOMPARE(box->findChild<QLabel*>("lblCompanyProduct")->text(), QStringLiteral("Tarnby"));
    QCOMPARE(box->findChild<QLabel*>("lblProductName")->text(), QStringLiteral("Zuduviziz"));
    QCOMPARE(box->findChild<QLabel*>("lblPlatform")->font().family(), QStringLiteral("Arial"));
    // The system it really runs on, and no placeholder addresses.
    QVERIFY(box->findChild<QLabel*>("lblPlatform")->text().contains(QSysInfo::prettyProductName()));
    for (QLabel* label : box->findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(QStringLiteral("example")), qPrintable(label->text()));
    w.form.menuAbout_Click(); // a second request shows the same box
    QCOMPARE(w.form.findChildren<AboutBox*>().size(), 1);

    if (how == "ok")
        QTest::mouseClick(box->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    else if (how == "key")
        QTest::keyClick(box, Qt::Key_Q);
    else
        QTest::mouseClick(box->findChild<QWidget*>("Frame1"), Qt::LeftButton, {}, QPoint(3, 3));
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000); // closed and freed
}

void TestMainWindow::minimiseWithoutTrayKeepsWindowReachable() {
    Window w;
    QVERIFY(!TrayIcon::available()); // the offscreen platform has no notification area
    w.form.showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(w.form.isMinimized(), 10000);
    QVERIFY(w.form.isVisible());
    w.form.restoreFromTray();
    QVERIFY(w.form.isVisible());
    QVERIFY(!w.form.isMinimized());
}

void TestMainWindow::trayTipIsCutAt64() {
    const QString longTip = QString(70, QLatin1Char('x'));
    QCOMPARE(TrayIcon::fitTip(longTip), QString(64, QLatin1Char('x')));
    QCOMPARE(TrayIcon::fitTip("K0CALL: Hi"), QStringLiteral("K0CALL: Hi"));
    // An emoji across the cut is left out whole, never half of it.
    const QString emojiAtCut =
        QString(63, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80!");
    QCOMPARE(TrayIcon::fitTip(emojiAtCut), QString(63, QLatin1Char('x')));
    Window w;
    QCOMPARE(w.form.trayIcon().tip(), QStringLiteral("Tarnby"));
    w.form.trayIcon().updateTip(longTip);
    QCOMPARE(w.form.trayIcon().tip().size(), 64);
}

void TestMainWindow::closingRemovesTrayIcon() {
    Window w;
    QVERIFY(w.form.trayIcon().isShown());
    w.form.close();
    QVERIFY(!w.form.trayIcon().isShown());
}

void TestMainWindow::helpWithoutHelpFileShowsBuiltInGuide() {
    Window w;
    QVERIFY(!w.tmp.exists("TarnbyHelp.chm"));
    QApplication::setActiveWindow(&w.form);
    QVERIFY(QTest::qWaitForWindowActive(&w.form, 10000));
    QTest::keyClick(&w.form, Qt::Key_F1);
    QWidget* help = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((help = w.form.findChild<QWidget*>("HelpWindow")) != nullptr, 10000);
    QVERIFY(help->isVisible());
    auto* text = help->findChild<QTextEdit*>("helpText");
    QVERIFY(text->toPlainText().contains("LOGON"));
    QVERIFY(text->toPlainText().contains("APRS-IS"));
}

void TestMainWindow::startupMinimise_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("minimises");
    QTest::newRow("default false stays up") << QByteArray() << false;
    QTest::newRow("true") << QByteArray("MINIMIZE_ON_STARTUP=true\r\n") << true;
    QTest::newRow("False with capital F minimises")
        << QByteArray("MINIMIZE_ON_STARTUP=False\r\n") << true;
}

void TestMainWindow::startupMinimise() {
    QFETCH(QByteArray, line);
    QFETCH(bool, minimises);
    TempFolder tmp;
    tmp.write("tarnby.ini", line);
    WindowWithStation form(tmp.folder());
    form.Form_Load();
    QCOMPARE(form.helpFile(), tmp.file("TarnbyHelp.chm"));
    form.Timer2_Minimize_Timer();
    QCOMPARE(form.isMinimized(), minimises);
    form.showNormal();
    form.Timer2_Minimize_Timer(); // it acts once only
    QVERIFY(!form.isMinimized());
}

void TestMainWindow::builtInChimeIsAWaveFile() {
    Window w; // the window registers the program's resources
    QFile chime(":/sounds/chime.wav");
    QVERIFY(chime.open(QIODevice::ReadOnly));
    const QByteArray header = chime.read(12);
    QVERIFY(header.startsWith("RIFF") && header.endsWith("WAVE"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
