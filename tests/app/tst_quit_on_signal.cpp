// SIGTERM (how systemd stops the service) ends the headless program cleanly, and a
// message still waiting for its link stays in pending.lst for the next start.
#include "console_fixture.h"

#include <QProcess>

class TestQuitOnSignal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sigtermKeepsWaitingMessages();
};

void TestQuitOnSignal::sigtermKeepsWaitingMessages() {
    QTcpServer holder;
    const quint16 consolePort = freeLowPort(holder);
    QVERIFY(consolePort != 0);
    holder.close();
    // A server port nobody listens on: the link stays down, so what is sent waits.
    QTcpServer gone;
    QVERIFY(gone.listen(QHostAddress::LocalHost));
    const QByteArray deadPort = QByteArray::number(gone.serverPort());
    gone.close();

    TempFolder dir;
    dir.write("tarnby.ini", "HOME_CALLSIGN=N0TEST\r\nCOMMS_TYPE=Internet\r\nNET_HOST=127.0.0.1\r\n"
                            "NET_PORT=" +
                                deadPort + "\r\nREMOTE_ENABLED=true\r\nREMOTE_PORT=" +
                                QByteArray::number(consolePort) + "\r\n");
    QProcess program;
    QByteArray log;
    connect(&program, &QProcess::readyReadStandardError, this,
            [&] { log += program.readAllStandardError(); });
    program.start(QStringLiteral(TARNBY_BINARY), {"--headless", "--data-dir", dir.path()});
    QVERIFY(program.waitForStarted(30000));

    std::unique_ptr<ConsoleClient> client;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (!client || client->closed())
                client = std::make_unique<ConsoleClient>(consolePort);
            return client->received.startsWith(greeting);
        }(),
        30000);
    LOG_ON(*client);
    client->type("SEND K0CALL Waiting for the link\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(dir.read("pending.lst").contains("Waiting for the link"), 30000);
    const QByteArray waiting = dir.read("pending.lst");

    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    log += program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(log.contains("Tarnby stopped"), log.constData());
    QCOMPARE(dir.read("pending.lst"), waiting);
}

QTEST_GUILESS_MAIN(TestQuitOnSignal)
#include "tst_quit_on_signal.moc"
