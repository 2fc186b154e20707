// The main window's conversations: which conversation a line lands in, unread counts,
// stations that are no contact, reply, delivery marks with their menu actions, the
// history restored at start, and the unread total in the title, tray tip and desktop
// notification.
#include "conversation_lines.h"
#include "scripted_prompter.h"
#include "station/conversation_store.h"
#include "temp_folder.h"
#include "ui/conversation_entry_delegate.h"
#include "ui/conversation_model.h"
#include "ui/conversation_view.h"
#include "ui/main_window.h"
#include "ui/tray_icon.h"
#include "window_with_station.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

namespace {
const QDateTime at = QDateTime(QDate(2026, 12, 12), QTime(18, 4, 31));

ConversationEntry received(const QString& from, const QString& text) {
    return {from, QStringLiteral("G4XYZ"), text, at, false, 0};
}
ConversationEntry sent(const QString& to, const QString& text, quint64 id) {
    return {QStringLiteral("G4XYZ"), to, text, at, true, id};
}
OutgoingMessage delivery(quint64 id, OutgoingMessage::State state, int tries) {
    OutgoingMessage message;
    message.id = id;
    message.toCall = QStringLiteral("DL1ABC");
    message.text = QStringLiteral("Hi");
    message.tries = tries;
    message.state = state;
    message.when = at;
    return message;
}

struct Window {
    TempFolder tmp;
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> form;
    explicit Window(const QByteArray& archive = {}, const QByteArray& commsType = "NONE") {
        tmp.write(QStringLiteral("tarnby.ini"),
                  "HOME_CALLSIGN=G4XYZ\r\nCOMMS_TYPE=" + commsType + "\r\n");
        tmp.write(QStringLiteral("contacts.lst"),
                  "\"DL1ABC\",\"Anna\",\"\"\r\n\"PA3QRS\",\"Pieter\",\"\"\r\n");
        if (!archive.isEmpty())
            tmp.write(QStringLiteral("message.arc"), archive);
        form = std::make_unique<WindowWithStation>(tmp.folder());
        form->setPrompter(&prompter);
        form->Form_Load();
    }
    // A line from the station as its signal brings it.
    void receive(const ConversationEntry& entry) {
        Q_EMIT form->station().messages().conversationMessage(entry);
    }
    template <typename W> W* find(const char* name) { return form->findChild<W*>(name); }
    ConversationView* pane() { return find<ConversationView>("RichTextBox1"); }
    QListWidget* contacts() { return find<QListWidget>("List1"); }
    QListWidget* others() { return find<QListWidget>("otherConversations"); }
    QStringList otherEntries() {
        QStringList entries;
        for (int row = 0; row < others()->count(); ++row)
            entries << others()->item(row)->text();
        return entries;
    }
    int contactUnread(int row) {
        return contacts()->item(row)->data(conversationentry::UnreadRole).toInt();
    }
};
} // namespace

class TestConversations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesLandInTheirStationsConversation();
    void unreadCountsUntilTheConversationIsOpened();
    void stationThatIsNoContactGetsItsOwnConversation();
    void deletedContactsShownConversationCanBeAddedBack();
    void replySelectsTheSender();
    void deliveryMarksFollowTheMessage();
    void marksNameTheLinksWhenTwoRun();
    void menuCancelsAndSendsAgain();
    void historyIsRestoredFromTheArchiveEnd();
    void scrollingUpReadsEarlierLinesFromTheArchive();
    void paneFollowsTheEndUnlessScrolledUp();
    void unreadTotalInTitleTipAndNotification();
};

void TestConversations::linesLandInTheirStationsConversation() {
    Window w;
    w.receive(received("DL1ABC", "Are you on tonight?"));
    w.receive(sent("DL1ABC", "Yes from eight", 1));
    w.receive(received("PA3QRS", "QSL"));
    w.receive(sent("PA3QRS", "Thanks", 2));

    // "All" is the combined pane, in arrival order.
    QVERIFY(qobject_cast<ConversationModel*>(w.pane()->model())->showsAll());
    QCOMPARE(conversationLines(w.pane()),
             QStringList({"DL1ABC: Are you on tonight?", "G4XYZ: Yes from eight", "PA3QRS: QSL",
                          "G4XYZ: Thanks"}));
    w.contacts()->setCurrentRow(1); // PA3QRS
    QCOMPARE(conversationLines(w.pane()), QStringList({"PA3QRS: QSL", "G4XYZ: Thanks"}));
    // The conversation follows: a new line of PA3QRS joins, one of DL1ABC does not.
    w.receive(received("DL1ABC", "73"));
    w.receive(received("PA3QRS", "73 Pieter"));
    QCOMPARE(conversationLines(w.pane()),
             QStringList({"PA3QRS: QSL", "G4XYZ: Thanks", "PA3QRS: 73 Pieter"}));
    // Every line carries its time, 24 hours by default (with the locale's date when it is
    // not today's); own lines their recipient.
    const QModelIndex own = w.pane()->model()->index(1, 0);
    QCOMPARE(own.data(ConversationModel::TimeTextRole).toString(),
             QLocale().toString(at.date(), QLocale::ShortFormat) + ' ' +
                 at.time().toString(QStringLiteral("HH:mm")));
    const QDateTime now = QDateTime::currentDateTime();
    w.receive(
        {QStringLiteral("PA3QRS"), QStringLiteral("G4XYZ"), QStringLiteral("now"), now, false, 0});
    QCOMPARE(w.pane()->model()->index(3, 0).data(ConversationModel::TimeTextRole).toString(),
             now.time().toString(QStringLiteral("HH:mm")));
    QCOMPARE(own.data().toString(), QStringLiteral("G4XYZ to PA3QRS: Thanks"));
    // A call sign with an SSID is a station of its own.
    w.receive(received("DL1ABC-9", "mobile"));
    QVERIFY(w.otherEntries().contains(QStringLiteral("DL1ABC-9")));
}

void TestConversations::unreadCountsUntilTheConversationIsOpened() {
    Window w;
    ConversationStore& store = w.form->conversations();
    w.contacts()->setCurrentRow(1); // PA3QRS shown
    const bool active = w.form->isActiveWindow();
    w.receive(received("DL1ABC", "one"));
    w.receive(received("DL1ABC", "two"));
    w.receive(received("PA3QRS", "shown"));
    w.receive(sent("DL1ABC", "own lines are never unread", 3));
    QCOMPARE(store.conversation("DL1ABC")->unread, 2);
    QCOMPARE(store.conversation("PA3QRS")->unread, active ? 0 : 1);
    QCOMPARE(w.contactUnread(0), 2);
    QCOMPARE(w.contacts()->item(0)->data(conversationentry::LastTimeRole).toDateTime(), at);

    w.contacts()->setCurrentRow(0);
    QCOMPARE(store.conversation("DL1ABC")->unread, active ? 0 : 2);
    store.markRead("DL1ABC");
    QCOMPARE(w.contactUnread(0), 0);
    // A rebuild of the contact list keeps the counts beside the entries.
    w.receive(received("DL1ABC", "three"));
    w.form->refreshContactList();
    QCOMPARE(w.contactUnread(0), store.conversation("DL1ABC")->unread);
    QCOMPARE(conversationentry::decoration(2, QDateTime()), QStringLiteral("2 new"));
}

void TestConversations::stationThatIsNoContactGetsItsOwnConversation() {
    Window w;
    QCOMPARE(w.otherEntries(), QStringList{"All"});
    w.receive(received("EI7MNO", "Hello from Cork"));
    QCOMPARE(w.otherEntries(), (QStringList{"All", "EI7MNO"}));

    // Choosing it shows its lines and makes it the addressee of the send button.
    w.others()->setCurrentRow(1);
    QCOMPARE(conversationLines(w.pane()), QStringList{"EI7MNO: Hello from Cork"});
    QCOMPARE(w.form->addressee(), QStringLiteral("EI7MNO"));
    QCOMPARE(w.find<QPushButton>("Command2")->text(), QStringLiteral("Send to EI7MNO"));

    // One action adds it: it moves to the contacts and keeps its conversation.
    auto* add = w.find<QPushButton>("addStation");
    QVERIFY(add->isEnabled());
    w.prompter.texts.push_back(QStringLiteral("Siobhan"));
    add->click();
    QCOMPARE(w.form->station().contacts().findContact("EI7MNO"), qint16(2));
    QCOMPARE(w.otherEntries(), QStringList{"All"});
    QCOMPARE(w.contacts()->currentItem()->text().mid(2), QStringLiteral("EI7MNO"));
    QCOMPARE(w.find<QPushButton>("Command2")->text(), QStringLiteral("Send to EI7MNO (Siobhan)"));
    QCOMPARE(conversationLines(w.pane()), QStringList{"EI7MNO: Hello from Cork"});
}

// Deleting the contact whose conversation is shown: the conversation stays shown, now as a
// station that is no contact (chosen in the other list, ready to be added back), and the
// send button keeps its addressee.
void TestConversations::deletedContactsShownConversationCanBeAddedBack() {
    Window w;
    w.contacts()->setCurrentRow(0); // DL1ABC
    w.receive(received("DL1ABC", "Hallo"));
    auto* add = w.find<QPushButton>("addStation");
    QVERIFY(!add->isEnabled());
    w.form->station().contacts().deleteContact("DL1ABC");
    QCOMPARE(w.otherEntries(), (QStringList{"All", "DL1ABC"}));
    QVERIFY(w.others()->item(1)->isSelected());
    QVERIFY(add->isEnabled());
    QCOMPARE(w.find<QPushButton>("Command2")->text(), QStringLiteral("Send to DL1ABC (Anna)"));
    QCOMPARE(conversationLines(w.pane()), QStringList{"DL1ABC: Hallo"});

    w.prompter.texts.push_back(QStringLiteral("Anna"));
    add->click();
    QVERIFY(w.form->station().contacts().findContact("DL1ABC") >= 0);
    QCOMPARE(w.otherEntries(), QStringList{"All"});
    QVERIFY(!add->isEnabled());
}

void TestConversations::replySelectsTheSender() {
    Window w;
    w.contacts()->setCurrentRow(1); // PA3QRS chosen before
    w.others()->setCurrentRow(0);   // then "All"
    w.receive(received("DL1ABC", "Are you there?"));
    w.receive(sent("PA3QRS", "later", 4));
    w.receive(received("EI7MNO", "Hi"));

    // Double-click on a received line: its sender, not the contact chosen before.
    const QRect first = w.pane()->visualRect(w.pane()->model()->index(0, 0));
    QTest::mouseClick(w.pane()->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(w.pane()->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(w.form->addressee(), QStringLiteral("DL1ABC"));
    QCOMPARE(w.find<QPushButton>("Command2")->text(), QStringLiteral("Send to DL1ABC (Anna)"));

    // Ctrl+R with no line chosen replies to the last received line: here a non-contact.
    w.others()->setCurrentRow(0);
    w.pane()->setCurrentIndex({});
    w.form->replyToCurrent();
    QCOMPARE(w.form->addressee(), QStringLiteral("EI7MNO"));
    QCOMPARE(w.find<QPushButton>("Command2")->text(), QStringLiteral("Send to EI7MNO"));
}

void TestConversations::deliveryMarksFollowTheMessage() {
    Window w;
    Station& station = w.form->station();
    // The station says Waiting before the line itself arrives.
    Q_EMIT station.messages().outgoingChanged(delivery(7, OutgoingMessage::State::Waiting, 1));
    w.receive(sent("DL1ABC", "Hi", 7));
    w.contacts()->setCurrentRow(0);
    QSignalSpy changed(w.pane()->model(), &QAbstractItemModel::dataChanged);
    const auto mark = [&] {
        return w.pane()->model()->index(0, 0).data(ConversationModel::DeliveryTextRole).toString();
    };
    QCOMPARE(mark(), QStringLiteral("waiting (sent once)"));

    const struct {
        OutgoingMessage::State state;
        int tries;
        QString mark;
    } steps[] = {
        {OutgoingMessage::State::Waiting, 3, QStringLiteral("waiting (3 tries)")},
        {OutgoingMessage::State::NotDelivered, 7, QStringLiteral("not delivered: No Ack Received")},
        {OutgoingMessage::State::Delivered, 7,
         QStringLiteral("delivered ") + QLocale().toString(at.time(), QLocale::ShortFormat)},
        {OutgoingMessage::State::Cancelled, 2, QStringLiteral("cancelled")},
    };
    for (const auto& step : steps) {
        Q_EMIT station.messages().outgoingChanged(delivery(7, step.state, step.tries));
        QCOMPARE(mark(), step.mark);
    }
    QCOMPARE(changed.size(), 4); // each change redraws its line, live
    // A delivery of another message, or of one on a conversation not shown, touches nothing
    // here; received lines carry no mark.
    Q_EMIT station.messages().outgoingChanged(delivery(99, OutgoingMessage::State::Delivered, 1));
    QCOMPARE(changed.size(), 4);
    w.receive(received("DL1ABC", "ok"));
    QCOMPARE(w.pane()->model()->index(1, 0).data(ConversationModel::DeliveryTextRole).toString(),
             QString());
}

// With the radio and APRS-IS both running, a received line says by which link it came
// and the mark of a sent one by which each copy left; a single link shows no such tag.
void TestConversations::marksNameTheLinksWhenTwoRun() {
    for (const QByteArray commsType : {"AGW+Internet", "AGW"}) {
        Window w({}, commsType);
        // The links are not reachable here: only the lines and their marks are looked at.
        const bool two = commsType == "AGW+Internet";
        ConversationEntry heard = received("DL1ABC", "By air");
        heard.via = LinkKind::AGW;
        w.receive(heard);
        OutgoingMessage copies = delivery(7, OutgoingMessage::State::Waiting, 3);
        copies.copiesVia = {{LinkKind::AGW}, {LinkKind::AGW}, {LinkKind::Internet}};
        Q_EMIT w.form->station().messages().outgoingChanged(copies);
        w.receive(sent("DL1ABC", "Hi", 7));
        w.contacts()->setCurrentRow(0);
        const auto mark = [&](int row) {
            return w.pane()
                ->model()
                ->index(row, 0)
                .data(ConversationModel::DeliveryTextRole)
                .toString();
        };
        QCOMPARE(mark(0), two ? QStringLiteral("RF") : QString());
        QCOMPARE(mark(1), two ? QStringLiteral("waiting (3 tries), by RF RF IS")
                              : QStringLiteral("waiting (3 tries)"));
    }
}

void TestConversations::menuCancelsAndSendsAgain() {
    Window w;
    Station& station = w.form->station();
    Q_EMIT station.messages().outgoingChanged(delivery(5, OutgoingMessage::State::Waiting, 2));
    w.receive(sent("DL1ABC", "waiting one", 5));
    Q_EMIT station.messages().outgoingChanged(delivery(6, OutgoingMessage::State::NotDelivered, 7));
    w.receive(sent("DL1ABC", "given up", 6));
    const auto actionsAt = [&](int row) {
        const QPoint point = w.pane()->visualRect(w.pane()->model()->index(row, 0)).center();
        Q_EMIT w.pane()->customContextMenuRequested(point);
        QMenu* menu = w.form->findChild<QMenu*>("conversationMenu");
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        return std::make_pair(menu, texts);
    };
    auto [waitingMenu, waitingTexts] = actionsAt(0);
    QVERIFY(waitingTexts.contains(QStringLiteral("Cancel sending")));
    QVERIFY(!waitingTexts.contains(QStringLiteral("Send again")));
    QSignalSpy status(&station.statusBoard(), &StatusBoard::statusChanged);
    waitingMenu->actions()[waitingTexts.indexOf(QStringLiteral("Cancel sending"))]->trigger();
    // The station's answer: it knows no such message waiting.
    QCOMPARE(status.size(), 1);
    waitingMenu->close();
    QTRY_VERIFY(!w.form->findChild<QMenu*>("conversationMenu"));

    auto [failedMenu, failedTexts] = actionsAt(1);
    QVERIFY(failedTexts.contains(QStringLiteral("Send again")));
    QVERIFY(!failedTexts.contains(QStringLiteral("Cancel sending")));
    failedMenu->close();
}

namespace {
// 700 lines between DL1ABC and the user, in turn.
QByteArray archiveOf700() {
    QByteArray archive;
    for (int i = 0; i < 700; ++i)
        archive += QStringLiteral("#2026-12-10 19:%1:00#,\"%2\",\"%3\",\"line %4\"\r\n")
                       .arg(i % 60, 2, 10, QLatin1Char('0'))
                       .arg(i % 2 ? "G4XYZ" : "DL1ABC", i % 2 ? "DL1ABC" : "G4XYZ")
                       .arg(i)
                       .toUtf8();
    return archive;
}
} // namespace

void TestConversations::historyIsRestoredFromTheArchiveEnd() {
    Window w(archiveOf700());
    ConversationStore& store = w.form->conversations();
    QCOMPARE(store.size(), MainWindow::historyLines);
    QCOMPARE(store.line(0).text, QStringLiteral("line 200"));
    QCOMPARE(store.line(MainWindow::historyLines - 1).text, QStringLiteral("line 699"));
    QVERIFY(store.line(1).own);
    QCOMPARE(store.line(1).addressee, QStringLiteral("DL1ABC"));
    QCOMPARE(store.line(0).time, QDateTime(QDate(2026, 12, 10), QTime(19, 20)));
    // Restored lines are read, and carry no delivery mark.
    QCOMPARE(store.unreadTotal(), 0);
    QVERIFY(!store.delivery(1));
    w.contacts()->setCurrentRow(0);
    QCOMPARE(w.pane()->model()->rowCount(), MainWindow::historyLines);
}

// Scrolled up past the first line, the pane puts the lines before it from the archive above
// it, and the lines in sight stay where they were; lines that leave the station's memory
// stay in the pane.
void TestConversations::scrollingUpReadsEarlierLinesFromTheArchive() {
    Window w(archiveOf700());
    w.form->resize(1000, 540);
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    w.contacts()->setCurrentRow(0); // DL1ABC
    auto* model = qobject_cast<ConversationModel*>(w.pane()->model());
    QCOMPARE(model->rowCount(), MainWindow::historyLines);
    QScrollBar* bar = w.pane()->verticalScrollBar();
    const auto topLine = [&] { return w.pane()->indexAt(QPoint(1, 1)).data().toString(); };

    QSignalSpy fetched(model, &ConversationModel::earlierFetched);
    bar->setValue(0);
    QTRY_COMPARE(fetched.size(), 1);
    QCOMPARE(model->rowCount(), 700);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("DL1ABC: line 0"));
    QCOMPARE(model->index(199, 0).data().toString(), QStringLiteral("G4XYZ to DL1ABC: line 199"));
    QCOMPARE(topLine(), QStringLiteral("DL1ABC: line 200")); // still in sight at the top
    QVERIFY(!model->canFetchEarlier());

    // At the top with nothing older: the wheel asks again and nothing changes.
    bar->setValue(0);
    QWheelEvent up(QPointF(5, 5), w.pane()->viewport()->mapToGlobal(QPointF(5, 5)), {},
                   QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.pane()->viewport(), &up);
    QCOMPARE(model->rowCount(), 700);

    // A flood pushes every line out of the station's memory: the pane keeps what it shows.
    for (int i = 0; i < ConversationStore::maxLines; ++i)
        w.receive(received("DL1ABC", QStringLiteral("flood %1").arg(i)));
    QCOMPARE(w.form->conversations().size(), ConversationStore::maxLines);
    QCOMPARE(model->rowCount(), 700 + ConversationStore::maxLines);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("DL1ABC: line 0"));
    QCOMPARE(model->index(699, 0).data().toString(), QStringLiteral("G4XYZ to DL1ABC: line 699"));
}

void TestConversations::paneFollowsTheEndUnlessScrolledUp() {
    Window w;
    w.form->resize(1000, 540);
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QScrollBar* bar = w.pane()->verticalScrollBar();
    for (int i = 0; i < 200; ++i)
        w.receive(received("DL1ABC", QStringLiteral("line %1").arg(i)));
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    const QModelIndex last = w.pane()->model()->index(199, 0);
    QVERIFY(w.pane()->viewport()->rect().contains(w.pane()->visualRect(last)));
    QCOMPARE(w.pane()->indexAt(w.pane()->visualRect(last).center()), last);

    // Scrolled up to read: a new line does not move the view.
    bar->setValue(0);
    w.receive(received("DL1ABC", "new"));
    QCOMPARE(bar->value(), 0);
    // Back at the end, it follows again; another conversation shown starts at its end.
    bar->setValue(bar->maximum());
    w.receive(received("DL1ABC", "newer"));
    QCOMPARE(bar->value(), bar->maximum());
    w.contacts()->setCurrentRow(0);
    QCOMPARE(bar->value(), bar->maximum());
    w.others()->setCurrentRow(0);
    QCOMPARE(w.pane()->model()->rowCount(), 202);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestConversations::unreadTotalInTitleTipAndNotification() {
    Window w;
    w.form->hide(); // not the active window
    QVERIFY(!w.form->isActiveWindow());
    w.receive(received("DL1ABC", "one"));
    w.receive(received("EI7MNO", "two"));
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Tarnby (2 unread)"));
    QVERIFY(w.form->trayIcon().tip().startsWith(QStringLiteral("(2 unread) ")));
    QCOMPARE(w.form->trayIcon().lastNotification(), QStringLiteral("EI7MNO: two"));

    // A click on the notification opens that conversation.
    Q_EMIT w.form->trayIcon().systemTrayIcon().messageClicked();
    QVERIFY(w.form->isVisible());
    QCOMPARE(w.form->addressee(), QStringLiteral("EI7MNO"));
    QCOMPARE(conversationLines(w.pane()), QStringList{"EI7MNO: two"});
    w.form->conversations().markAllRead();
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Tarnby"));
    QCOMPARE(w.form->trayIcon().tip(), QStringLiteral("Tarnby"));
}

QTEST_MAIN(TestConversations)
#include "tst_conversations.moc"
