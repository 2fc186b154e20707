// The owner gets into the console while others try to keep them out: idle connections
// from one address that reconnect whenever they are closed, and a guesser that takes a new
// address for every guess.
#include "console_fixture.h"
#include "station/logon_throttle.h"

namespace {

// A connection from `from` that connects again `delayMs` after it is closed or refused,
// until it is stopped. With a drip, it sends one byte every `dripMs` while connected;
// without, it sends nothing.
class Reconnector {
public:
    Reconnector(quint16 port, const QHostAddress& from, int delayMs = 0, int dripMs = 0)
        : port(port), from(from), delayMs(delayMs) {
        QObject::connect(&socket, &QTcpSocket::disconnected, [this] { again(); });
        QObject::connect(&socket, &QTcpSocket::errorOccurred, [this] {
            if (socket.state() == QAbstractSocket::UnconnectedState)
                again();
        });
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { socket.readAll(); });
        if (dripMs > 0) {
            QObject::connect(&drip, &QTimer::timeout, [this] {
                if (socket.state() == QAbstractSocket::ConnectedState)
                    socket.write("L");
            });
            drip.start(dripMs);
        }
        connectOnce();
    }
    ~Reconnector() {
        stopped = true;
        socket.abort();
    }
    void connectOnce() {
        ++connections;
        socket.bind(from);
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    void again() {
        if (!stopped && !pending) {
            pending = true;
            QTimer::singleShot(delayMs, &socket, [this] {
                pending = false;
                if (!stopped && socket.state() == QAbstractSocket::UnconnectedState)
                    connectOnce();
            });
        }
    }
    const quint16 port;
    const QHostAddress from;
    const int delayMs;
    QTcpSocket socket;
    QTimer drip;
    int connections = 0;
    bool stopped = false;
    bool pending = false;
};

// Guesses the password, a new connection from a new loopback address for every guess,
// waiting for each answer before it hangs up and guesses again.
class Guesser {
public:
    Guesser(quint16 port, quint32 worker, int& failures)
        : port(port), worker(worker), failures(failures) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { read(); });
        guess();
    }
    ~Guesser() {
        stopped = true;
        socket.abort();
    }
    void guess() {
        socket.abort();
        received.clear();
        answered = false;
        // 127.1.0.0 on, one address per guess: never an address that failed before.
        ++guesses;
        socket.bind(QHostAddress(0x7f010000u + worker * 0x1000u + quint32(guesses)));
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write("LOGON SYSMSG guess" + QByteArray::number(guesses) + "\r");
    }
    void read() {
        received += socket.readAll();
        if (answered || !received.contains("Logon Failed"))
            return;
        answered = true;
        ++failures;
        if (!stopped)
            QTimer::singleShot(0, &socket, [this] {
                if (!stopped)
                    guess();
            });
    }
    const quint16 port;
    const quint32 worker;
    int& failures;
    QTcpSocket socket;
    QByteArray received;
    int guesses = 0;
    bool answered = false;
    bool stopped = false;
};
} // namespace

class OwnerGetsInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void idleReconnectingSocketsFromOneAddress();
    void guesserWithANewAddressForEveryGuess();
    void strangersHoldingEveryPlaceWithADrip();
};

// 32 sockets from 127.0.0.2 hold or hammer every place they can; the owner on 127.0.0.1
// types the log-on one character every 100 ms and gets in.
void OwnerGetsInTest::idleReconnectingSocketsFromOneAddress() {
    ConsoleStation s;
    std::vector<std::unique_ptr<Reconnector>> idle;
    for (int i = 0; i < TelnetServer::maxOpenSessions; ++i)
        idle.push_back(std::make_unique<Reconnector>(s.port(), loopback(1)));
    const auto connections = [&] {
        int sum = 0;
        for (const auto& r : idle)
            sum += r->connections;
        return sum;
    };
    QTRY_VERIFY_WITH_TIMEOUT(connections() > 3 * TelnetServer::maxOpenSessions, 20000);

    ConsoleClient owner(s.port(), loopback(0));
    EXPECT_RECEIVED(owner, greeting);
    const QByteArray logOn = "LOGON SYSMSG RESETTHISKEYFIRST\r";
    int typed = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (typed < logOn.size())
            owner.type(logOn.mid(typed++, 1));
    });
    keys.start(100);
    const int before = connections();
    QTRY_VERIFY_WITH_TIMEOUT(owner.received.endsWith(loggedOnAnswer + commonEnd) || owner.closed(),
                             30000);
    QCOMPARE(owner.take(), "LOGON SYSMSG *****************\r" + loggedOnAnswer + commonEnd);
    QVERIFY(!owner.closed());
    QVERIFY2(connections() > before, "the idle sockets stopped knocking");
    qInfo("%d connections from the idle sockets", connections());
    // They hold no more than their own source's share of the console.
    QCOMPARE(s.console().openSessionCount(), TelnetServer::maxWaitingPerSource + 1);
}

// Ten workers guess with a new address each time. The owner, from another address, gets
// in while they run, and all of them together get no more answers than the overall budget.
void OwnerGetsInTest::guesserWithANewAddressForEveryGuess() {
    ConsoleStation s;
    QElapsedTimer running;
    running.start();
    int failures = 0;
    std::vector<std::unique_ptr<Guesser>> guessers;
    for (quint32 worker = 0; worker < 10; ++worker)
        guessers.push_back(std::make_unique<Guesser>(s.port(), worker, failures));
    // Past the burst: the budget is spent and every answer is held.
    QTRY_VERIFY_WITH_TIMEOUT(failures > 3 * LogonThrottle::failureBurst, 30000);

    ConsoleClient owner(s.port(), loopback(0));
    LOG_ON(owner);

    guessers.clear();
    const qint64 elapsed = running.elapsed();
    // The burst, one per interval since, and one in flight for each worker.
    const qint64 budget =
        LogonThrottle::failureBurst + elapsed / LogonThrottle::failureInterval.count() + 1 + 10;
    qInfo("%d failures answered in %lld ms", failures, elapsed);
    QVERIFY2(
        failures <= budget,
        qPrintable(QStringLiteral("%1 failures answered in %2 ms").arg(failures).arg(elapsed)));
}

// 40 addresses each hold a session not logged on, send a byte every 2 s and connect again
// when closed: every place is taken. The owner, from another address, connects again
// until he is in, and is in within seconds every time he tries.
void OwnerGetsInTest::strangersHoldingEveryPlaceWithADrip() {
    ConsoleStation s;
    std::vector<std::unique_ptr<Reconnector>> strangers;
    for (quint32 i = 0; i < 40; ++i)
        strangers.push_back(
            std::make_unique<Reconnector>(s.port(), loopback(0x100u + i), 2000, 2000));
    QTRY_COMPARE_WITH_TIMEOUT(s.console().openSessionCount(), TelnetServer::maxOpenSessions, 20000);
    // Past the time a new session keeps its place.
    QTest::qWait(int(TelnetServer::defaultGraceBeforeReplace.count()) + 500);

    for (int attempt = 0; attempt < 5; ++attempt) {
        QElapsedTimer took;
        took.start();
        bool in = false;
        while (!in && took.elapsed() < 10000) {
            ConsoleClient owner(s.port(), loopback(0));
            QTRY_VERIFY_WITH_TIMEOUT(owner.received.size() >= greeting.size() || owner.closed(),
                                     10000);
            if (owner.received.startsWith(greeting)) {
                owner.type("LOGON SYSMSG RESETTHISKEYFIRST\r");
                QTRY_VERIFY_WITH_TIMEOUT(owner.received.contains(loggedOnAnswer) || owner.closed(),
                                         10000);
                in = owner.received.contains(loggedOnAnswer);
            }
            if (!in)
                QTest::qWait(500);
        }
        qInfo("attempt %d: the owner was in after %lld ms", attempt, took.elapsed());
        QVERIFY2(in, "the owner did not get in within 10 s");
    }
    int connections = 0;
    for (const auto& stranger : strangers)
        connections += stranger->connections;
    qInfo("%d connections from the strangers", connections);
}

QTEST_GUILESS_MAIN(OwnerGetsInTest)
#include "tst_scenario_owner_gets_in.moc"
