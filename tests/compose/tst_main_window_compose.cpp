// The send button end to end: a contact chosen, a text typed, Send pressed; what goes out
// through the transport, what the pane shows, and the guard before any contact is chosen.
#include "conversation_lines.h"
#include "recording_link.h"
#include "scripted_prompter.h"
#include "temp_folder.h"
#include "ui/main_window.h"
#include "window_with_station.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {
// Uses the same set-up, but builds a WindowWithStation held as a MainWindow, and lets a test pass
// its own contact list. The conversation pane is an item view, read through conversationLines, so
// lines are compared as a list with no trailing newline.
struct Window {
    TempFolder dir;
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> form;
    QPushButton* sendButton = nullptr;
    QTextEdit* composeBox = nullptr;
    QAbstractItemView* conversationView = nullptr;

    explicit Window(const QByteArray& settings,
                    const QByteArray& contacts = "\"K0CALL\",\"Kay\",\"noimage.jpg\"\r\n") {
        dir.write("tarnby.ini", settings);
        dir.write("contacts.lst", contacts);
        form = std::make_unique<WindowWithStation>(dir.folder());
        form->setPrompter(&prompter);
        RecordingLink::installIn(form->station());
        form->Form_Load();
        // The widgets are still found by the names Command2, RichTextBox2 and RichTextBox1. If a
        // name does not match, findChild returns nullptr and the first use of that pointer fails.
        sendButton = form->findChild<QPushButton*>("Command2");
        composeBox = form->findChild<QTextEdit*>("RichTextBox2");
        conversationView = form->findChild<QAbstractItemView*>("RichTextBox1");
    }
    RecordingLink& link() { return *RecordingLink::of(form->station()); }
    void chooseFirstContact() {
        form->findChild<QListWidget*>("List1")->item(0)->setSelected(true);
    }
};
} // namespace

class TestMainWindowCompose : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendBeforeChoosingAContactKeepsTheText();
    void refusedSendKeepsTheText();
    void workedExampleGoesOutQueuedAndShown();
    void longTextGoesOutInNumberedPieces();
    void contactWithABadCallIsNotSentTo();
    void sendGoesToTheStationTheCaptionNames();
};

// Without a selection, Send gives one prompt, keeps "Hello" and sends nothing.
void TestMainWindowCompose::sendBeforeChoosingAContactKeepsTheText() {
    Window w("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=AGW\r\n");
    w.composeBox->setPlainText("Hello");
    w.sendButton->click();
    QCOMPARE(w.prompter.messages,
             QStringList{"Tarnby|You must select a contact from the ' My Contacts ' list first"});
    QCOMPARE(w.composeBox->toPlainText(), QStringLiteral("Hello"));
    QVERIFY(w.link().sent.isEmpty());
}

void TestMainWindowCompose::refusedSendKeepsTheText() {
    // The NOCALL home call is refused through the station status, and the pane gets no line at
    // all.
    Window w("HOME_CALLSIGN=NOCALL\r\nCOMMS_TYPE=AGW\r\n");
    w.chooseFirstContact();
    w.composeBox->setPlainText("Hello");
    w.sendButton->click();
    QVERIFY2(w.form->station().status().contains("set your call sign"),
             qPrintable(w.form->station().status()));
    QCOMPARE(w.composeBox->toPlainText(), QStringLiteral("Hello"));
    QVERIFY(conversationLines(w.conversationView).isEmpty());
    QVERIFY(w.link().sent.isEmpty());
}

void TestMainWindowCompose::workedExampleGoesOutQueuedAndShown() {
    // Sequence 41 gives "{041", the counter becomes 42 in memory and in tarnby.ini, and the outbox
    // slot 0 is in use under ack041. Here the outbox is reached through station().messages().
    Window w("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=AGW\r\nSEQUENCE_NUMBER=41\r\n");
    w.chooseFirstContact();
    QCOMPARE(w.sendButton->text(), QStringLiteral("Send to K0CALL (Kay)"));
    w.composeBox->setPlainText("See you at 8");
    w.sendButton->click();
    QCOMPARE(w.link().sent, QStringList{":K0CALL   :See you at 8{041"});
    QCOMPARE(w.form->station().settings().sequenceNumber, qint16(42));
    QVERIFY(w.dir.read("tarnby.ini").contains("SEQUENCE_NUMBER=42\r\n"));
    const PendingMessage& queued = w.form->station().messages().outbox().pendingMessages().slot(0);
    QVERIFY(queued.inUse);
    QCOMPARE(queued.ackKey, QStringLiteral("ack041"));
    // The sent text is one pane item, "N0CALL: See you at 8".
    QCOMPARE(conversationLines(w.conversationView), QStringList{"N0CALL: See you at 8"});
    QCOMPARE(w.composeBox->toPlainText(), QString());
    QVERIFY(w.dir.read("message.arc").endsWith(",\"N0CALL\",\"K0CALL\",\"See you at 8\"\r\n"));
}

void TestMainWindowCompose::longTextGoesOutInNumberedPieces() {
    // 59 x, a newline, then 40 y go out as two frames in order. The first frame is numbered 998
    // and the second 000. The timeout allows for the pacing between them.
    Window w("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=Internet\r\nSEQUENCE_NUMBER=998\r\n");
    w.chooseFirstContact();
    w.composeBox->setPlainText(QString(59, 'x') + "\n" + QString(40, 'y'));
    w.sendButton->click();
    // The pieces leave paced, one after the other, in their order.
    QTRY_COMPARE_WITH_TIMEOUT(w.link().sent,
                              (QStringList{":K0CALL   :" + QString(59, 'x') + "{998",
                                           ":K0CALL   :" + QString(40, 'y') + "{000"}),
                              10000);
    // One pane item per piece, in the order sent.
    QCOMPARE(conversationLines(w.conversationView),
             QStringList({"N0CALL: " + QString(59, 'x'), "N0CALL: " + QString(40, 'y')}));
}

// A call of ten characters would be cut to another station's nine: refused, nothing sent
// or shown, the text kept.
void TestMainWindowCompose::contactWithABadCallIsNotSentTo() {
    // TOOLONGCALL1 has twelve characters, past the nine-character addressee field.
    Window w("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=AGW\r\n",
             "\"TOOLONGCALL1\",\"Too long\",\"noimage.jpg\"\r\n");
    w.chooseFirstContact();
    w.composeBox->setPlainText("Hello");
    w.sendButton->click();
    QCOMPARE(w.prompter.messages,
             QStringList{"Tarnby|Not sent: the addressee \"TOOLONGCALL1\" is longer than 9 "
                         "characters"});
    // Both sent and refused stay empty, so the addressee is stopped before anything reaches the
    // link.
    QVERIFY(w.link().sent.isEmpty());
    QVERIFY(w.link().refused.isEmpty());
    QVERIFY(conversationLines(w.conversationView).isEmpty());
    QCOMPARE(w.composeBox->toPlainText(), QStringLiteral("Hello"));
}

// The chosen addressee stays while "All" is shown: the send goes to the station the
// caption names, not to a contact chosen before it.
void TestMainWindowCompose::sendGoesToTheStationTheCaptionNames() {
    Window w("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=AGW\r\nSEQUENCE_NUMBER=7\r\n");
    // A message from EI7MNO to N0CALL adds a row to otherConversations next to "All", which gives
    // the count of 2.
    w.form->station().messages().displayMessage("EI7MNO", "Hello from Cork", "N0CALL");
    auto* others = w.form->findChild<QListWidget*>("otherConversations");
    QCOMPARE(others->count(), 2);
    w.chooseFirstContact();
    others->setCurrentRow(1); // EI7MNO, which is no contact
    others->setCurrentRow(0); // then "All"
    // The caption and addressee() follow EI7MNO, the last station picked, not K0CALL chosen
    // earlier.
    QCOMPARE(w.sendButton->text(), QStringLiteral("Send to EI7MNO"));
    QCOMPARE(w.form->addressee(), QStringLiteral("EI7MNO"));
    w.composeBox->setPlainText("Hi");
    w.sendButton->click();
    // Sequence 7 gives "{007". No prompt appears even though EI7MNO is not in the contacts.
    QCOMPARE(w.link().sent, QStringList{":EI7MNO   :Hi{007"});
    QVERIFY(w.prompter.messages.isEmpty());
}

QTEST_MAIN(TestMainWindowCompose)
#include "tst_main_window_compose.moc"
