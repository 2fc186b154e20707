// The send button end to end: a contact chosen, a text typed, Send pressed; what goes out
// through the transport, what the pane shows, and the guard before any contact is chosen.
#include "recording_link.h"
#include "scripted_prompter.h"
#include "temp_folder.h"
#include "ui/form1.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {
// Builds a Form1 on a fresh temp folder that holds a settings file and a one-entry contact list. A
// ScriptedPrompter records each prompt in prompter.messages as title|text, and a RecordingLink
// keeps every outgoing frame in link().sent.
struct Window {
    TempFolder dir;
    ScriptedPrompter prompter;
    std::unique_ptr<Form1> form;
    QPushButton* Command2 = nullptr;
    QTextEdit* RichTextBox2 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;

    // The files are written before Form1 is built on the folder. The prompter and link go in
    // before Form_Load. The widgets are looked up by object name only after load.
    explicit Window(const QByteArray& settings) {
        dir.write("tarnby.ini", settings);
        // Call K0CALL, name Kay. It is item 0 of List1, and its first two fields make the caption
        // "Send to K0CALL (Kay)".
        dir.write("contacts.lst", "\"K0CALL\",\"Kay\",\"noimage.jpg\"\r\n");
        form = std::make_unique<Form1>(dir.folder());
        form->setPrompter(&prompter);
        RecordingLink::installIn(form->station());
        form->Form_Load();
        Command2 = form->findChild<QPushButton*>("Command2");
        RichTextBox2 = form->findChild<QTextEdit*>("RichTextBox2");
        RichTextBox1 = form->findChild<QTextEdit*>("RichTextBox1");
    }
    RecordingLink& link() { return *RecordingLink::of(form->station()); }
    // Selecting item 0 of List1 is what lets Send go ahead. Without it, Send shows the
    // select-a-contact prompt.
    void chooseFirstContact() {
        form->findChild<QListWidget*>("List1")->item(0)->setSelected(true);
    }
};
} // namespace

class TestComposeWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendBeforeChoosingAContactKeepsTheText();
    void refusedSendKeepsTheText();
    void workedExampleGoesOutQueuedAndShown();
    void longTextGoesOutInNumberedPieces();
};

// With no contact chosen, Send prompts once, keeps the typed text and sends nothing.
void TestComposeWindow::sendBeforeChoosingAContactKeepsTheText() {
    Window w("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=AGW\r\n");
    w.RichTextBox2->setPlainText("Hello");
    w.Command2->click();
    QCOMPARE(w.prompter.messages,
             QStringList{"Tarnby|You must select a contact from the ' My Contacts ' list first"});
    QCOMPARE(w.RichTextBox2->toPlainText(), QStringLiteral("Hello"));
    QVERIFY(w.link().sent.isEmpty());
}

void TestComposeWindow::refusedSendKeepsTheText() {
    // NOCALL, spelt with the letter O, is refused through the station status. Nothing is sent or
    // shown, and the text stays.
    Window w("HOME_CALLSIGN=NOCALL\r\nCOMMS_TYPE=AGW\r\n");
    w.chooseFirstContact();
    w.RichTextBox2->setPlainText("Hello");
    w.Command2->click();
    QVERIFY2(w.form->station().status().contains("set your call sign"),
             qPrintable(w.form->station().status()));
    QCOMPARE(w.RichTextBox2->toPlainText(), QStringLiteral("Hello"));
    QCOMPARE(w.RichTextBox1->toPlainText(), QString());
    QVERIFY(w.link().sent.isEmpty());
}

void TestComposeWindow::workedExampleGoesOutQueuedAndShown() {
    // With SEQUENCE_NUMBER=41, the frame is ":K0CALL   :See you at 8{041". The addressee is padded
    // to nine characters between colons, then comes the text, then "{" and the number in three
    // digits. The number moves to 42 both in memory and in tarnby.ini, and the queued message
    // waits under ack041.
    Window w("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=AGW\r\nSEQUENCE_NUMBER=41\r\n");
    w.chooseFirstContact();
    QCOMPARE(w.Command2->text(), QStringLiteral("Send to K0CALL (Kay)"));
    w.RichTextBox2->setPlainText("See you at 8");
    w.Command2->click();
    QCOMPARE(w.link().sent, QStringList{":K0CALL   :See you at 8{041"});
    QCOMPARE(w.form->station().settings().sequenceNumber, qint16(42));
    QVERIFY(w.dir.read("tarnby.ini").contains("SEQUENCE_NUMBER=42\r\n"));
    const PendingMessage& queued = w.form->station().outbox().pendingMessages().slot(0);
    QVERIFY(queued.inUse);
    QCOMPARE(queued.ackKey, QStringLiteral("ack041"));
    // The sent text shows as "N0CALL: text", the compose box empties, and message.arc gains a line
    // that ends with sender, addressee and text.
    QCOMPARE(w.RichTextBox1->toPlainText(), QStringLiteral("N0CALL: See you at 8\n"));
    QCOMPARE(w.RichTextBox2->toPlainText(), QString());
    QVERIFY(w.dir.read("message.arc").endsWith(",\"N0CALL\",\"K0CALL\",\"See you at 8\"\r\n"));
}

void TestComposeWindow::longTextGoesOutInNumberedPieces() {
    // Two lines, 59 x and 40 y, over the Internet transport. Each line goes out as a frame of its
    // own with a number of its own.
    Window w("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=Internet\r\nSEQUENCE_NUMBER=998\r\n");
    w.chooseFirstContact();
    w.RichTextBox2->setPlainText(QString(59, 'x') + "\n" + QString(40, 'y'));
    w.Command2->click();
    // The pieces leave paced, one after the other, in their order.
    QTRY_COMPARE_WITH_TIMEOUT(w.link().sent,
                              (QStringList{":K0CALL   :" + QString(59, 'x') + "{998",
                                           ":K0CALL   :" + QString(40, 'y') + "{000"}),
                              10000);
    // Each piece shows as its own line in the pane.
    QCOMPARE(w.RichTextBox1->toPlainText(),
             "N0CALL: " + QString(59, 'x') + "\nN0CALL: " + QString(40, 'y') + "\n");
}

QTEST_MAIN(TestComposeWindow)
#include "tst_compose_window.moc"
