// The console over real loopback sockets: greeting, logon, slots, broadcasts, bounds and
// the listener's failures.
#include "console/logon_throttle.h"
#include "console/regional_time.h"
#include "console_fixture.h"
#include "recording_link.h"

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
    void freeSlotsAreReused();
    void enabledFlag_data();
    void enabledFlag();
    void disablingStopsBroadcasts();
    void fullTableReplacesTheOldestNotLoggedOn();
    void sessionWithoutLogonIsClosed();
    void failedLogonsSlowTheAddressDown();
    void waitDoublesUpToAMinute();
    void failedSendReachesTheConsole();
    void builtInPasswordKeepsTheConsoleLocal_data();
    void builtInPasswordKeepsTheConsoleLocal();
    void listenerFailureKeepsTheProgramRunning_data();
    void listenerFailureKeepsTheProgramRunning();
    void clientThatStopsReadingIsClosed();
    void everyCommandOfAPasteFarLargerThanTheReadBuffer();
};

void TelnetServerTest::greetingLogonAndStatus() {
    ConsoleStation s;
    QVERIFY(s.console().isListening());
    ConsoleClient c(s.port());
    EXPECT_RECEIVED(c, greeting);
    QCOMPARE(s.statuses.last(), QStringLiteral("Telnet Connected: [127.0.0.1] ") +
                                    shortDateText(QDate(2026, 12, 13)) + QLatin1Char(' ') +
                                    timeOfDayText(QTime(1, 33, 16)));
    // A client's option negotiation is answered (DO ECHO takes the offer, WILL TTYPE is
    // refused), neither echoed nor taken into the line.
    c.type("\xff\xfd\x01\xff\xfb\x18logon sysmsg resetthiskeyfirst\r\n");
    EXPECT_RECEIVED(c, "\xff\xfe\x18logon sysmsg *****************\rLogged On" + commonEnd);
    c.type("?\r\n");
    EXPECT_RECEIVED(c, "?\r\n\r-Tarnby Help\n\r\n\r"
                       ">SEND   - Send Message Usage: SEND callsign message\n\r"
                       ">BULLETIN - Send Bulletin Usage: BULLETIN id text\n\r"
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

    s.station->messages().displayMessage(QStringLiteral("G4ABC"), QStringLiteral("hi there"),
                              QStringLiteral("NOCALL"));
    EXPECT_RECEIVED(loggedOn, "\n\rG4ABC: hi there\n\r");
    FENCE(connectedOnly, notLoggedOn);
    QCOMPARE(quitter.received, QByteArray());
}

void TelnetServerTest::freeSlotsAreReused() {
    ConsoleStation s;
    auto first = std::make_unique<ConsoleClient>(s.port());
    ConsoleClient second(s.port()), third(s.port());
    LOG_ON(*first);
    LOG_ON(second);
    LOG_ON(third);
    QCOMPARE(s.console().slotsInUse(), QList<qint16>({1, 2, 3}));
    first.reset();
    QTRY_COMPARE_WITH_TIMEOUT(s.console().slotsInUse(), QList<qint16>({2, 3}), 10000);
    ConsoleClient fourth(s.port());
    LOG_ON(fourth);
    QCOMPARE(s.console().slotsInUse(), QList<qint16>({1, 2, 3}));
    s.station->telnetBroadcast(QStringLiteral("\n\rline"));
    for (ConsoleClient* c : {&second, &third, &fourth})
        EXPECT_RECEIVED(*c, "\n\rline\n\r");
    // Connections one after the other never run out of numbers.
    for (int i = 0; i < 40; ++i) {
        ConsoleClient passing(s.port());
        EXPECT_RECEIVED(passing, greeting);
    }
    QVERIFY(s.console().lastTelnetSlot <= 4 + 40);
    ConsoleClient last(s.port());
    LOG_ON(last);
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
    s.station->messages().displayMessage(QStringLiteral("G4ABC"), QStringLiteral("unseen"),
                              QStringLiteral("NOCALL"));
    FENCE(c, ""); // the session itself stays open
    s.station->changeConfig(QStringLiteral("REMOTE_ENABLED="), QStringLiteral("true"), false);
    s.station->messages().displayMessage(QStringLiteral("G4ABC"), QStringLiteral("seen"),
                              QStringLiteral("NOCALL"));
    EXPECT_RECEIVED(c, "\n\rG4ABC: seen\n\r");
}

void TelnetServerTest::fullTableReplacesTheOldestNotLoggedOn() {
    ConsoleStation s;
    std::vector<std::unique_ptr<ConsoleClient>> clients;
    for (int i = 0; i < TelnetServer::maxOpenSessions; ++i) {
        clients.push_back(std::make_unique<ConsoleClient>(s.port()));
        if (i < 2) {
            LOG_ON(*clients.back());
        } else {
            EXPECT_RECEIVED(*clients.back(), greeting);
        }
    }
    // The owner gets in: the oldest session that has not logged on (the third) makes room.
    ConsoleClient owner(s.port());
    LOG_ON(owner);
    EXPECT_RECEIVED(*clients[2],
                    "\n\rClosed to make room for a new connection: all sessions are in use\n\r");
    QTRY_VERIFY_WITH_TIMEOUT(clients[2]->closed(), 10000);
    QVERIFY(!clients[3]->closed());
    QVERIFY(s.statuses.contains(
        QStringLiteral("Telnet Closed: [127.0.0.1] had not logged on; replaced by [127.0.0.1]")));

    // Once every session has logged on, a further client is told and closed.
    for (std::size_t i = 3; i < clients.size(); ++i) {
        clients[i]->type("LOGON SYSMSG RESETTHISKEYFIRST\r");
        EXPECT_RECEIVED(*clients[i], "LOGON SYSMSG *****************\rLogged On" + commonEnd);
    }
    ConsoleClient refused(s.port());
    EXPECT_RECEIVED(refused, "Too many sessions open, try again later\n\r");
    QTRY_VERIFY_WITH_TIMEOUT(refused.closed(), 10000);

    // A session closed by QUIT no longer counts.
    clients.front()->type("QUIT\r");
    QTRY_VERIFY_WITH_TIMEOUT(clients.front()->closed(), 10000);
    ConsoleClient next(s.port());
    LOG_ON(next);
}

void TelnetServerTest::sessionWithoutLogonIsClosed() {
    ConsoleStation s;
    s.console().setLogonTimeout(std::chrono::milliseconds(300));
    ConsoleClient idle(s.port()), owner(s.port());
    LOG_ON(owner);
    EXPECT_RECEIVED(idle, greeting);
    QTRY_VERIFY_WITH_TIMEOUT(idle.closed(), 10000);
    QCOMPARE(idle.take(), QByteArray("\n\rNo logon within 0.3 s: closing\n\r"));
    QTRY_VERIFY_WITH_TIMEOUT(
        s.statuses.contains(QStringLiteral("Telnet Closed: [127.0.0.1] no logon within 0.3 s")),
        10000);
    // The session that logged on in time stays.
    owner.type("\r");
    EXPECT_RECEIVED(owner, "\r" + commonEnd);
    QVERIFY(!owner.closed());
}

void TelnetServerTest::failedLogonsSlowTheAddressDown() {
    ConsoleStation s;
    ConsoleClient guesser(s.port()), sameAddress(s.port());
    EXPECT_RECEIVED(guesser, greeting);
    EXPECT_RECEIVED(sameAddress, greeting);
    const QByteArray failed = "LOGON SYSMSG ****\rLogon Failed" + commonEnd;

    // Two guesses in one piece: the second is taken only after the first's wait (1 s).
    guesser.type("LOGON SYSMSG abcd\rLOGON SYSMSG efgh\r");
    EXPECT_RECEIVED(guesser, failed);
    QElapsedTimer sinceFailure;
    sinceFailure.start();
    QVERIFY2(s.statuses.last().startsWith(QStringLiteral("Telnet Logon Failed: [127.0.0.1] 1 ")),
             qPrintable(s.statuses.last()));
    // Another connection from the same address waits as well.
    sameAddress.type("LOGON SYSMSG RESETTHISKEYFIRST\r");
    EXPECT_RECEIVED(sameAddress, "LOGON SYSMSG *****************\rLogged On" + commonEnd);
    QVERIFY2(sinceFailure.elapsed() >= 900, qPrintable(QString::number(sinceFailure.elapsed())));
    EXPECT_RECEIVED(guesser, failed);
    QVERIFY(sinceFailure.elapsed() >= 900);
}

void TelnetServerTest::waitDoublesUpToAMinute() {
    LogonThrottle throttle;
    QList<qint64> waits;
    for (int i = 0; i < 8; ++i)
        waits << throttle.failed(QStringLiteral("192.0.2.7")).count();
    QCOMPARE(waits, QList<qint64>({1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}));
    QVERIFY(throttle.remainingWait(QStringLiteral("192.0.2.7")).count() > 50000);
    QCOMPARE(throttle.remainingWait(QStringLiteral("192.0.2.8")).count(), 0); // per address
    throttle.succeeded(QStringLiteral("192.0.2.7"));
    QCOMPARE(throttle.remainingWait(QStringLiteral("192.0.2.7")).count(), 0);
    QCOMPARE(throttle.failed(QStringLiteral("192.0.2.7")).count(), 1000);
}

void TelnetServerTest::failedSendReachesTheConsole() {
    ConsoleStation s({"REMOTE_ENABLED=true", "COMMS_TYPE=AGW", "HOME_CALLSIGN=G4ABC"}, quint16(0),
                     RecordingLink::installIn);
    RecordingLink* link = RecordingLink::of(*s.station);
    QVERIFY(link);
    link->connected = false;
    ConsoleClient c(s.port());
    LOG_ON(c);
    c.type("SEND k0call hello\r");
    const QString notice =
        QStringLiteral("Not connected: the message to K0CALL leaves when the link is back");
    EXPECT_RECEIVED(c, "SEND k0call hello\r\n\r" + notice.toLatin1() + "\n\r\n\rG4ABC: hello\n\r" +
                           commonEnd);
    QVERIFY(s.statuses.contains(notice));
    QVERIFY(link->refused.isEmpty()); // it waits for the link instead of failing on it
    QCOMPARE(s.station->messages().outbox().pendingMessages().pendingCount(), qint16(1));
}

void TelnetServerTest::builtInPasswordKeepsTheConsoleLocal_data() {
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("loopbackOnly");
    QTest::newRow("built-in (default)") << QByteArray() << true;
    QTest::newRow("built-in, lower case") << QByteArray("resetthiskeyfirst") << true;
    QTest::newRow("changed") << QByteArray("Tr0mb0ne") << false;
}

void TelnetServerTest::builtInPasswordKeepsTheConsoleLocal() {
    QFETCH(QByteArray, password);
    QFETCH(bool, loopbackOnly);
    QByteArrayList ini{"REMOTE_ENABLED=true"};
    if (!password.isEmpty())
        ini << "ACTUAL_PASSWORD=" + password;
    ConsoleStation s(ini);
    QVERIFY(s.console().isListening());
    QCOMPARE(s.console().serverAddress() == QHostAddress(QHostAddress::LocalHost), loopbackOnly);
    const bool told = s.statuses.contains(QStringLiteral(
        "Telnet console: this computer only (127.0.0.1) while ACTUAL_PASSWORD is the built-in "
        "password; change it in Setup to reach the console from other computers"));
    QCOMPARE(told, loopbackOnly);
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
    s.station->messages().displayMessage(QStringLiteral("G4ABC"), QStringLiteral("hi"),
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

// A paste of commands far larger than what the console reads at once: every one is
// answered, in order, and the session stays open.
void TelnetServerTest::everyCommandOfAPasteFarLargerThanTheReadBuffer() {
    ConsoleStation s;
    ConsoleClient c(s.port());
    LOG_ON(c);
    constexpr int commands = 2000; // 130 KB of typing
    const QByteArray command = "TIME" + QByteArray(60, ' ') + "\r";
    c.type(command.repeated(commands));
    const QByteArray answer = "Time: 01:33:16";
    QTRY_COMPARE_WITH_TIMEOUT(c.received.count(answer), commands, 30000);
    QVERIFY(!c.closed());
    QCOMPARE(s.console().openSessionCount(), 1);
}

QTEST_GUILESS_MAIN(TelnetServerTest)
#include "tst_telnet_server.moc"
