// The console over real loopback sockets: greeting, logon, slots, broadcasts, bounds and
// the listener's failures.
#include "console/regional_time.h"
#include "console_fixture.h"

namespace {

// The reply to an empty line: once it has arrived, so has everything sent before it.
#define FENCE(client, reply)                                                                       \
    do {                                                                                           \
        (client).type("\r");                                                                       \
        EXPECT_RECEIVED(client, "\r" + QByteArray(reply) + commonEnd);                             \
    } while (false)
const QByteArray notLoggedOn =
    "\n\rNot Logged On\n\r>LOGON  - Logon usage: LOGON username password";

} // namespace

class TelnetServerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void greetingLogonAndStatus();
    void broadcastReachesLoggedOnSessionsOnly();
    void slotsAreNeverReused();
    void enabledFlag_data();
    void enabledFlag();
    void disablingStopsBroadcasts();
    void atMost32SessionsAtOnce();
    void noSlotPastTheLast();
    void listenerFailureKeepsTheProgramRunning_data();
    void listenerFailureKeepsTheProgramRunning();
    void clientThatStopsReadingIsClosed();
};

void TelnetServerTest::greetingLogonAndStatus() {
    ConsoleStation s;
    QVERIFY(s.console().isListening());
    ConsoleClient c(s.port());
    EXPECT_RECEIVED(c, greeting);
    QCOMPARE(s.statuses.last(), QStringLiteral("Telnet Connected: [127.0.0.1] ") +
                                    shortDateText(QDate(2026, 12, 13)) + QLatin1Char(' ') +
                                    timeOfDayText(QTime(1, 33, 16)));
    // A client's option negotiation is neither echoed nor taken into the line.
    c.type("\xff\xfd\x01\xff\xfb\x18logon sysmsg resetthiskeyfirst\r\n");
    EXPECT_RECEIVED(c, "logon sysmsg *****************\rLogged On" + commonEnd);
    c.type("?\r\n");
    EXPECT_RECEIVED(c, "?\r\n\r-Tarnby Help\n\r\n\r"
                       ">SEND   - Send Message Usage: SEND callsign message\n\r"
                       ">LOGON  - Logon Usage: LOGON username password\n\r"
                       ">TIME   - Current Time\n\r>Help   - This File\n\r"
                       ">Quit   - Ends Telnet Session" +
                           commonEnd);
    // No transport is chosen: the send is refused, and said so.
    c.type("SEND n0call hello there\r\n");
    EXPECT_RECEIVED(c, "SEND n0call hello there\r\n\rNot sent: no transport is chosen (COMMS_TYPE "
                       "NONE). Choose AGW, Internet or UI-View32 in Setup." +
                           commonEnd);
    for (const QString& status : s.statuses)
        QVERIFY2(!status.contains(QLatin1String("RESETTHISKEYFIRST"), Qt::CaseInsensitive),
                 qPrintable(status));
}

void TelnetServerTest::broadcastReachesLoggedOnSessionsOnly() {
    ConsoleStation s;
    ConsoleClient loggedOn(s.port()), connectedOnly(s.port()), quitter(s.port()), leaver(s.port());
    LOG_ON(loggedOn);
    EXPECT_RECEIVED(connectedOnly, greeting);
    LOG_ON(quitter);
    LOG_ON(leaver);

    quitter.type("QUIT\r\n");
    EXPECT_RECEIVED(quitter, "QUIT\r");
    QTRY_VERIFY_WITH_TIMEOUT(quitter.closed(), 10000);
    leaver.socket.disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(s.statuses.last(), QStringLiteral("Closed: [127.0.0.1]"), 10000);
    QCOMPARE(s.statuses.count(QStringLiteral("Closed: [127.0.0.1]")), 1); // not for QUIT

    s.station->displayMessage(QStringLiteral("G4ABC"), QStringLiteral("hi there"),
                              QStringLiteral("NOCALL"));
    EXPECT_RECEIVED(loggedOn, "\n\rG4ABC: hi there\n\r");
    FENCE(connectedOnly, notLoggedOn);
    QCOMPARE(quitter.received, QByteArray());
}

void TelnetServerTest::slotsAreNeverReused() {
    ConsoleStation s;
    auto first = std::make_unique<ConsoleClient>(s.port());
    ConsoleClient second(s.port()), third(s.port());
    LOG_ON(*first);
    LOG_ON(second);
    LOG_ON(third);
    QCOMPARE(s.console().lastTelnetSlot, qint16(3));
    first.reset();
    QTRY_COMPARE_WITH_TIMEOUT(s.console().openSessionCount(), 2, 10000);
    ConsoleClient fourth(s.port());
    LOG_ON(fourth);
    QCOMPARE(s.console().lastTelnetSlot, qint16(4));
    s.station->telnetBroadcast(QStringLiteral("\n\rline"));
    for (ConsoleClient* c : {&second, &third, &fourth})
        EXPECT_RECEIVED(*c, "\n\rline\n\r");
}

void TelnetServerTest::enabledFlag_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("listening");
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("False") << QByteArray("False") << true;
    QTest::newRow("FALSE") << QByteArray("FALSE") << true;
    QTest::newRow("false") << QByteArray("false") << false;
}

void TelnetServerTest::enabledFlag() {
    QFETCH(QByteArray, value);
    QFETCH(bool, listening);
    ConsoleStation s({"REMOTE_ENABLED=" + value});
    QCOMPARE(s.console().isListening(), listening);
}

void TelnetServerTest::disablingStopsBroadcasts() {
    ConsoleStation s;
    ConsoleClient c(s.port());
    LOG_ON(c);
    s.station->changeConfig(QStringLiteral("REMOTE_ENABLED="), QStringLiteral("false"), false);
    s.station->displayMessage(QStringLiteral("G4ABC"), QStringLiteral("unseen"),
                              QStringLiteral("NOCALL"));
    FENCE(c, ""); // the session itself stays open
    s.station->changeConfig(QStringLiteral("REMOTE_ENABLED="), QStringLiteral("true"), false);
    s.station->displayMessage(QStringLiteral("G4ABC"), QStringLiteral("seen"),
                              QStringLiteral("NOCALL"));
    EXPECT_RECEIVED(c, "\n\rG4ABC: seen\n\r");
}

void TelnetServerTest::atMost32SessionsAtOnce() {
    ConsoleStation s;
    std::vector<std::unique_ptr<ConsoleClient>> clients;
    for (int i = 0; i < TelnetServer::maxOpenSessions; ++i) {
        clients.push_back(std::make_unique<ConsoleClient>(s.port()));
        EXPECT_RECEIVED(*clients.back(), greeting);
    }
    ConsoleClient refused(s.port());
    EXPECT_RECEIVED(refused, "Too many sessions open, try again later\n\r");
    QTRY_VERIFY_WITH_TIMEOUT(refused.closed(), 10000);
    QCOMPARE(s.console().lastTelnetSlot, qint16(TelnetServer::maxOpenSessions));

    // A session closed by QUIT no longer counts.
    clients.front()->type("LOGON SYSMSG RESETTHISKEYFIRST\rQUIT\r");
    QTRY_VERIFY_WITH_TIMEOUT(clients.front()->closed(), 10000);
    ConsoleClient next(s.port());
    LOG_ON(next);
}

void TelnetServerTest::noSlotPastTheLast() {
    ConsoleStation s;
    s.console().lastTelnetSlot = TelnetServer::highestSlot - 1;
    ConsoleClient last(s.port());
    LOG_ON(last);
    QCOMPARE(s.console().lastTelnetSlot, TelnetServer::highestSlot);
    ConsoleClient refused(s.port());
    EXPECT_RECEIVED(refused, "No more sessions until the program restarts\n\r");
    QTRY_VERIFY_WITH_TIMEOUT(refused.closed(), 10000);
    // The open session goes on working.
    s.station->telnetBroadcast(QStringLiteral("\n\rstill here"));
    EXPECT_RECEIVED(last, "\n\rstill here\n\r");
}

void TelnetServerTest::listenerFailureKeepsTheProgramRunning_data() {
    QTest::addColumn<QByteArray>("port");
    QTest::addColumn<QString>("status");
    const QString notAPort =
        QStringLiteral("Telnet console off: REMOTE_PORT is not a port from 1 to 32767");
    QTest::newRow("letters") << QByteArray("telnet") << notAPort;
    QTest::newRow("zero") << QByteArray("0") << notAPort;
    QTest::newRow("negative") << QByteArray("-23") << notAPort;
    QTest::newRow("past 16 bits") << QByteArray("40000") << notAPort;
    QTest::newRow("in use") << QByteArray()
                            << QStringLiteral("Telnet console off: cannot listen on port ");
}

void TelnetServerTest::listenerFailureKeepsTheProgramRunning() {
    QFETCH(QByteArray, port);
    QFETCH(QString, status);
    QTcpServer holder;
    if (port.isEmpty()) {
        port = QByteArray::number(freeLowPort(holder));
        QVERIFY(port != "0");
        status += QString::fromLatin1(port);
    }
    ConsoleStation s({"REMOTE_ENABLED=true", "REMOTE_PORT=" + port}, std::nullopt);
    QVERIFY(!s.console().isListening());
    QVERIFY2(s.station->status().startsWith(status), qPrintable(s.station->status()));
    s.station->displayMessage(QStringLiteral("G4ABC"), QStringLiteral("hi"),
                              QStringLiteral("NOCALL"));
}

void TelnetServerTest::clientThatStopsReadingIsClosed() {
    ConsoleStation s;
    ConsoleClient c(s.port());
    LOG_ON(c);
    c.stopReading();
    const QString line(64 * 1024, QLatin1Char('x'));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int i = 0; i < 16 && s.console().openSessionCount() > 0; ++i)
                s.station->telnetBroadcast(line);
            return s.console().openSessionCount() == 0;
        }(),
        20000);
    QTRY_COMPARE_WITH_TIMEOUT(
        s.statuses.last(), QStringLiteral("Telnet Closed: [127.0.0.1] the client stopped reading"),
        10000);
}

QTEST_GUILESS_MAIN(TelnetServerTest)
#include "tst_telnet_server.moc"
