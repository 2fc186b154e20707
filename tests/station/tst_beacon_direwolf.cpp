// The beacon, queries, rejects and the path per conversation through a real Dire Wolf as
// the AGW engine, on a clock the test moves: the frame on the air (the "=" form, symbol,
// ambiguity), the decaying schedule, a digipeated copy of our own frame recognised as
// heard (and our own transmission not), the directed queries answered on the air, a
// "rej" ending the resends, and a conversation sent directly or through its own path.
#include "direwolf_peer.h"

#include "base/clock.h"
#include "base/line_file.h"
#include "messaging/aprs_text.h"
#include "messaging/outbox.h"
#include "station/station.h"
#include "transport/link.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
constexpr int timeout = 30000;
const QString beaconFrame = QStringLiteral("N0CALL>APRS,WIDE2-2:=4903.5 N/07201.7 W[Tarnby");
} // namespace

class BeaconDirewolfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void beaconGoesOnAirOnADecayingSchedule();
    void digipeatedCopyIsHeard();
    void queriesAreAnsweredOnTheAir();
    void rejectEndsResends();
    void conversationTakesItsOwnPath();

private:
    Station& st() const { return *station; }
    // Sends a message as the user types it, a few seconds after the last copy left.
    void send(const QString& to, const QString& text) {
        clock.advanceSecs(3);
        QCOMPARE(st().messages().sendComposed(to, text), QString());
    }
    void inject(const QString& packet) { QVERIFY(direwolf.inject(packet)); }

    DirewolfPeer direwolf;
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC)};
    std::unique_ptr<Station> station;
};

void BeaconDirewolfTest::initTestCase() {
    if (const QString missing = DirewolfPeer::missing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY2(direwolf.start(), "run-direwolf could not start Dire Wolf");
    const QString folder = direwolf.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(
        linefile::replace(folder + QStringLiteral("/tarnby.ini"),
                          {"HOME_CALLSIGN=N0CALL", "COMMS_TYPE=AGW", "AGW_HOST=127.0.0.1",
                           "AGW_PORT=" + QString::number(direwolf.port()), "AGW_TX_PORT=1",
                           "UNPROTO=WIDE2-2", "POSITION=49.0583,-72.0292", "BEACON_SYMBOL=handheld",
                           "POSITION_AMBIGUITY=1", "BEACON_COMMENT=Tarnby"}),
        QString());
    station = std::make_unique<Station>(DataFolder(folder), &clock);
    station->Form_Load();
    QTRY_VERIFY_WITH_TIMEOUT(st().links().isUp(LinkKind::AGW), timeout);
    // Dire Wolf reads a new client's requests a while after accepting it: hear a station
    // once to know that monitoring is on.
    QSignalSpy heard(st().links().link(LinkKind::AGW), &Link::stationHeard);
    for (int attempt = 0; attempt < 5; ++attempt) {
        inject(QStringLiteral("K9PRB>APRS:>monitoring probe"));
        if (QTest::qWaitFor([&] { return !heard.isEmpty(); }, 5000))
            break;
    }
    QVERIFY2(!heard.isEmpty(), "Dire Wolf never reported a received packet");
}

void BeaconDirewolfTest::cleanupTestCase() {
    station.reset();
    direwolf.stop();
}

void BeaconDirewolfTest::beaconGoesOnAirOnADecayingSchedule() {
    // The first beacon left as the link came up.
    QCOMPARE(direwolf.onAir(), beaconFrame);
    QSignalSpy sent(&st().beacon(), &Beacon::beaconSent);
    // Minutes from one beacon to the next on the radio.
    int expected = 0;
    for (const int minutes : {1, 2, 4, 8, 16, 30, 30}) {
        clock.advanceSecs(minutes * 60 - 5);
        st().beacon().sendDue();
        QCOMPARE(sent.count(), expected); // not yet
        clock.advanceSecs(5);
        st().beacon().sendDue();
        QCOMPARE(sent.count(), ++expected);
        if (expected <= 2)
            QCOMPARE(direwolf.onAir(), beaconFrame);
    }
    // The other five went on the air too (read as they come, several at a time).
    QStringList rest;
    while (rest.size() < 5) {
        const QString more = direwolf.onAir();
        if (more.isEmpty())
            break;
        rest += more.split(u'\n');
    }
    QCOMPARE(rest, QStringList(5, beaconFrame));
    // Our own transmission reported back by the engine is not a digipeated copy.
    QCOMPARE(st().heardWatch().text(), QString());
}

void BeaconDirewolfTest::digipeatedCopyIsHeard() {
    QSignalSpy changed(&st().heardWatch(), &HeardWatch::changed);
    inject(QStringLiteral("N0CALL>APRS,N0ABC-1*,WIDE1*,WIDE2-1:=4903.5 N/07201.7 W[Tarnby"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, timeout);
    QCOMPARE(st().heardWatch().text(),
             QStringLiteral("Heard by WIDE1 digipeater N0ABC-1 just now"));
    clock.advanceSecs(2 * 60);
    QCOMPARE(st().heardWatch().text(),
             QStringLiteral("Heard by WIDE1 digipeater N0ABC-1 2 min ago"));
    // Half an hour without being carried: the plain warning.
    clock.advanceSecs(30 * 60);
    st().Timer1_Timer();
    QCOMPARE(st().heardWatch().text(), HeardWatch::unheardText().english());
    QCOMPARE(st().status(), HeardWatch::unheardText().english());
}

void BeaconDirewolfTest::queriesAreAnsweredOnTheAir() {
    inject(QStringLiteral("K0ABC>APRS,WIDE2-2::N0CALL   :?APRSP"));
    QCOMPARE(direwolf.onAir(), beaconFrame);
    inject(QStringLiteral("K0ABC>APRS,WIDE2-2::N0CALL   :?PING?"));
    QCOMPARE(direwolf.onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::K0ABC    :K0ABC>APRS,WIDE2-2"));
    inject(QStringLiteral("K0ABC>APRS,WIDE2-2::N0CALL   :?VER"));
    QCOMPARE(direwolf.onAir(),
             QStringLiteral("N0CALL>APRS,WIDE2-2::K0ABC    :Tarnby " TARNBY_VERSION));
    // ?APRSM: the message still waiting for K0ABC's ack goes out again at once.
    const QString n = ackKeyFor(st().settings().sequenceNumber).mid(3);
    send(QStringLiteral("K0ABC"), QStringLiteral("Still there?"));
    const QString message = QStringLiteral("N0CALL>APRS,WIDE2-2::K0ABC    :Still there?{") + n;
    QCOMPARE(direwolf.onAir(), message);
    clock.advanceSecs(3);
    inject(QStringLiteral("K0ABC>APRS,WIDE2-2::N0CALL   :?APRSM"));
    QCOMPARE(direwolf.onAir(), message);
    // None of it is a conversation line.
    QCOMPARE(st().conversations().unreadTotal(), 0);
    inject(QStringLiteral("K0ABC>APRS,WIDE2-2::N0CALL   :ack") + n);
    QTRY_COMPARE_WITH_TIMEOUT(st().messages().pendingCount(), 0, timeout);
}

void BeaconDirewolfTest::rejectEndsResends() {
    QSignalSpy outgoing(&st().messages(), &MessageDesk::outgoingChanged);
    const QString n = ackKeyFor(st().settings().sequenceNumber).mid(3);
    send(QStringLiteral("K0DEF"), QStringLiteral("Not wanted"));
    QCOMPARE(direwolf.onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::K0DEF    :Not wanted{") + n);
    inject(QStringLiteral("K0DEF>APRS,WIDE2-2::N0CALL   :rej") + n);
    QTRY_COMPARE_WITH_TIMEOUT(st().messages().pendingCount(), 0, timeout);
    QCOMPARE(outgoing.last().first().value<OutgoingMessage>().state,
             OutgoingMessage::State::Rejected);
    // No further copy: the resend timer finds nothing to send.
    clock.advanceSecs(Outbox::leastGapMs / 1000 + Outbox::extraGapSecs + 1);
    st().messages().outbox().serveDue();
    QCOMPARE(outgoing.last().first().value<OutgoingMessage>().tries, 1);
}

void BeaconDirewolfTest::conversationTakesItsOwnPath() {
    QCOMPARE(st().paths().set(QStringLiteral("K0GHI"), QStringLiteral("direct")), QString());
    QString n = ackKeyFor(st().settings().sequenceNumber).mid(3);
    send(QStringLiteral("K0GHI"), QStringLiteral("Next door"));
    QCOMPARE(direwolf.onAir(), QStringLiteral("N0CALL>APRS::K0GHI    :Next door{") + n);
    QCOMPARE(st().paths().set(QStringLiteral("K0GHI"), QStringLiteral("wide1-1")), QString());
    n = ackKeyFor(st().settings().sequenceNumber).mid(3);
    send(QStringLiteral("K0GHI"), QStringLiteral("One hop"));
    QCOMPARE(direwolf.onAir(), QStringLiteral("N0CALL>APRS,WIDE1-1::K0GHI    :One hop{") + n);
    // Kept across restarts.
    ConversationPaths again(st().folder(), st().statusBoard());
    again.load();
    QCOMPARE(again.choice(QStringLiteral("k0ghi")), QStringLiteral("WIDE1-1"));
    QVERIFY(!ConversationPaths::problem(QStringLiteral("WIDE1-1,TOOLONGCALL")).isEmpty());
    QVERIFY(!ConversationPaths::problem(QStringLiteral("A,B,C,D,E,F,G,H,I")).isEmpty());
}

QTEST_GUILESS_MAIN(BeaconDirewolfTest)
#include "tst_beacon_direwolf.moc"
