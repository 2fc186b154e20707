// The conversation pane and its delegate in the main window: lines added at the end,
// never editable, the user's own lines naming their recipient, and sender colours that
// stay readable on light and dark palettes.
#include "conversation_lines.h"
#include "ui/conversation_view.h"
#include "ui/main_window.h"
#include "window_with_station.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestConversationView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void paneShowsLinesAtTheEndInReadableColours();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> form;
    ConversationView* pane = nullptr;
};

void TestConversationView::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QFile ini(dir->filePath("tarnby.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=NONE\r\nMINIMIZE_ON_STARTUP=false\r\n");
    ini.close();
    form = std::make_unique<WindowWithStation>(DataFolder(dir->path()));
    form->Form_Load();
    pane = form->findChild<ConversationView*>("RichTextBox1");
    QVERIFY(pane);
}

void TestConversationView::cleanup() {
    form.reset();
    dir.reset();
}

void TestConversationView::paneShowsLinesAtTheEndInReadableColours() {
    Station& station = form->station();
    station.messages().displayMessage("N0CALL", "Hi there", "K0CALL");
    station.messages().displayMessage("K0CALL", "Hello", "N0CALL");
    QCOMPARE(pane->editTriggers(), QAbstractItemView::NoEditTriggers);

    // The user clicks the first line and types: nothing changes, and the next line still
    // goes to the end.
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::keyClicks(pane, "typed");
    station.messages().displayMessage("N1ABC-9", "<b>not markup</b>", "N0CALL");
    QCOMPARE(conversationLines(pane),
             QStringList({"N0CALL: Hi there", "K0CALL: Hello", "N1ABC-9: <b>not markup</b>"}));
    // The user's own line names its recipient.
    QCOMPARE(pane->model()->index(0, 0).data().toString(),
             QStringLiteral("N0CALL to K0CALL: Hi there"));

    // Red for the user's call sign, blue for others; lighter on a dark base, so that
    // both stay readable.
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    QCOMPARE(ConversationDelegate::senderColour(light, true), QColor(255, 0, 0));
    QCOMPARE(ConversationDelegate::senderColour(light, false), QColor(0, 0, 255));
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    for (bool own : {true, false})
        QVERIFY(ConversationDelegate::senderColour(dark, own).lightness() > 150);
}

QTEST_MAIN(TestConversationView)
#include "tst_conversation_view.moc"
