// The beacon, the heard-by watch, the answers to queries, rejects and replies, through a
// whole station on the stand-in APRS-IS server with a clock the test moves: the beacon
// line and its 30-minute schedule, nothing without a position, qAR recognised, a flood of
// queries answered once per window and never shown.
#include "aprs_is_stand_in.h"
#include "internet_station.h"

#include "messaging/aprs_text.h"
#include "station/station.h"
#include "station/text_lines.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

constexpr int timeout = 10000;
const QStringList beaconSettings{"POSITION=49.0583,-72.0292", "BEACON_COMMENT=Tarnby",
                                 "STATUS_TEXT=QRV 145.500", "POSITION_AMBIGUITY=0"};
const QByteArray beaconLine = "G4XYZ>APRS:=4903.50N/07201.75W-Tarnby\r\n";
const QByteArray statusLine = "G4XYZ>APRS:>QRV 145.500\r\n";

// A packet as the server relays it from another station.
QByteArray relayed(const QByteArray& packet) {
    const qsizetype colon = packet.indexOf(':');
    return packet.left(colon) + ",TCPIP*,qAC,T2TEST" + packet.mid(colon) + "\r\n";
}

// A station logged on to `server` with the beacon settings and `more`.
std::unique_ptr<InternetStation> loggedOn(AprsIsStandIn& server, const QStringList& more = {}) {
    auto home = std::make_unique<InternetStation>(QStringLiteral("G4XYZ"), server.port(), QString(),
                                                  false, more);
    [&] { QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).contains("\r\n"), timeout); }();
    return home;
}

} // namespace

class TestBeacon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void radioScheduleDecays();
    void beaconsEveryThirtyMinutesOnAprsIs();
    void noPositionNoBeaconNoPositionAnswer();
    void gatedCopyIsRecognised();
    void queryFloodIsAnsweredOncePerWindow();
    void rejectEndsResendsAndAReplyDelivers();
    void gpsdFixBeaconsAndAMoveGoesOutSoon();
};

void TestBeacon::radioScheduleDecays() {
    // Minutes after each beacon on the radio: soon after start, then every 30 minutes.
    const int radio[] = {1, 2, 4, 8, 16, 30, 30};
    for (int sent = 1; sent <= 7; ++sent) {
        QCOMPARE(Beacon::intervalAfter(LinkKind::AGW, sent).count(), radio[sent - 1]);
        QCOMPARE(Beacon::intervalAfter(LinkKind::Internet, sent).count(), 30);
    }
}

void TestBeacon::beaconsEveryThirtyMinutesOnAprsIs() {
    AprsIsStandIn server;
    auto home = loggedOn(server, beaconSettings);
    QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).contains(beaconLine + statusLine), timeout);
    Station& st = *home->station;
    QSignalSpy sent(&st.beacon(), &Beacon::beaconSent);
    home->clock.advanceSecs(29 * 60);
    st.beacon().sendDue();
    QCOMPARE(sent.count(), 0);
    home->clock.advanceSecs(60);
    st.beacon().sendDue();
    QCOMPARE(sent.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0).count(beaconLine), 2, timeout);

    // A new position goes out at once, with its ambiguity.
    Settings wanted = st.settings();
    wanted.POSITION = QStringLiteral("FN31pr");
    wanted.POSITION_AMBIGUITY = QStringLiteral("2");
    wanted.BEACON_SYMBOL = QStringLiteral("car");
    st.saveSettings(wanted);
    QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).contains("G4XYZ>APRS:=4143.  N/07242.  W>Tarnby"),
                             timeout);
}

void TestBeacon::noPositionNoBeaconNoPositionAnswer() {
    AprsIsStandIn server;
    auto home = loggedOn(server);
    QVERIFY(!home->station->beacon().isOn());
    server.sendTo(0, relayed("K0ABC>APRS::G4XYZ    :?APRSP"));
    server.sendTo(0, relayed("K0ABC>APRS::G4XYZ    :?VER"));
    QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).contains(":K0ABC    :Tarnby "), timeout);
    QVERIFY(!server.bytesFrom(0).contains(":="));
}

void TestBeacon::gatedCopyIsRecognised() {
    AprsIsStandIn server;
    auto home = loggedOn(server, beaconSettings);
    Station& st = *home->station;
    QSignalSpy changed(&st.heardWatch(), &HeardWatch::changed);
    // Our own line as the server sends it back (qAC: not gated) says nothing.
    server.sendTo(0, relayed("G4XYZ>APRS:=4903.50N/07201.75W-Tarnby"));
    server.sendTo(0, "G4XYZ>APRS,WIDE2-1,qAR,N0XYZ-10:=4903.50N/07201.75W-Tarnby\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, timeout);
    QCOMPARE(st.heardWatch().text(), QStringLiteral("Gated to APRS-IS by N0XYZ-10 just now"));
    QCOMPARE(st.status(), QStringLiteral("Gated to APRS-IS by N0XYZ-10 just now"));
    home->clock.advanceSecs(2 * 60 + 5);
    QCOMPARE(st.heardWatch().text(), QStringLiteral("Gated to APRS-IS by N0XYZ-10 2 min ago"));
}

void TestBeacon::queryFloodIsAnsweredOncePerWindow() {
    AprsIsStandIn server;
    auto home = loggedOn(server, beaconSettings);
    Station& st = *home->station;
    QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).contains(statusLine), timeout);
    QSignalSpy shown(&st.messages(), &MessageDesk::conversationMessage);
    QSignalSpy answered(&st.queryAnswers(), &QueryAnswers::answered);
    QByteArray flood;
    for (int i = 0; i < 1000; ++i)
        flood += relayed("K0ABC>APRS::G4XYZ    :?APRSP");
    flood += relayed("K0ABC>APRS,WIDE2-1::G4XYZ    :?PING?");
    flood += relayed("K0ABC>APRS::G4XYZ    :?aprss");
    server.sendTo(0, flood);
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 3, timeout);
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0).count(beaconLine), 2, timeout);
    QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).contains(
                                 "G4XYZ>APRS::K0ABC    :K0ABC>APRS,WIDE2-1,TCPIP*,qAC,T2TEST\r\n"),
                             timeout);
    QCOMPARE(server.bytesFrom(0).count(statusLine), 2);
    QCOMPARE(shown.count(), 0); // queries are never conversation lines
    QCOMPARE(st.conversations().unreadTotal(), 0);

    // After the window the same station is answered again; a numbered "?APRSP" is a
    // message like any other.
    home->clock.advanceSecs(std::chrono::seconds(QueryAnswers::window).count());
    server.sendTo(0, relayed("K0ABC>APRS::G4XYZ    :?APRSP"));
    server.sendTo(0, relayed("K0ABC>APRS::G4XYZ    :?APRSP{7"));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, timeout);
    QCOMPARE(answered.count(), 4);
}

void TestBeacon::rejectEndsResendsAndAReplyDelivers() {
    AprsIsStandIn server;
    auto home = loggedOn(server);
    Station& st = *home->station;
    QSignalSpy outgoing(&st.messages(), &MessageDesk::outgoingChanged);
    QSignalSpy notices(&st.statusBoard(), &StatusBoard::notice);
    const QString n = ackKeyFor(st.settings().sequenceNumber).mid(3);
    QCOMPARE(st.messages().sendComposed(QStringLiteral("K0ABC"), QStringLiteral("Take this")),
             QString());
    QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).contains(":K0ABC    :Take this{"), timeout);
    // A reject from another station, or of another number, changes nothing.
    server.sendTo(0, relayed(("K9XYZ>APRS::G4XYZ    :rej" + n).toLatin1()));
    server.sendTo(0, relayed("K0ABC>APRS::G4XYZ    :rej999"));
    server.sendTo(0, relayed(("K0ABC>APRS::G4XYZ    :rej" + n).toLatin1()));
    QTRY_COMPARE_WITH_TIMEOUT(st.messages().pendingCount(), 0, timeout);
    const auto rejected = outgoing.last().first().value<OutgoingMessage>();
    QCOMPARE(rejected.state, OutgoingMessage::State::Rejected);
    QCOMPARE(textlines::deliveryMark(rejected).english(), QStringLiteral("rejected"));
    QVERIFY(notices.contains(QVariantList{QStringLiteral("Rejected by K0ABC: Take this")}));
    // Sent again like a message not delivered (after the pacing of transmissions).
    home->clock.advanceSecs(3);
    QVERIFY(st.messages().sendAgain(rejected.id));
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0).count(":K0ABC    :Take this{"), 2, timeout);

    // A reply from the addressee without an ack delivers it.
    server.sendTo(0, relayed("K0ABC>APRS::G4XYZ    :Got it{AB"));
    QTRY_COMPARE_WITH_TIMEOUT(st.messages().pendingCount(), 0, timeout);
    QCOMPARE(outgoing.last().first().value<OutgoingMessage>().state,
             OutgoingMessage::State::Delivered);
}

QTEST_GUILESS_MAIN(TestBeacon)
#include "tst_beacon.moc"

void TestBeacon::gpsdFixBeaconsAndAMoveGoesOutSoon() {
    // No POSITION: the beacon waits for gpsd's first fix, then follows it.
    QTcpServer gpsd;
    QVERIFY(gpsd.listen(QHostAddress::LocalHost, 0));
    AprsIsStandIn server;
    auto home = loggedOn(server, {QStringLiteral("GPSD=127.0.0.1:%1").arg(gpsd.serverPort()),
                                  "BEACON_COMMENT=Tarnby"});
    Station& st = *home->station;
    QVERIFY(!st.beacon().isOn());
    QTRY_VERIFY_WITH_TIMEOUT(gpsd.hasPendingConnections(), timeout);
    QTcpSocket* peer = gpsd.nextPendingConnection();
    const auto fix = [peer](const char* lat, const char* lon) {
        peer->write(QByteArray(R"({"class":"TPV","mode":3,"lat":)") + lat + ",\"lon\":" + lon +
                    "}\n");
    };
    fix("49.0583", "-72.0292");
    QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).contains(beaconLine), timeout);

    // A hundred metres is no move; ten kilometres is, and goes out once the spacing after
    // the last beacon has passed, long before the 30 minutes of the schedule.
    QSignalSpy sent(&st.beacon(), &Beacon::beaconSent);
    fix("49.0592", "-72.0292");
    home->clock.advanceSecs(std::chrono::seconds(Beacon::movedSpacing).count());
    st.beacon().sendDue();
    QCOMPARE(sent.count(), 0);
    fix("49.15", "-72.0292");
    QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).contains("G4XYZ>APRS:=4909.00N/07201.75W-Tarnby"),
                             timeout);
    QCOMPARE(sent.count(), 1);
}
