// Sending a message through the configured link, and the schedule on which each waiting
// message is sent again until its ack arrives or it is given up: its own schedule, never
// two copies within 31 seconds, paced on link-up, and its delivery told as it goes.
#include "messaging/aprs_text.h"
#include "messaging/outbox.h"
#include "messaging_fixture.h"
#include "station_spies.h"

namespace {
const QString home = QStringLiteral("N0CALL");
const QString k0call = QStringLiteral("K0CALL");

// Settings lines for a fixture: call sign, transport, and the next sequence number; the default 41
// shows on the air as "{041".
QStringList settingsFor(const QString& commsType, int sequenceNumber = 41,
                        const QString& call = QStringLiteral("N0CALL")) {
    return {QStringLiteral("HOME_CALLSIGN=") + call, QStringLiteral("COMMS_TYPE=") + commsType,
            QStringLiteral("SEQUENCE_NUMBER=%1").arg(sequenceNumber)};
}

// What left the link, with the second (of the test's clock) it left at.
struct Copy {
    // The second a copy left, counted from startSecs, so a second run can continue the timeline of
    // the first.
    qint64 atSecs;
    QString payload;
};

// Runs the station's schedule second by second for `secs` seconds, as its timer would,
// and returns what left the link meanwhile.
QList<Copy> runFor(MessagingFixture& f, qint64 secs, qint64 startSecs = 0) {
    // Each step moves the test clock one second before serveDue, and records only the payloads
    // appended to the link during that call.
    QList<Copy> copies;
    for (qint64 s = 1; s <= secs; ++s) {
        f.clock.advanceSecs(1);
        const qsizetype before = f.link().sent.size();
        f.station->messages().outbox().serveDue();
        for (qsizetype i = before; i < f.link().sent.size(); ++i)
            copies.append({startSecs + s, f.link().sent.at(i)});
    }
    return copies;
}

const PendingMessage& slot(MessagingFixture& f, int index) {
    return f.station->messages().outbox().pendingMessages().slot(index);
}
} // namespace
Q_DECLARE_METATYPE(OutgoingMessage::State)

class TestSendAndRetry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendNumbersSendsAndQueues_data();
    void sendNumbersSendsAndQueues();
    void refusedSends_data();
    void refusedSends();
    void resendsKeepTheirGapThenGiveUp();
    void eachMessageHasItsOwnSchedule();
    void messagesThatWaitedForTheLinkLeavePaced();
    void ackReleasesOnlyItsMessage();
    void deliveryIsTold();
    void cancelAndSendAgain();
};

void TestSendAndRetry::sendNumbersSendsAndQueues_data() {
    QTest::addColumn<QString>("commsType");
    QTest::newRow("AGW") << "AGW";
    QTest::newRow("Internet") << "Internet";
}

// The first copy leaves at once, so the slot already shows tries 1, and the number 41 goes out as
// "{041" with key "ack041"; the sequence then moves to 42 and is written to the ini file with
// CRLF.
void TestSendAndRetry::sendNumbersSendsAndQueues() {
    QFETCH(QString, commsType);
    MessagingFixture f(settingsFor(commsType));
    QSignalSpy label(&f.station->messages(), &MessageDesk::pendingCountChanged);

    QVERIFY(f.station->messages().sendMessage(k0call, QStringLiteral("See you at 8")) != 0);

    QCOMPARE(f.link().sent, QStringList{":K0CALL   :See you at 8{041"});
    const PendingMessage& queued = slot(f, 0);
    QVERIFY(queued.inUse);
    QCOMPARE(queued.toCall, k0call);
    QCOMPARE(queued.message, QStringLiteral("See you at 8"));
    QCOMPARE(queued.ackKey, QStringLiteral("ack041"));
    QCOMPARE(queued.seqNum, qint16(41));
    QCOMPARE(queued.tries, 1);
    QCOMPARE(f.station->settings().sequenceNumber, qint16(42));
    QVERIFY(f.tmp.read("tarnby.ini").contains("SEQUENCE_NUMBER=42\r\n"));
    QCOMPARE(label.last().at(0).toInt(), 1);
}

void TestSendAndRetry::refusedSends_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("why"); // in the refusal

    QTest::newRow("call sign still NOCALL")
        << settingsFor("Internet", 41, "NOCALL") << "set your call sign";
    QTest::newRow("NOCALL with an SSID") << settingsFor("AGW", 41, "nocall-7") << "call sign";
    QTest::newRow("no transport") << settingsFor("NONE") << "no transport is chosen";
    // Transport names are matched in their exact case, so "agw" counts as no transport.
    QTest::newRow("a transport name in the wrong case")
        << settingsFor("agw") << "no transport is chosen";
}

// A refused send only sets the status: nothing is shown or sent, no slot is taken and no sequence
// number is used; RecordingLink::of may give null, so the link is checked only when it exists.
void TestSendAndRetry::refusedSends() {
    QFETCH(QStringList, settings);
    QFETCH(QString, why);
    MessagingFixture f(settings);
    ShownSpy shown(f.station.get());
    ConsoleSpy console(f.station.get());

    const QString refusal = f.station->messages().sendComposed(k0call, QStringLiteral("Hi"));

    QVERIFY2(refusal.contains(why), qPrintable(refusal));
    QCOMPARE(f.station->status(), refusal);
    QVERIFY(console.isEmpty()); // the console that typed it is answered by its session
    QVERIFY(shown.isEmpty());   // it does not look sent
    if (RecordingLink* link = RecordingLink::of(*f.station))
        QVERIFY(link->sent.isEmpty() && link->refused.isEmpty());
    QCOMPARE(f.station->messages().outbox().pendingMessages().head(), -1);
    QCOMPARE(f.station->settings().sequenceNumber, qint16(41));
}

void TestSendAndRetry::resendsKeepTheirGapThenGiveUp() {
    MessagingFixture f(settingsFor(QStringLiteral("Internet"), 7));
    ConsoleSpy console(f.station.get());
    f.station->messages().sendMessage(k0call, QStringLiteral("See you at 8"));
    QCOMPARE(f.link().sent.size(), 1);

    // 6 × 40 + 39 = 279 seconds is enough for every resend; "previous" starts at 0, the second the
    // first copy left.
    const QList<Copy> copies = runFor(f, 6 * 40 + 39);
    const QString payload = QStringLiteral(":K0CALL   :See you at 8{007");
    QCOMPARE(copies.size(), Outbox::maxResends);
    qint64 previous = 0;
    for (const Copy& copy : copies) {
        QCOMPARE(copy.payload, payload);
        const qint64 gap = copy.atSecs - previous;
        // No copy within the servers' 30 s duplicate window, none much later.
        QVERIFY2(gap >= 31 && gap <= 31 + Outbox::extraGapSecs, qPrintable(QString::number(gap)));
        previous = copy.atSecs;
    }
    // Once the last resend is used up the slot is freed, the "No Ack Received" notice goes to both
    // status and console, and the retry timer stops.
    QVERIFY(!slot(f, 0).inUse);
    const QString notice = QStringLiteral("No Ack Received: K0CALL> See you at 8");
    QCOMPARE(f.station->status(), notice);
    QCOMPARE(console.size(), 1);
    QCOMPARE(console.last().at(0).toString(), QStringLiteral("\n\r") + notice);
    QCOMPARE(f.station->messages().pendingCount(), 0);
    QVERIFY(!f.station->messages().outbox().retryTimer().isActive()); // nothing left to wake for
}

void TestSendAndRetry::eachMessageHasItsOwnSchedule() {
    MessagingFixture f(settingsFor(QStringLiteral("Internet"), 7));
    // A station that never answers, and another that does, a little later.
    f.station->messages().sendMessage(k0call, QStringLiteral("first"));
    // "first" leaves at second 0 and "second" at second 10; the 41 seconds that follow cover one
    // resend of each, so neither waits behind the other.
    runFor(f, 10);
    f.station->messages().sendMessage(QStringLiteral("N1ABC"), QStringLiteral("second"));
    const QList<Copy> copies = runFor(f, 41, 10);
    QStringList payloads;
    for (const Copy& copy : copies)
        payloads << copy.payload;
    // The second is resent on its own schedule, not held behind the first.
    QCOMPARE(payloads.count(":N1ABC    :second{008"), 1);
    QCOMPARE(payloads.count(":K0CALL   :first{007"), 1);
    Q_EMIT f.link().ackForUser(QStringLiteral("N1ABC"), QStringLiteral("ack008"));
    // The ack for N1ABC releases only slot 1; find by id gives -1 while slot 0 stays in use.
    QCOMPARE(f.station->messages().outbox().pendingMessages().find(slot(f, 1).id), -1);
    QVERIFY(slot(f, 0).inUse);
}

void TestSendAndRetry::messagesThatWaitedForTheLinkLeavePaced() {
    MessagingFixture f(settingsFor(QStringLiteral("AGW"), 7));
    // While the link is down, messages are queued but not offered, and no try is spent on them
    // however long that lasts.
    f.link().connected = false;
    for (const char* text : {"one", "two", "three"})
        f.station->messages().sendMessage(k0call, QLatin1String(text));
    QVERIFY2(f.station->status().contains("Not connected"), qPrintable(f.station->status()));
    QVERIFY(f.link().refused.isEmpty()); // not offered to a link that is down
    runFor(f, 600);                      // however long the link stays down, no try is spent
    for (int i = 0; i < 3; ++i)
        QCOMPARE(slot(f, i).tries, 0);

    f.link().connected = true;
    Q_EMIT f.link().connectedChanged(true);
    // On link-up the first waiting message leaves at once, and the rest follow two seconds apart
    // in typing order with sequence numbers 8 and 9.
    QCOMPARE(f.link().sent, QStringList{":K0CALL   :one{007"});
    // On the radio one transmission every two seconds, in the order they were typed.
    const QList<Copy> copies = runFor(f, 4);
    QCOMPARE(copies.size(), 2);
    QCOMPARE(copies.at(0).payload, QStringLiteral(":K0CALL   :two{008"));
    QCOMPARE(copies.at(0).atSecs, 2);
    QCOMPARE(copies.at(1).payload, QStringLiteral(":K0CALL   :three{009"));
    QCOMPARE(copies.at(1).atSecs, 4);
}

void TestSendAndRetry::ackReleasesOnlyItsMessage() {
    MessagingFixture f(settingsFor(QStringLiteral("Internet"), 5));
    const quint64 five = f.station->messages().sendMessage(k0call, QStringLiteral("five"));
    // "five" has key ack005 and "fifty" ack050, after the sequence number is set to 50.
    f.station->changeConfig(QStringLiteral("SEQUENCE_NUMBER="), QStringLiteral("50"), false);
    const quint64 fifty = f.station->messages().sendMessage(k0call, QStringLiteral("fifty"));
    const PendingQueue& table = f.station->messages().outbox().pendingMessages();
    // Each of these acks is near one key but equal to neither, so both messages stay queued.
    for (const char* ack : {"ack0", "ack5", "ack05", "ack00", "ack0050", "ACK005"}) {
        Q_EMIT f.link().ackForUser(k0call, QLatin1String(ack));
        QVERIFY2(table.find(five) >= 0 && table.find(fifty) >= 0, ack);
    }
    Q_EMIT f.link().ackForUser(k0call, QStringLiteral("ack050"));
    QVERIFY(table.find(five) >= 0);
    QCOMPARE(table.find(fifty), -1);
}

void TestSendAndRetry::deliveryIsTold() {
    MessagingFixture f(settingsFor(QStringLiteral("AGW"), 7));
    QStringList order;
    QList<OutgoingMessage> changes;
    QList<ConversationEntry> entries;
    connect(&f.station->messages(), &MessageDesk::outgoingChanged, this,
            [&](const OutgoingMessage& m) {
                order << QStringLiteral("outgoing");
                changes << m;
            });
    connect(&f.station->messages(), &MessageDesk::conversationMessage, this,
            [&](const ConversationEntry& e) {
                order << QStringLiteral("conversation");
                entries << e;
            });
    QSignalSpy spy(&f.station->messages(),
                   &MessageDesk::outgoingChanged); // the signal's own type works

    QCOMPARE(f.station->messages().sendComposed(k0call, QStringLiteral("Hi")), QString());
    // The order is queued (Waiting, tries 0), then sent (tries 1), then the conversation entry,
    // which carries the outgoing id.
    QCOMPARE(order, QStringList({"outgoing", "outgoing", "conversation"}));
    const quint64 id = changes.at(0).id;
    QVERIFY(id != 0);
    QCOMPARE(changes.at(0).state, OutgoingMessage::State::Waiting);
    QCOMPARE(changes.at(0).tries, 0);
    QCOMPARE(changes.at(1).tries, 1);
    QCOMPARE(changes.at(1).seqNum, qint16(7));
    QCOMPARE(entries.at(0).outgoingId, id);
    QVERIFY(entries.at(0).own);

    // Forty seconds allow one resend, so tries reaches 2; the ack three seconds later marks the
    // message Delivered with the clock time of its arrival.
    runFor(f, 40);
    QCOMPARE(changes.last().tries, 2);
    f.clock.advanceSecs(3);
    Q_EMIT f.link().ackForUser(k0call, QStringLiteral("ack007"));
    QCOMPARE(changes.last().state, OutgoingMessage::State::Delivered);
    QCOMPARE(changes.last().id, id);
    QCOMPARE(changes.last().when, f.clock.now()); // the ack's arrival
    QCOMPARE(spy.size(), changes.size());

    // A received message carries no delivery.
    f.station->messages().messageReceived(
        ReceivedMessage{k0call, home, QStringLiteral("73"), QStringLiteral("12"), {}});
    QCOMPARE(entries.last().outgoingId, quint64(0));

    // Tries used up: not delivered.
    f.station->messages().sendMessage(k0call, QStringLiteral("Anyone?"));
    // 7 × 40 seconds use up every resend, so the state ends NotDelivered with 1 + maxResends
    // tries.
    runFor(f, 7 * 40);
    QCOMPARE(changes.last().state, OutgoingMessage::State::NotDelivered);
    QCOMPARE(changes.last().tries, 1 + Outbox::maxResends);
}

void TestSendAndRetry::cancelAndSendAgain() {
    MessagingFixture f(settingsFor(QStringLiteral("Internet"), 7));
    QSignalSpy changes(&f.station->messages(), &MessageDesk::outgoingChanged);
    QSignalSpy entries(&f.station->messages(), &MessageDesk::conversationMessage);
    f.station->messages().sendComposed(k0call, QStringLiteral("Are you there?"));
    const quint64 id = changes.at(0).at(0).value<OutgoingMessage>().id;

    // sendAgain is refused while a message is still waiting, and cancelling works only once.
    QVERIFY(!f.station->messages().sendAgain(id)); // still waiting
    QVERIFY(f.station->messages().cancelOutgoing(id));
    const auto cancelled = changes.last().at(0).value<OutgoingMessage>();
    QCOMPARE(cancelled.state, OutgoingMessage::State::Cancelled);
    QCOMPARE(cancelled.id, id);
    QVERIFY(!f.station->messages().cancelOutgoing(id));
    // After the cancel no copy leaves in 120 seconds.
    runFor(f, 120);
    QCOMPARE(f.link().sent.size(), 1); // no more copies

    // Sending again makes a new message with a new id and the next number (008) in state Waiting,
    // linked to a new conversation entry; an unknown id is refused.
    QVERIFY(f.station->messages().sendAgain(id));
    QCOMPARE(f.link().sent.last(), QStringLiteral(":K0CALL   :Are you there?{008"));
    const auto again = changes.last().at(0).value<OutgoingMessage>();
    QVERIFY(again.id != id);
    QCOMPARE(again.state, OutgoingMessage::State::Waiting);
    QCOMPARE(entries.last().at(0).value<ConversationEntry>().outgoingId, again.id);
    QVERIFY(!f.station->messages().sendAgain(12345));
}

// The outbox runs on a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestSendAndRetry)
#include "tst_send_and_retry.moc"
