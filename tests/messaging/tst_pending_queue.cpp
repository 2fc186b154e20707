// The table of messages waiting for their ack: which acks release which messages, the
// order slots are taken in, a full table, and the counter label.
#include "messaging/aprs_text.h"
#include "messaging/pending_queue.h"
#include "messaging_fixture.h"

namespace {
// One message to put in the queue: the station it goes to and the exact ack text that should
// release it.
struct Waiting {
    QString toCall;
    QString ackKey;
};
} // namespace
// Needed so that QList<Waiting> can be used as a QTest column and fetched with QFETCH.
Q_DECLARE_METATYPE(QList<Waiting>)

class TestPendingQueue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ackMatching_data();
    void ackMatching();
    void freedSlotIsTakenFirst();
    void fullTableLeavesTheMessageUntracked();
    void counterLabelFollowsTheTable();
};

// The "released" column lists the slot indices that should be freed; each queue starts empty, so
// the entries of "waiting" fill slots 0, 1, 2 and so on in order.
void TestPendingQueue::ackMatching_data() {
    QTest::addColumn<QList<Waiting>>("waiting");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("ackText");
    QTest::addColumn<QList<int>>("released"); // slots freed

    const QList<Waiting> one{{"K0CALL", "ack005"}};
    QTest::newRow("exact ack") << one << "K0CALL"
                               << "ack005" << QList<int>{0};
    // Matching is on the exact ack text: "ack5" does not release "ack005".
    QTest::newRow("number without its zeros") << one << "K0CALL"
                                              << "ack5" << QList<int>{};
    // A tail after the key also fails, so "ack005}" does not match "ack005".
    QTest::newRow("longer than the key") << one << "K0CALL"
                                         << "ack005}" << QList<int>{};
    // The station must match exactly, so another SSID releases nothing.
    QTest::newRow("other SSID") << one << "K0CALL-9"
                                << "ack005" << QList<int>{};
    // A different case in the call, or in the word "ack" in the next row, is also no match.
    QTest::newRow("other case") << one << "k0call"
                                << "ack005" << QList<int>{};
    QTest::newRow("ack in other case") << one << "K0CALL"
                                       << "ACK005" << QList<int>{};
    // Neither an empty ack nor a bare "ack" (next row) may release anything, even though each is a
    // prefix of every key.
    QTest::newRow("empty ack releases nothing") << one << "K0CALL"
                                                << "" << QList<int>{};
    QTest::newRow("bare ack releases nothing") << one << "K0CALL"
                                               << "ack" << QList<int>{};

    // An ack releases slots 0 and 3 from K0CALL with ack005; slot 1 is another station and slot 2
    // another number, so both stay in use.
    const QList<Waiting> several{
        {"K0CALL", "ack005"}, {"N1ABC", "ack005"}, {"K0CALL", "ack006"}, {"K0CALL", "ack005"}};
    QTest::newRow("every matching slot, only the station's") << several << "K0CALL"
                                                             << "ack005" << QList<int>{0, 3};
    const QList<Waiting> fiveAndFifty{{"K0CALL", "ack005"}, {"K0CALL", "ack050"}};
    // "ack0" is a prefix of both keys and releases neither.
    QTest::newRow("a number inside another is another number") << fiveAndFifty << "K0CALL"
                                                               << "ack0" << QList<int>{};
    QTest::newRow("only the number named") << fiveAndFifty << "K0CALL"
                                           << "ack050" << QList<int>{1};
}

void TestPendingQueue::ackMatching() {
    QFETCH(QList<Waiting>, waiting);
    QFETCH(QString, station);
    QFETCH(QString, ackText);
    QFETCH(QList<int>, released);

    PendingQueue queue;
    for (const Waiting& w : waiting)
        QVERIFY(queue.queuePendingMessage(w.toCall, QStringLiteral("text"), w.ackKey, 5) >= 0);
    // ackReceived returns how many slots it freed; every slot outside "released" must still be in
    // use.
    QCOMPARE(queue.ackReceived(station, ackText), released.size());
    for (int i = 0; i < waiting.size(); ++i)
        QCOMPARE(queue.slot(i).inUse, !released.contains(i));
}

// Three messages fill slots 0 to 2 with head 0; the ack for slot 0 moves head to 1, and the next
// message takes the freed slot 0 again, which becomes head, with its tries reset to 0.
void TestPendingQueue::freedSlotIsTakenFirst() {
    PendingQueue queue;
    for (int n = 0; n < 3; ++n)
        queue.queuePendingMessage(QStringLiteral("K0CALL"), QString::number(n),
                                  ackKeyFor(qint16(n)), qint16(n));
    QCOMPARE(queue.head(), 0);
    queue.ackReceived(QStringLiteral("K0CALL"), QStringLiteral("ack000"));
    QCOMPARE(queue.head(), 1);

    queue.queuePendingMessage(QStringLiteral("N1ABC"), QStringLiteral("newest"),
                              QStringLiteral("ack003"), 3);
    QCOMPARE(queue.head(), 0);
    QCOMPARE(queue.slot(0).message, QStringLiteral("newest"));
    QCOMPARE(queue.slot(0).tries, 0);
    QCOMPARE(queue.slot(0).seqNum, qint16(3));
}

void TestPendingQueue::fullTableLeavesTheMessageUntracked() {
    MessagingFixture f;
    for (int i = 0; i < PendingQueue::slotCount; ++i)
        f.station->messages().outbox().queuePendingMessage(
            QStringLiteral("K0CALL"), QString::number(i), ackKeyFor(qint16(i % 999)),
            qint16(i % 999));
    // The status is empty while the table still has room.
    QVERIFY(f.station->status().isEmpty());

    // One message more than the table holds sets the "Max Pending Messages Reached" status, fires
    // pendingCountChanged once with 501, and is stored in no slot.
    QSignalSpy label(&f.station->messages(), &MessageDesk::pendingCountChanged);
    f.station->messages().outbox().queuePendingMessage(
        QStringLiteral("K0CALL"), QStringLiteral("one too many"), QStringLiteral("ack501"), 501);
    QCOMPARE(f.station->status(), QStringLiteral("Max Pending Messages Reached"));
    QCOMPARE(label.size(), 1);
    QCOMPARE(label.at(0).at(0).toInt(), 501);
    for (int i = 0; i < PendingQueue::slotCount; ++i)
        QVERIFY(f.station->messages().outbox().pendingMessages().slot(i).message != "one too many");
}

// pendingCountChanged fires on every queue and ack call, even when the bare "ack" releases
// nothing, so the three values are 1, 1, 0.
void TestPendingQueue::counterLabelFollowsTheTable() {
    MessagingFixture f;
    QCOMPARE(f.station->messages().pendingCount(), 0);
    QSignalSpy label(&f.station->messages(), &MessageDesk::pendingCountChanged);
    f.station->messages().outbox().queuePendingMessage(
        QStringLiteral("K0CALL"), QStringLiteral("Hi"), QStringLiteral("ack005"), 5);
    f.station->messages().ackReceived(QStringLiteral("K0CALL"), QStringLiteral("ack"));
    f.station->messages().ackReceived(QStringLiteral("K0CALL"), QStringLiteral("ack005"));
    QCOMPARE(label.size(), 3);
    QCOMPARE(label.at(0).at(0).toInt(), 1);
    QCOMPARE(label.at(1).at(0).toInt(), 1);
    QCOMPARE(label.at(2).at(0).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestPendingQueue)
#include "tst_pending_queue.moc"
