// The console over real loopback sockets: greeting, logon, slots, broadcasts, bounds and
// the listener's failures.
#include "base/settings.h"
#include "console/regional_time.h"
#include "console_fixture.h"
#include "recording_link.h"
#include "station/logon_throttle.h"

namespace {

// The reply to an empty line: once it has arrived, so has everything sent before it.
#define FENCE(client, reply)                                                                       \
    do {                                                                                           \
        (client).type("\r");                                                                       \
        EXPECT_RECEIVED(client, "\r" + QByteArray(reply) + commonEnd);                             \
    } while (false)
const QByteArray notLoggedOn =
    "\n\rNot Logged On\n\r>LOGON  - Logon usage: LOGON username password";

// A station in a folder of its own with its console enabled, for a console made by the
// test itself.
struct PlainStation {
    TempFolder dir;
    bool written = (dir.write(QStringLiteral("tarnby.ini"), "REMOTE_ENABLED=true\r\n"), true);
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(1, 33, 16))};
    Station station{dir.folder(), &clock};
    bool loaded = (station.Form_Load(), true);
};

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
    void fullConsoleRefusesUnlessASessionIsOld();
    void sourceHasOnlyAFewSessionsWithoutLogon();
    void sessionWithoutLogonIsClosed();
    void failedLogonsSlowTheAddressDown();
    void sharedThrottleHoldsTheAnswersOfFailures();
    void failedSendReachesTheConsole();
    void sendToABulletinAddresseeSendsABulletin();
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
    c.type("\xff\xfd\x01\xff\xfb\x18logon sysmsg RESETTHISKEYFIRST\r\n");
    EXPECT_RECEIVED(c, "\xff\xfe\x18logon sysmsg *****************\r" + loggedOnAnswer + commonEnd);
    c.type("?\r\n");
    EXPECT_RECEIVED(
        c, "?\r\n\r-Tarnby Help\n\r\n\r"
           ">SEND   - Send Message Usage: SEND callsign message\n\r"
           "         SEND BLN3 text (BLN0-BLN9, BLNA-BLNZ, BLN1WX): a bulletin, as "
           "BULLETIN sends it\n\r"
           ">BULLETIN - Send Bulletin Usage: BULLETIN id text\n\r"
           ">TACTICAL - Tactical calls Usage: TACTICAL [JOIN call | LEAVE call]\n\r"
           ">NET    - Nets of the group server Usage: NET [JOIN group [text] | POST group text | "
           "LEAVE group]\n\r"
           ">IGNORE - Ignore a station Usage: IGNORE [call], UNIGNORE call\n\r"
           ">HELP SERVICES - Well-known services and how to write to them\n\r"
           ">LOGON  - Logon Usage: LOGON username password\n\r"
           ">TIME   - Current Time\n\r>Help   - This File\n\r"
           ">Quit   - Ends Telnet Session" +
               commonEnd);
    // No transport is chosen: the send is refused, and said so.
    c.type("SEND n0call hello there\r\n");
    EXPECT_RECEIVED(c, "SEND n0call hello there\r\n\rNot sent: no transport is chosen (COMMS_TYPE "
                       "NONE). Choose AGW, KISS, Internet or UI-View32 in the settings." +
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
    s.console().telnetBroadcast(QStringLiteral("\n\rline"));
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

// 32 sessions from 8 addresses, 4 each (the most one address may have without logon).
void TelnetServerTest::fullConsoleRefusesUnlessASessionIsOld() {
    ConsoleStation s;
    std::vector<std::unique_ptr<ConsoleClient>> clients;
    for (int i = 0; i < TelnetServer::maxOpenSessions; ++i) {
        clients.push_back(std::make_unique<ConsoleClient>(s.port(), loopback(quint32(i / 4))));
        if (i < 2) {
            LOG_ON(*clients.back());
        } else {
            EXPECT_RECEIVED(*clients.back(), greeting);
        }
    }
    // Every session not logged on has just connected: it keeps its place.
    ConsoleClient early(s.port(), loopback(9));
    EXPECT_RECEIVED(early, "Too many sessions open, try again later\n\r");
    QTRY_VERIFY_WITH_TIMEOUT(early.closed(), 10000);

    // One that connected a while ago makes room, whatever it typed meanwhile: one of them
    // at random, of any address.
    for (std::size_t i = 2; i < clients.size(); ++i) {
        clients[i]->type("L");
        EXPECT_RECEIVED(*clients[i], "L");
    }
    s.console().setGraceBeforeReplace(std::chrono::milliseconds(0));
    ConsoleClient owner(s.port(), loopback(9));
    LOG_ON(owner);
    const auto replaced = [&]() -> qsizetype {
        for (std::size_t i = 2; i < clients.size(); ++i)
            if (clients[i]->closed())
                return qsizetype(i);
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(replaced() >= 0, 10000);
    const qsizetype gone = replaced();
    QCOMPARE(clients[gone]->take(), QByteArray("\n\rClosed to make room for a new connection: "
                                               "connected a while ago and not logged on\n\r"));
    QVERIFY(s.statuses.contains(
        QStringLiteral("Telnet Closed: [127.0.0.%1] had not logged on; replaced by [127.0.0.10]")
            .arg(gone / 4 + 1)));
    clients.erase(clients.begin() + gone);

    // A logged-on session never makes room.
    for (std::size_t i = 2; i < clients.size(); ++i) {
        clients[i]->type("OGON SYSMSG RESETTHISKEYFIRST\r");
        EXPECT_RECEIVED(*clients[i],
                        "OGON SYSMSG *****************\r" + loggedOnAnswer + commonEnd);
    }
    ConsoleClient refused(s.port(), loopback(9));
    EXPECT_RECEIVED(refused, "Too many sessions open, try again later\n\r");
    QTRY_VERIFY_WITH_TIMEOUT(refused.closed(), 10000);

    // A session closed by QUIT no longer counts.
    clients.front()->type("QUIT\r");
    QTRY_VERIFY_WITH_TIMEOUT(clients.front()->closed(), 10000);
    ConsoleClient next(s.port(), loopback(9));
    LOG_ON(next);
}

void TelnetServerTest::sourceHasOnlyAFewSessionsWithoutLogon() {
    ConsoleStation s;
    std::vector<std::unique_ptr<ConsoleClient>> waiting;
    for (int i = 0; i < TelnetServer::maxWaitingPerSource; ++i) {
        waiting.push_back(std::make_unique<ConsoleClient>(s.port(), loopback(1)));
        EXPECT_RECEIVED(*waiting.back(), greeting);
        waiting.back()->type("LOG"); // just connected: keeps its place
    }
    ConsoleClient fifth(s.port(), loopback(1));
    const QByteArray tooMany =
        "Too many sessions from your address have not logged on, try again later\n\r";
    EXPECT_RECEIVED(fifth, tooMany);
    QTRY_VERIFY_WITH_TIMEOUT(fifth.closed(), 10000);
    QVERIFY(s.statuses.contains(QStringLiteral("Telnet Refused: [127.0.0.2] ") +
                                QString::fromLatin1(tooMany.chopped(2))));
    // Another address is not held back by it, nor one of the four once it has logged on.
    ConsoleClient other(s.port(), loopback(2));
    LOG_ON(other);
    waiting.front()->type("ON SYSMSG RESETTHISKEYFIRST\r");
    EXPECT_RECEIVED(*waiting.front(),
                    "LOGON SYSMSG *****************\r" + loggedOnAnswer + commonEnd);
    ConsoleClient sameAgain(s.port(), loopback(1));
    LOG_ON(sameAgain);
    for (const auto& c : waiting)
        QVERIFY(!c->closed());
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
    const QByteArray failed = "LOGON SYSMSG ****\r" + logonFailedAnswer + commonEnd;

    // Two guesses in one piece: the second is taken only after the first's wait (1 s).
    guesser.type("LOGON SYSMSG abcd\rLOGON SYSMSG efgh\r");
    EXPECT_RECEIVED(guesser, failed);
    QElapsedTimer sinceFailure;
    sinceFailure.start();
    QVERIFY2(s.statuses.last().startsWith(QStringLiteral("Telnet Logon Failed: [127.0.0.1] 1 ")),
             qPrintable(s.statuses.last()));
    // Another connection from the same address waits as well.
    sameAddress.type("LOGON SYSMSG RESETTHISKEYFIRST\r");
    EXPECT_RECEIVED(sameAddress, "LOGON SYSMSG *****************\r" + loggedOnAnswer + commonEnd);
    QVERIFY2(sinceFailure.elapsed() >= 900, qPrintable(QString::number(sinceFailure.elapsed())));
    EXPECT_RECEIVED(guesser, failed);
    QVERIFY(sinceFailure.elapsed() >= 900);
}

// Another face that shares the throttle has spent the overall budget: a failed logon here
// is answered only when the budget has room, and a session closed for its third failure
// gets its held answer before the close.
void TelnetServerTest::sharedThrottleHoldsTheAnswersOfFailures() {
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(1, 33, 16))};
    LogonThrottle shared(clock);
    PlainStation plain;
    TelnetServer console(plain.station, shared);
    console.overrideListenPort(0);
    console.startTelnetListener();
    QVERIFY(console.isListening());
    // The burst and 6 more: a failure now is answered 600 ms later.
    const auto otherFaceFails = [&] {
        for (int i = 0; i < LogonThrottle::failureBurst + 5; ++i)
            shared.failed(QStringLiteral("2001:db8:0:%1::/64").arg(i));
    };
    otherFaceFails();
    ConsoleClient c(console.serverPort());
    EXPECT_RECEIVED(c, greeting);
    QElapsedTimer held;
    held.start();
    c.type("LOGON SYSMSG a\r");
    EXPECT_RECEIVED(c, "LOGON SYSMSG *\r" + logonFailedAnswer + commonEnd);
    QVERIFY2(held.elapsed() >= 500, qPrintable(QString::number(held.elapsed())));

    // With the budget paid off and the address's wait over, a failure is answered at once.
    clock.advanceMs(60000);
    c.type("LOGON SYSMSG b\r");
    EXPECT_RECEIVED(c, "LOGON SYSMSG *\r" + logonFailedAnswer + commonEnd);

    clock.advanceMs(60000);
    otherFaceFails();
    held.restart();
    c.type("LOGON SYSMSG c\r");
    EXPECT_RECEIVED(c, "LOGON SYSMSG *\r" + logonFailedAnswer + "\n\rToo many failed logons\n\r");
    QVERIFY2(held.elapsed() >= 500, qPrintable(QString::number(held.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(c.closed(), 10000);
    QCOMPARE(c.received, QByteArray());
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

// A bulletin is never acknowledged: SEND to one goes out once as a bulletin, with no
// message number and nothing waiting for an ack.
void TelnetServerTest::sendToABulletinAddresseeSendsABulletin() {
    ConsoleStation s({"REMOTE_ENABLED=true", "COMMS_TYPE=AGW", "HOME_CALLSIGN=G4ABC"}, quint16(0),
                     RecordingLink::installIn);
    RecordingLink* link = RecordingLink::of(*s.station);
    QVERIFY(link);
    ConsoleClient c(s.port());
    LOG_ON(c);
    c.type("SEND bln1wx net at 8pm\r");
    EXPECT_RECEIVED(c, "SEND bln1wx net at 8pm\r\n\rBulletin BLN1WX from G4ABC: net at 8pm\n\r" +
                           commonEnd);
    QCOMPARE(link->sent, QStringList{QStringLiteral(":BLN1WX   :net at 8pm")});
    QCOMPARE(s.station->messages().outbox().pendingMessages().pendingCount(), qint16(0));
    // The bulletin's own checks answer at the console ("{" is taken out of a written text
    // for every kind of message, as the compose box takes it out).
    c.type("SEND BLN3 " + QByteArray(70, 'x') + "\r");
    EXPECT_RECEIVED(c, "SEND BLN3 " + QByteArray(70, 'x') +
                           "\r\n\rThe bulletin is 70 bytes long; at most 67 fit" + commonEnd);
    QCOMPARE(link->sent.size(), 1);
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
        "password; change the password to reach the console from other computers"));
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
                s.console().telnetBroadcast(line);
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
