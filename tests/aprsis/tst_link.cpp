// The APRS-IS link on a real loopback connection to a stand-in server: log-on and
// filter bytes, what it does with the server's lines, the auto-ack on the wire, sending,
// and losing the server and finding it again.
#include "aprs_is_stand_in.h"
#include "link_recorder.h"

#include "base/settings.h"
#include "messaging/aprs_text.h"
#include "transport/aprsis/aprs_is_link.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

constexpr int timeout = 10000;
// settingsFor leaves NET_VALIDATION_CODE at its default, which these tests expect on the wire as
// "pass -1".
const QByteArray logonBytes = "user N0CALL pass -1 vers Tarnby 100\r\n";

Settings settingsFor(quint16 port, const QString& filter = QString()) {
    Settings settings;
    settings.resetToDefaults();
    settings.HOME_CALLSIGN = QStringLiteral("N0CALL");
    settings.COMMS_TYPE = QStringLiteral("Internet");
    settings.NET_HOST = QStringLiteral("127.0.0.1");
    settings.NET_PORT = QString::number(port);
    settings.NET_FILTER = filter;
    return settings;
}

// A port on which nothing listens.
quint16 closedPort() {
    // Port 0 lets the system choose a free port; the probe closes when it goes out of scope at
    // return, so the number is expected to have no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestAprsIsLink : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logsOnAndSendsFilter_data();
    void logsOnAndSendsFilter();
    void handlesServerLines();
    void readsEveryLineOfABurstThroughItsCap();
    void warnsWhenUnverified();
    void sendsOneLinePerPayload();
    void reconnectsAfterServerCloses();
    void waitsLongerAfterEachFailedTry();
    void silentServerCountsAsLost();
    void refusesBadPort_data();
    void refusesBadPort();
    void refusesBadCallsign_data();
    void refusesBadCallsign();
    void noLineOver512Bytes();
    void neutralisesHostileLines();
    void survivesBeingDeletedWhileItEmits();
};

void TestAprsIsLink::logsOnAndSendsFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("no filter") << "" << logonBytes;
    QTest::newRow("bare filter") << "r/52/0/50" << logonBytes + "#filter r/52/0/50\r\n";
    QTest::newRow("# filter line") << "#filter m/25" << logonBytes + "#filter m/25\r\n";
    // Typing the word "filter" gets it turned into "#filter" rather than doubled.
    QTest::newRow("keyword typed") << "filter m/50" << logonBytes + "#filter m/50\r\n";
}

void TestAprsIsLink::logsOnAndSendsFilter() {
    QFETCH(QString, filter);
    QFETCH(QByteArray, sent);
    AprsIsStandIn server;
    const Settings settings = settingsFor(server.port(), filter);
    AprsIsLink link(settings);
    LinkRecorder recorder(link);
    link.start();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lastStatus,
                              "APRS Server: logresp N0CALL verified, server STANDIN", timeout);
    QVERIFY(link.isConnected());
    // The first event recorded after start is expected to be the link coming up.
    QCOMPARE(recorder.events.first(), "up");
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0), sent, timeout);
}

void TestAprsIsLink::handlesServerLines() {
    AprsIsStandIn server;
    const Settings settings = settingsFor(server.port());
    AprsIsLink link(settings);
    LinkRecorder recorder(link);
    link.start();
    // Waiting for the logresp status first ensures the log-on exchange is over before test traffic
    // is sent.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.lastStatus.startsWith("APRS Server: logresp"), timeout);

    // Half a line in one read, the rest in the next: the link must have read the first
    // half on its own before the second is sent.
    auto* socket = link.findChild<QTcpSocket*>();
    QVERIFY(socket);
    QSignalSpy reads(socket, &QTcpSocket::readyRead);
    const qsizetype before = recorder.events.size();
    server.sendTo(0, "K0CALL>APRS,TCPIP*,qAC,T2TEST::N0CALL   :Hel");
    // The spy proves the first half reached the link; the empty since() that follows shows a
    // partial line produces no event.
    QVERIFY(reads.wait(timeout));
    QCOMPARE(recorder.since(before), QStringList());
    server.sendTo(0, "lo{12\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(recorder.since(before),
                              QStringList({"heard K0CALL", "show K0CALL|Hello|N0CALL"}), timeout);

    const qsizetype next = recorder.events.size();
    // The expectations below show that "#" lines are ignored even if they look like packets, an
    // LF-only line works, and the 600-byte line after the CR is dropped without an event; an
    // N0CALL-5 message is shown but not acked, and a message to K0CALL is heard only.
    server.sendTo(0, "# aprsc 2.1.4-g408ed49 stand-in 127.0.0.1:14580\r\n"
                     "# K0CALL>APRS::N0CALL   :not a packet{1\r\n"
                     "K1ABC>APRS,qAC,T2::N0CALL   :you are verified now\n"
                     "K0CALL>APRS,TCPIP*,qAC,T2TEST::N0CALL   :ack012}AB\r" +
                         QByteArray(600, 'x') +
                         "\r\n"
                         "K2DEF>APRS,qAR,W1X::N0CALL-5 :to my handheld{7\r\n"
                         "W1AW>APRS,TCPIP*,qAC,T2::K0CALL   :not for us{8\r\n"
                         "K3GHI>APRS,TCPIP*,qAC,T2::N0CALL   :line\x01"
                         "two{AB}C\r\n");
    // "{AB}C" splits into message id AB, acked as "ackAB}C", and a reply-ack C, reported as an ack
    // event; the \x01 byte is shown as U+FFFD.
    const QStringList expected{"heard K1ABC", "show K1ABC|you are verified now|N0CALL",
                               "heard K0CALL", "ack K0CALL|ack012", "heard K2DEF",
                               "show K2DEF|to my handheld|N0CALL", "heard W1AW", "heard K3GHI",
                               "show K3GHI|line\uFFFDtwo|N0CALL",
                               // its reply-ack "}C" acks our message C
                               "ack K3GHI|ackC"};
    QTRY_COMPARE_WITH_TIMEOUT(recorder.since(next), expected, timeout);
    // Only the messages to the exact home call with an id were acknowledged, in CR LF lines.
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0),
                              logonBytes + "N0CALL>APRS::K0CALL   :ack12\r\n"
                                           "N0CALL>APRS::K3GHI    :ackAB}C\r\n",
                              timeout);
}

// A server that writes far more than the link's read buffer holds: TCP holds the server
// back while the link works through its lines, and not one is lost or cut.
void TestAprsIsLink::readsEveryLineOfABurstThroughItsCap() {
    AprsIsStandIn server;
    const Settings settings = settingsFor(server.port());
    AprsIsLink link(settings);
    LinkRecorder recorder(link);
    link.start();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.lastStatus.startsWith("APRS Server: logresp"), timeout);
    auto* socket = link.findChild<QTcpSocket*>();
    QVERIFY(socket);
    // A positive readBufferSize means the socket buffer is bounded, which is what the burst has to
    // get past.
    QVERIFY(socket->readBufferSize() > 0);

    constexpr int lines = 40000; // about 2.5 MB, many times the read buffer
    QByteArray burst;
    QStringList expected;
    QByteArray acks = logonBytes;
    for (int n = 1; n <= lines; ++n) {
        const QByteArray from = "K" + QByteArray::number(n);
        // Every 1000th line is a message with id n/1000, so 40 messages among 40000 lines and 40
        // acks are expected.
        if (n % 1000 == 0) {
            burst += from + ">APRS,TCPIP*,qAC,T2TEST::N0CALL   :burst " + QByteArray::number(n) +
                     "{" + QByteArray::number(n / 1000) + "\r\n";
            expected << "heard " + from
                     << "show " + from + "|burst " + QString::number(n) + "|N0CALL";
            // The addressee is padded to nine characters, e.g. "K1000" becomes "K1000    ".
            acks += "N0CALL>APRS::" + from.leftJustified(9, ' ') + ":ack" +
                    QByteArray::number(n / 1000) + "\r\n";
        } else {
            // Position reports only produce a "heard" event.
            burst += from + ">APDR15,TCPIP*,qAC,T2TEST:=5212.34N/01023.45E-PHG2360 position " +
                     QByteArray::number(n) + "\r\n";
            expected << "heard " + from;
        }
    }
    const qsizetype before = recorder.events.size();
    server.sendTo(0, burst);
    // The event count is awaited first, with a long 60 s limit for the 2.5 MB, and then the exact
    // contents are compared.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.events.size() - before, expected.size(), 60000);
    QCOMPARE(recorder.since(before), expected);
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0), acks, timeout);
}

void TestAprsIsLink::warnsWhenUnverified() {
    AprsIsStandIn server;
    server.verifyLogons = false;
    const Settings settings = settingsFor(server.port());
    AprsIsLink link(settings);
    LinkRecorder recorder(link);
    link.start();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.lastStatus.startsWith("APRS Server: logresp"), timeout);
    QCOMPARE(
        recorder.lastStatus,
        "APRS Server: logresp N0CALL unverified, server STANDIN. Messages you send will "
        "not be relayed: set the validation code for your call sign (NET_VALIDATION_CODE) in the "
        "settings.");
}

void TestAprsIsLink::sendsOneLinePerPayload() {
    AprsIsStandIn server;
    const Settings settings = settingsFor(server.port());
    AprsIsLink link(settings);
    LinkRecorder recorder(link);

    // Before start() there is no connection, so the send is refused and exactly one status
    // explains it.
    QVERIFY(!link.sendPayload(messageText("K0CALL", "too early", 1)));
    QCOMPARE(recorder.events,
             QStringList("status Not connected to APRS Server: the message waits for the link "
                         "to come back"));

    link.start();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.lastStatus.startsWith("APRS Server: logresp"), timeout);
    // The CR LF inside the text is expected to go out as two spaces, so the forged second packet
    // stays inside one line; id 2 appears as "002".
    QVERIFY(link.sendPayload(messageText("K0CALL", "one\r\nK0CALL>APRS::N0CALL   :forged", 2)));
    QTRY_COMPARE_WITH_TIMEOUT(
        server.bytesFrom(0),
        logonBytes + "N0CALL>APRS::K0CALL   :one  K0CALL>APRS::N0CALL   :forged{002\r\n", timeout);
}

void TestAprsIsLink::reconnectsAfterServerCloses() {
    AprsIsStandIn server;
    const Settings settings = settingsFor(server.port(), QStringLiteral("m/50"));
    const QByteArray opening = logonBytes + "#filter m/50\r\n";
    AprsIsLink link(settings);
    // A 100 ms first wait instead of the usual 5 s keeps the test short.
    link.setFirstReconnectDelay(100ms);
    LinkRecorder recorder(link);
    link.start();
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0), opening, timeout);

    const qsizetype before = recorder.events.size();
    server.closeAll();
    QTRY_VERIFY_WITH_TIMEOUT(server.clientCount() == 2, timeout);
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(1), opening, timeout);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.lastStatus.startsWith("APRS Server: logresp"), timeout);
    QCOMPARE(
        recorder.since(before).mid(0, 3),
        QStringList({"down", "status APRS Server Connection Lost; trying again in 100 ms", "up"}));

    // A send after the reconnect goes over the new connection, not the closed one.
    QVERIFY(link.sendPayload(":K0CALL   :back{3"));
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(1), opening + "N0CALL>APRS::K0CALL   :back{3\r\n",
                              timeout);
}

void TestAprsIsLink::waitsLongerAfterEachFailedTry() {
    const quint16 port = closedPort();
    const Settings settings = settingsFor(port);
    // Two links on the same closed port: "quick" shows the waits doubling from 50 ms, and "usual"
    // shows the default first wait.
    AprsIsLink quick(settings);
    quick.setFirstReconnectDelay(50ms);
    LinkRecorder tries(quick);
    AprsIsLink usual(settings);
    LinkRecorder firstTry(usual);
    quick.start();
    usual.start();

    // Nothing listens there: refused, not lost.
    const QString lost = QStringLiteral("status APRS Server Connection refused by 127.0.0.1:%1; "
                                        "trying again in ")
                             .arg(port);
    // Eight events are four failed tries, each a "down" followed by its status: 50, 100, 200 and
    // 400 ms.
    QTRY_VERIFY_WITH_TIMEOUT(tries.events.size() >= 8, timeout);
    QCOMPARE(tries.events.mid(0, 8),
             QStringList({"down", lost + "50 ms", "down", lost + "100 ms", "down", lost + "200 ms",
                          "down", lost + "400 ms"}));
    // The default first wait is 5 s, the same as the first value in the backoff test.
    QTRY_COMPARE_WITH_TIMEOUT(firstTry.events, QStringList({"down", lost + "5 s"}), timeout);
    QVERIFY(!usual.isConnected());
}

void TestAprsIsLink::silentServerCountsAsLost() {
    // The stand-in says nothing after its log-on reply, like a server behind a dead route.
    AprsIsStandIn server;
    const Settings settings = settingsFor(server.port());
    AprsIsLink link(settings);
    // After 300 ms with nothing received the link treats the server as lost and tries again after
    // 100 ms, which shows up as a second client.
    link.setSilenceLimit(300ms);
    link.setFirstReconnectDelay(100ms);
    LinkRecorder recorder(link);
    link.start();
    QTRY_VERIFY_WITH_TIMEOUT(server.clientCount() == 2, timeout);
    QVERIFY(recorder.events.contains(
        "status APRS Server Connection Lost: nothing received for 300 ms; trying again in 100 ms"));
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(1), logonBytes, timeout);
}

void TestAprsIsLink::refusesBadPort_data() {
    QTest::addColumn<QString>("port");
    QTest::newRow("not a number") << "telnet";
    QTest::newRow("zero") << "0";
    // 0 and 65536 fall just outside 1 to 65535; the text and negative rows do not parse as a valid
    // port.
    QTest::newRow("too big") << "65536";
    QTest::newRow("negative") << "-23";
}

void TestAprsIsLink::refusesBadPort() {
    QFETCH(QString, port);
    Settings settings = settingsFor(0);
    settings.NET_PORT = port;
    AprsIsLink link(settings);
    LinkRecorder recorder(link);
    link.start();
    // A bad port is reported at start() as exactly "down" plus one status, and the socket never
    // leaves UnconnectedState.
    QCOMPARE(recorder.events,
             QStringList(
                 {"down", "status APRS Server port \"" + port +
                              "\" is not a number from 1 to 65535: correct it in the settings"}));
    QCOMPARE(link.findChild<QTcpSocket*>()->state(), QAbstractSocket::UnconnectedState);
}

void TestAprsIsLink::refusesBadCallsign_data() {
    QTest::addColumn<QString>("call");
    // Each call sign would break the log-on line or fail the call-sign rules: blanks would add
    // fields, and a CR LF would inject a filter line.
    QTest::newRow("fields added") << "G4 XYZ pass 12345";
    QTest::newRow("trailing blank") << "G4XYZ ";
    QTest::newRow("lower case") << "g4xyz";
    QTest::newRow("empty") << "";
    QTest::newRow("10 characters") << "G4XYZ-1234";
    QTest::newRow("3-character SSID") << "G4XYZ-ABC";
    QTest::newRow("colon") << "G4XYZ:";
    QTest::newRow("line end") << "G4XYZ\r\n#filter";
}

void TestAprsIsLink::refusesBadCallsign() {
    QFETCH(QString, call);
    AprsIsStandIn server;
    Settings settings = settingsFor(server.port());
    settings.HOME_CALLSIGN = call;
    AprsIsLink link(settings);
    LinkRecorder recorder(link);
    link.start();
    // Exactly two events, "down" then one status, with the reason between the fixed start and end
    // of the message.
    QCOMPARE(recorder.events.size(), 2);
    QCOMPARE(recorder.events.first(), "down");
    QVERIFY2(recorder.lastStatus.startsWith("APRS Server not connected: HOME_CALLSIGN: ") &&
                 recorder.lastStatus.endsWith("; correct it in the settings"),
             qPrintable(recorder.lastStatus));
    QCOMPARE(link.findChild<QTcpSocket*>()->state(), QAbstractSocket::UnconnectedState);
    // With a refused call sign, sends are refused too.
    QVERIFY(!link.sendPayload(messageText("K0CALL", "hello", 1)));
}

void TestAprsIsLink::noLineOver512Bytes() {
    AprsIsStandIn server;
    const Settings settings = settingsFor(server.port());
    AprsIsLink link(settings);
    LinkRecorder recorder(link);
    link.start();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.lastStatus.startsWith("APRS Server: logresp"), timeout);
    // "N0CALL>APRS:", the payload and CR LF: 512 bytes go, 513 do not.
    const QString fits(512 - 12 - 2, QLatin1Char('a'));
    // One more byte makes 513, which is refused with a status naming that length.
    QVERIFY(!link.sendPayload(fits + QLatin1Char('b')));
    QCOMPARE(recorder.lastStatus, "Not sent to the APRS Server: a line of 513 bytes is longer "
                                  "than the 512 bytes a server takes");
    QVERIFY(link.sendPayload(fits));
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0),
                              logonBytes + "N0CALL>APRS:" + fits.toLatin1() + "\r\n", timeout);
}

// Lines built to drive a terminal, to smuggle bytes into our acks, or to pose as a sender
// that is no call sign: the user sees the text with its control characters replaced, and
// only a checked number is ever acked.
void TestAprsIsLink::neutralisesHostileLines() {
    AprsIsStandIn server;
    const Settings settings = settingsFor(server.port());
    AprsIsLink link(settings);
    LinkRecorder recorder(link);
    link.start();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.lastStatus.startsWith("APRS Server: logresp"), timeout);
    const qsizetype before = recorder.events.size();
    // The hostile lines are terminal escapes in the text, an escape inside the source call, a
    // 200-character source, a NUL after an id, a reply-ack with non-ASCII bytes, a 100-digit ack
    // number, an empty id, and finally a normal message.
    server.sendTo(0,
                  "K0CALL>APRS::N0CALL   :\x1b[2J\x1b]0;owned\x07hi{1\r\n"
                  "K0\x1b[31mCALL>APRS::N0CALL   :from a forged call{2\r\n" +
                      QByteArray(200, 'K') + ">APRS::N0CALL   :from a long call{3\r\n" +
                      QByteArrayLiteral("K1ABC>APRS::N0CALL   :x{12\x00\x1b[31mZ\r\n"
                                        "K2ABC>APRS::N0CALL   :y{11}\xc3\xbf\xc3\xbe\x00;;\r\n") +
                      "K3ABC>APRS::N0CALL   :ack" + QByteArray(100, '7') +
                      "\r\n"
                      "K4ABC>APRS::N0CALL   :hi{\r\n"
                      "K5ABC>APRS::N0CALL   :fine{5\r\n");
    // Neither the forged call nor the 200-character call gives any event; ESC and BEL show as
    // U+FFFD; the 100-digit ack yields only "heard"; an empty id after "{" still shows "hi".
    const QStringList expected{"heard K0CALL",
                               QStringLiteral("show K0CALL|\uFFFD[2J\uFFFD]0;owned\uFFFDhi|N0CALL"),
                               "heard K1ABC",
                               "show K1ABC|x|N0CALL",
                               "heard K2ABC",
                               "show K2ABC|y|N0CALL",
                               "heard K3ABC",
                               "heard K4ABC",
                               "show K4ABC|hi|N0CALL",
                               "heard K5ABC",
                               "show K5ABC|fine|N0CALL"};
    QTRY_COMPARE_WITH_TIMEOUT(recorder.since(before), expected, timeout);
    // Only K0CALL id 1 and K5ABC id 5 are acked; K1ABC's id with a NUL and K2ABC's id with
    // trailing bytes get no ack.
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0),
                              logonBytes + "N0CALL>APRS::K0CALL   :ack1\r\n"
                                           "N0CALL>APRS::K5ABC    :ack5\r\n",
                              timeout);
}

// The station may delete the link from inside one of its signals (a change of settings
// replaces it): the link must not touch itself afterwards, even with more lines read.
void TestAprsIsLink::survivesBeingDeletedWhileItEmits() {
    AprsIsStandIn server;
    const Settings settings = settingsFor(server.port());
    // The link is created on the heap because the slot deletes it; the QPointer becomes null at
    // deletion, which the test waits for.
    auto* link = new AprsIsLink(settings);
    QPointer<AprsIsLink> alive(link);
    QStringList heard;
    // The slot deletes the link on the first station heard, while the link is still handling the
    // two lines it has read.
    QObject::connect(link, &Link::stationHeard, [&](const QString& call) {
        heard << call;
        delete link;
    });
    link->start();
    QTRY_VERIFY_WITH_TIMEOUT(server.clientCount() == 1 && server.connectedClients() == 1, timeout);
    QTRY_VERIFY_WITH_TIMEOUT(link->isConnected(), timeout);
    server.sendTo(0, "K0CALL>APRS::N0CALL   :one{1\r\nK1ABC>APRS::N0CALL   :two{2\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(!alive, timeout);
    // Only the first line was handled; the second, already received, produced no signal.
    QCOMPARE(heard, QStringList{"K0CALL"});
    // Nothing was acked by a link that was gone.
    QTest::qWait(100);
    QCOMPARE(server.bytesFrom(0), logonBytes);
}

QTEST_GUILESS_MAIN(TestAprsIsLink)
#include "tst_link.moc"
