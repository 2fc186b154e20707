// The waits between connection attempts: doubling from the first, capped at 5 minutes for
// a remote server and at 30 s for one on this computer.
#include "transport/reconnect_timer.h"

#include <QTest>

using namespace std::chrono_literals;

class TestReconnectTimer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void knowsLoopbackHosts_data();
    void knowsLoopbackHosts();
    void capsTheWaitByHost_data();
    void capsTheWaitByHost();
    void aHostChangeKeepsTheWaitWithinTheNewCap();
};

void TestReconnectTimer::knowsLoopbackHosts_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("loopback");
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("elsewhere in 127/8") << "127.8.9.10" << true;
    QTest::newRow("IPv6 ::1") << "::1" << true;
    QTest::newRow("localhost, any case, blanks around") << " LocalHost " << true;
    QTest::newRow("a LAN address") << "192.168.1.20" << false;
    QTest::newRow("a server name") << "rotate.aprs2.net" << false;
    QTest::newRow("a name that only starts like it") << "localhost.example.org" << false;
    QTest::newRow("empty") << "" << false;
}

void TestReconnectTimer::knowsLoopbackHosts() {
    QFETCH(QString, host);
    QTEST(isLoopbackHost(host), "loopback");
}

void TestReconnectTimer::capsTheWaitByHost_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QList<int>>("seconds"); // the waits after one failed try after another
    QTest::newRow("this computer") << "127.0.0.1" << QList<int>{5, 10, 20, 30, 30};
    QTest::newRow("remote") << "rotate.aprs2.net" << QList<int>{5, 10, 20, 40, 80, 160, 300, 300};
}

void TestReconnectTimer::capsTheWaitByHost() {
    QFETCH(QString, host);
    QFETCH(QList<int>, seconds);
    ReconnectTimer timer;
    timer.setHost(host);
    QList<int> waits;
    for (qsizetype i = 0; i < seconds.size(); ++i) {
        waits << int(std::chrono::duration_cast<std::chrono::seconds>(timer.schedule()).count());
        timer.cancel();
    }
    QCOMPARE(waits, seconds);
}

// The user points the link from a remote server to a local one after a long outage: the
// very next wait is already within the local cap.
void TestReconnectTimer::aHostChangeKeepsTheWaitWithinTheNewCap() {
    ReconnectTimer timer;
    timer.setHost(QStringLiteral("rotate.aprs2.net"));
    for (int i = 0; i < 8; ++i) {
        timer.schedule();
        timer.cancel();
    }
    timer.setHost(QStringLiteral("localhost"));
    QCOMPARE(timer.schedule(), 30000ms);
    timer.cancel();
    // Tests' short delays stay as they are.
    timer.setDelays(100ms, 400ms);
    QCOMPARE(timer.longest(), 400ms);
}

QTEST_GUILESS_MAIN(TestReconnectTimer)
#include "tst_reconnect_timer.moc"
