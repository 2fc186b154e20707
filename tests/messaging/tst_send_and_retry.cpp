// Sending a message through the configured link, and the retry timer that sends the
// first waiting message again until its ack arrives or it is given up.
#include "messaging/aprs_text.h"
#include "messaging/outbox.h"
#include "messaging_fixture.h"

namespace {
const QString home = QStringLiteral("N0CALL");
const QString k0call = QStringLiteral("K0CALL");

QStringList settingsFor(const QString& commsType, int sequenceNumber = 41) {
    return {QStringLiteral("HOME_CALLSIGN=N0CALL"), QStringLiteral("COMMS_TYPE=") + commsType,
            QStringLiteral("SEQUENCE_NUMBER=%1").arg(sequenceNumber)};
}

void tick(Station& station) {
    station.outbox().Timer2_Retry_Timer();
}

bool servingInterval(int ms) {
    return ms >= 20000 && ms <= 35000 && ms % 1000 == 0;
}
} // namespace

class TestSendAndRetry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendNumbersSendsAndQueues_data();
    void sendNumbersSendsAndQueues();
    void otherTransportsSendNothing_data();
    void otherTransportsSendNothing();
    void sendWhileDownIsQueuedForRetry();
    void unacknowledgedMessageIsSentSevenTimesThenGivenUp();
    void ackEndsTheRetries();
    void onlyTheHeadIsServed();
    void idleTickChangesNothing();
    void withoutTransportSlotOnlyAges();
};

void TestSendAndRetry::sendNumbersSendsAndQueues_data() {
    QTest::addColumn<QString>("commsType");
    QTest::newRow("AGW") << "AGW";
    QTest::newRow("Internet") << "Internet";
}

void TestSendAndRetry::sendNumbersSendsAndQueues() {
    QFETCH(QString, commsType);
    MessagingFixture f(settingsFor(commsType));
    QSignalSpy label(f.station.get(), &Station::pendingCountChanged);

    f.station->sendMessage(k0call, QStringLiteral("See you at 8"));

    QCOMPARE(f.link().sent, QStringList{":K0CALL   :See you at 8{041"});
    const PendingMessage& queued = f.station->outbox().pendingMessages().slot(0);
    QVERIFY(queued.inUse);
    QCOMPARE(queued.toCall, k0call);
    QCOMPARE(queued.message, QStringLiteral("See you at 8"));
    QCOMPARE(queued.ackKey, QStringLiteral("ack041"));
    QCOMPARE(queued.seqNum, qint16(41));
    QCOMPARE(f.station->settings().sequenceNumber, qint16(42));
    QVERIFY(f.tmp.read("tarnby.ini").contains("SEQUENCE_NUMBER=42\r\n"));
    QCOMPARE(label.last().at(0).toString(), QStringLiteral("001 Pending Outbound Messages"));
}

void TestSendAndRetry::otherTransportsSendNothing_data() {
    QTest::addColumn<QString>("commsType");
    QTest::newRow("NONE") << "NONE";
    QTest::newRow("agw in lower case") << "agw";
    QTest::newRow("the other program") << "UI-View32";
}

void TestSendAndRetry::otherTransportsSendNothing() {
    QFETCH(QString, commsType);
    MessagingFixture f(settingsFor(commsType));
    f.station->sendMessage(k0call, QStringLiteral("Hi"));
    if (RecordingLink* link = RecordingLink::of(*f.station))
        QVERIFY(link->sent.isEmpty() && link->refused.isEmpty());
    QCOMPARE(f.station->outbox().pendingMessages().head(), -1);
    QCOMPARE(f.station->settings().sequenceNumber, qint16(41));
}

void TestSendAndRetry::sendWhileDownIsQueuedForRetry() {
    MessagingFixture f(settingsFor(QStringLiteral("AGW")));
    f.link().connected = false;
    f.station->sendMessage(k0call, QStringLiteral("Hi"));
    QCOMPARE(f.link().refused, QStringList{":K0CALL   :Hi{041"});
    QVERIFY2(f.station->status().contains("Not connected"), qPrintable(f.station->status()));
    QCOMPARE(f.station->outbox().pendingMessages().head(), 0);

    // However long the link stays down, the message waits without spending its tries.
    for (int i = 0; i < 20; ++i)
        tick(*f.station);
    QCOMPARE(f.station->outbox().pendingMessages().slot(0).retryCount, qint16(0));
    QVERIFY(f.station->outbox().pendingMessages().slot(0).inUse);
    QCOMPARE(f.link().refused.size(), 1);

    f.link().connected = true;
    tick(*f.station);
    QCOMPARE(f.link().sent, QStringList{":K0CALL   :Hi{041"});
    QCOMPARE(f.station->outbox().pendingMessages().slot(0).retryCount, qint16(1));
}

void TestSendAndRetry::unacknowledgedMessageIsSentSevenTimesThenGivenUp() {
    MessagingFixture f(settingsFor(QStringLiteral("Internet"), 7));
    QSignalSpy console(f.station.get(), &Station::consoleBroadcast);
    const QTimer& timer = f.station->outbox().retryTimer();
    QCOMPARE(timer.interval(), 20000);
    QVERIFY(timer.isActive());

    f.station->sendMessage(k0call, QStringLiteral("See you at 8"));
    QCOMPARE(timer.interval(), 20000); // sending does not touch the timer

    for (int retry = 1; retry <= Outbox::maxResends; ++retry) {
        tick(*f.station);
        QCOMPARE(f.station->outbox().pendingMessages().slot(0).retryCount, qint16(retry));
        QVERIFY2(servingInterval(timer.interval()), qPrintable(QString::number(timer.interval())));
    }
    QCOMPARE(f.link().sent.size(), 7);
    QCOMPARE(f.link().sent.count(":K0CALL   :See you at 8{007"), 7);
    QVERIFY(f.station->status().isEmpty());
    QVERIFY(console.isEmpty());

    QSignalSpy label(f.station.get(), &Station::pendingCountChanged);
    tick(*f.station);
    const QString notice = QStringLiteral("No Ack Received:\n\rK0CALL> See you at 8");
    QCOMPARE(f.link().sent.size(), 7);
    QCOMPARE(f.station->status(), notice);
    QCOMPARE(console.size(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("\n\r") + notice);
    QCOMPARE(label.size(), 1);
    QCOMPARE(label.at(0).at(0).toString(), QStringLiteral("000 Pending Outbound Messages"));
    QCOMPARE(f.station->outbox().pendingMessages().head(), -1);

    tick(*f.station); // nothing left to do
    QCOMPARE(f.link().sent.size(), 7);
    QCOMPARE(console.size(), 1);
}

void TestSendAndRetry::ackEndsTheRetries() {
    MessagingFixture f(settingsFor(QStringLiteral("AGW")));
    f.station->sendMessage(k0call, QStringLiteral("Hi"));
    tick(*f.station);
    Q_EMIT f.link().ackForUser(k0call, QStringLiteral("ack041"));
    QCOMPARE(f.station->outbox().pendingMessages().head(), -1);
    for (int i = 0; i < 8; ++i)
        tick(*f.station);
    QCOMPARE(f.link().sent.size(), 2);
    QVERIFY(f.station->status().isEmpty());
}

void TestSendAndRetry::onlyTheHeadIsServed() {
    MessagingFixture f(settingsFor(QStringLiteral("AGW"), 7));
    for (const char* text : {"first", "second", "third"})
        f.station->sendMessage(k0call, QLatin1String(text));
    f.link().sent.clear();

    tick(*f.station);
    tick(*f.station);
    // The retry carries the first sending's number although others were numbered since.
    QCOMPARE(f.link().sent, QStringList({":K0CALL   :first{007", ":K0CALL   :first{007"}));
    QCOMPARE(f.station->outbox().pendingMessages().slot(1).retryCount, qint16(0));

    Q_EMIT f.link().ackForUser(k0call, QStringLiteral("ack007"));
    tick(*f.station);
    QCOMPARE(f.link().sent.last(), QStringLiteral(":K0CALL   :second{008"));

    // The freed slot 0 is taken by the newest message, which is served first.
    f.station->sendMessage(k0call, QStringLiteral("fourth"));
    tick(*f.station);
    QCOMPARE(f.link().sent.last(), QStringLiteral(":K0CALL   :fourth{010"));
    QCOMPARE(f.station->outbox().pendingMessages().slot(1).retryCount, qint16(1));
}

void TestSendAndRetry::idleTickChangesNothing() {
    MessagingFixture f(settingsFor(QStringLiteral("AGW")));
    for (int i = 0; i < 3; ++i)
        tick(*f.station);
    QCOMPARE(f.station->outbox().retryTimer().interval(), 20000);
    QVERIFY(f.link().sent.isEmpty());
    QVERIFY(f.station->status().isEmpty());
}

void TestSendAndRetry::withoutTransportSlotOnlyAges() {
    MessagingFixture f(settingsFor(QStringLiteral("NONE")));
    QSignalSpy console(f.station.get(), &Station::consoleBroadcast);
    f.station->queuePendingMessage(k0call, QStringLiteral("Hi"), QStringLiteral("key"), -1);
    for (int i = 0; i < Outbox::maxResends; ++i)
        tick(*f.station);
    QVERIFY(console.isEmpty());
    tick(*f.station);
    QCOMPARE(console.size(), 1);
    QCOMPARE(f.station->status(), QStringLiteral("No Ack Received:\n\rK0CALL> Hi"));
}

QTEST_GUILESS_MAIN(TestSendAndRetry)
#include "tst_send_and_retry.moc"
