// The console of the real program run with --headless: it is the station's user
// interface there, and a listener that cannot open leaves the program running.
#include "console_fixture.h"

#include <QProcess>

namespace {

// Starts the built program with --headless and --data-dir pointing at a temp folder whose settings
// enable the console on the given port. Standard error is collected into log, which the tests
// poll.
struct HeadlessProgram {
    explicit HeadlessProgram(const QByteArray& remotePort) {
        dir.write(QStringLiteral("tarnby.ini"),
                  "REMOTE_ENABLED=true\r\nREMOTE_PORT=" + remotePort + "\r\n");
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { log += process.readAllStandardError(); });
        process.start(QStringLiteral(TARNBY_BINARY),
                      {QStringLiteral("--headless"), QStringLiteral("--data-dir"), dir.path()});
    }
    // Terminates the program and waits up to 10 s for it to end.
    ~HeadlessProgram() {
        process.terminate();
        process.waitForFinished(10000);
    }
    TempFolder dir;
    QProcess process;
    QByteArray log;
};

} // namespace

class ConsoleHeadlessTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void consoleIsTheUserInterface();
    void listenerFailureIsReported();
};

void ConsoleHeadlessTest::consoleIsTheUserInterface() {
    QTcpServer holder;
    // The holder takes a free port and then closes it, so the program can listen there.
    const quint16 port = freeLowPort(holder);
    QVERIFY(port != 0);
    holder.close();
    HeadlessProgram program(QByteArray::number(port));
    QTRY_VERIFY_WITH_TIMEOUT(program.log.contains("running headless"), 10000);

    // The listener opens during start-up; a client may knock before it is there.
    std::unique_ptr<ConsoleClient> client;
    // The lambda runs on each poll and replaces any client that was closed, for example one
    // refused before the listener opened. It keeps doing so until a client has the greeting, for
    // at most 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (!client || client->closed())
                client = std::make_unique<ConsoleClient>(port);
            return client->received.startsWith(greeting);
        }(),
        20000);
    LOG_ON(*client);
    client->type("TIME\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(client->received.endsWith(commonEnd), 10000);
    QVERIFY2(client->take().startsWith("TIME\r\n\rDate: "), "no TIME reply");
    QTRY_VERIFY_WITH_TIMEOUT(program.log.contains("Telnet Connected: [127.0.0.1] "), 10000);
    client->type("QUIT\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(client->closed(), 10000);
    // QUIT ends the session, but the program keeps running.
    QCOMPARE(program.process.state(), QProcess::Running);
}

void ConsoleHeadlessTest::listenerFailureIsReported() {
    QTcpServer holder;
    // The holder keeps listening, so the program's listener cannot open on that port. The log
    // names the port, and the process stays up.
    const quint16 port = freeLowPort(holder);
    QVERIFY(port != 0);
    HeadlessProgram program(QByteArray::number(port));
    QTRY_VERIFY_WITH_TIMEOUT(program.log.contains("Telnet console off: cannot listen on port " +
                                                  QByteArray::number(port)),
                             10000);
    QCOMPARE(program.process.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(ConsoleHeadlessTest)
#include "tst_scenario_headless_program.moc"
