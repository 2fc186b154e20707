// The tarnby program itself: its options, running headless until SIGTERM or SIGINT (with
// its browser page for --web-port), and refusing plainly when there is no display.
#include "program_run.h"
#include "temp_folder.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <csignal>
#include <memory>

using programrun::Run;
using programrun::startStation;
using programrun::stopStation;
using programrun::withoutDisplay;

namespace {
Run runTarnby(const QStringList& arguments, const QProcessEnvironment& env) {
    return programrun::run(arguments, env);
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versionAndHelp();
    void noDisplayIsOneClearLine_data();
    void noDisplayIsOneClearLine();
    void headlessStartsAndStopsCleanly_data();
    void headlessStartsAndStopsCleanly();
    void headlessFirstStartSaysWhatIsMissingAndServesThePage();
    void oneStationPerDataFolder();
};

void TestCommandLine::versionAndHelp() {
    const Run version = runTarnby({"--version"}, withoutDisplay());
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("Tarnby 1.1.0\n"));

    const Run help = runTarnby({"--help"}, withoutDisplay());
    QCOMPARE(help.exitCode, 0);
    for (const char* option : {"--headless", "--data-dir", "--version", "--help"})
        QVERIFY2(help.out.contains(option), option);
    // The APRS-IS port is chosen with --set too: its help says when to take 14580.
    QVERIFY2(help.out.simplified().contains("choose 14580 with a filter"), help.out.constData());

    // --help-all adds Qt's own options; those are taken, one dash or two, before any
    // display is opened.
    const Run all = runTarnby({"--help-all"}, withoutDisplay());
    QCOMPARE(all.exitCode, 0);
    for (const char* option : {"--headless", "-platform", "-stylesheet", "-style"})
        QVERIFY2(all.out.contains(option), option);
    QVERIFY(!help.out.contains("-stylesheet"));
    for (const QStringList& arguments :
         {QStringList{"-platform", "offscreen", "--version"},
          QStringList{"-stylesheet", "dark.qss", "--version"},
          QStringList{"--platform=offscreen", "-reverse", "--version"}}) {
        const Run withQt = runTarnby(arguments, withoutDisplay());
        QCOMPARE(withQt.exitCode, 0);
        QCOMPARE(withQt.out, QByteArray("Tarnby 1.1.0\n"));
    }
    QCOMPARE(runTarnby({"-h"}, withoutDisplay()).exitCode, 0);

    const Run wrong = runTarnby({"--no-such-option"}, withoutDisplay());
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY(wrong.err.contains("no-such-option"));
}

void TestCommandLine::noDisplayIsOneClearLine_data() {
    QTest::addColumn<QString>("display");
    QTest::newRow("DISPLAY not set") << QString();
    QTest::newRow("DISPLAY names no server") << QStringLiteral(":987");
}

void TestCommandLine::noDisplayIsOneClearLine() {
    QFETCH(QString, display);
    TempFolder tmp;
    QProcessEnvironment env = withoutDisplay();
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    const Run r = runTarnby({"--data-dir", tmp.path()}, env);
    QCOMPARE(r.status, QProcess::NormalExit); // no abort
    QCOMPARE(r.exitCode, 2);
    const QList<QByteArray> lines = r.err.trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("display") && lines.first().contains("--headless"),
             lines.first().constData());
}

void TestCommandLine::headlessStartsAndStopsCleanly_data() {
    QTest::addColumn<bool>("interrupt");
    QTest::newRow("SIGTERM") << false;
    QTest::newRow("SIGINT") << true;
}

void TestCommandLine::headlessStartsAndStopsCleanly() {
    QFETCH(bool, interrupt);
    TempFolder tmp;
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.setReadChannel(QProcess::StandardError);
    p.start(QStringLiteral(TARNBY_BINARY), {"--headless", "--data-dir", tmp.path()});
    QVERIFY(p.waitForStarted(30000));
    QByteArray err;
    while (!err.contains("running headless")) {
        QVERIFY2(p.waitForReadyRead(30000), err.constData());
        err += p.readAllStandardError();
    }
    QVERIFY(err.contains(tmp.path().toLocal8Bit()));
    QTRY_VERIFY_WITH_TIMEOUT(tmp.exists("tarnby.ini"), 30000);
    if (interrupt)
        ::kill(pid_t(p.processId()), SIGINT);
    else
        p.terminate();
    QVERIFY(p.waitForFinished(30000));
    err += p.readAllStandardError();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY2(err.contains("Tarnby stopped"), err.constData());
    // Status lines carry a timestamp.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d ")
                .match(QString::fromLocal8Bit(err))
                .hasMatch());
}

void TestCommandLine::headlessFirstStartSaysWhatIsMissingAndServesThePage() {
    QCOMPARE(runTarnby({"--headless", "--web-port", "0"}, withoutDisplay()).exitCode, 2);
    QCOMPARE(runTarnby({"--headless", "--web-port", "http"}, withoutDisplay()).exitCode, 2);

    quint16 port = 0;
    {
        QTcpServer probe; // a port free a moment ago
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    TempFolder tmp;
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.setReadChannel(QProcess::StandardError);
    p.start(QStringLiteral(TARNBY_BINARY),
            {"--headless", "--data-dir", tmp.path(), "--web-port", QString::number(port)});
    QVERIFY(p.waitForStarted(30000));
    QByteArray err;
    while (!err.contains("Browser face")) {
        QVERIFY2(p.waitForReadyRead(30000), err.constData());
        err += p.readAllStandardError();
    }
    // No window to open Setup in: standard error says what is missing and the command
    // that sets it, and sends nobody to a Setup this station has not.
    QVERIFY2(err.contains("Settings needed: your call sign (HOME_CALLSIGN is NOCALL) and the "
                          "link (COMMS_TYPE is NONE)"),
             err.constData());
    QVERIFY2(err.contains("tarnby --set HOME_CALLSIGN=YOURCALL COMMS_TYPE=Internet"),
             err.constData());
    QVERIFY2(!err.contains("Setup"), err.constData());
    // The built-in password: this computer only, and said so.
    QVERIFY2(err.contains("Browser face: this computer only"), err.constData());

    QTcpSocket page;
    page.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(page.waitForConnected(30000));
    page.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    while (!answer.contains("</html>") && page.waitForReadyRead(30000))
        answer += page.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK"), answer.constData());
    p.terminate();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
}

// Two stations on one data folder would write the same files and send the same messages:
// the second start says which process holds the folder and stops, and a second window
// brings the first to the front instead. Stations on other folders run side by side.
void TestCommandLine::oneStationPerDataFolder() {
    TempFolder tmp, other;
    const std::unique_ptr<QProcess> first = startStation(tmp.path(), true);
    QVERIFY(first && first->state() == QProcess::Running);
    QVERIFY(tmp.exists("tarnby.lock"));
    const QByteArray pid = QByteArray::number(first->processId());

    const Run second = runTarnby({"--headless", "--data-dir", tmp.path()}, withoutDisplay());
    QCOMPARE(second.exitCode, 1);
    QVERIFY2(second.err.contains("in use by another Tarnby, process " + pid) &&
                 second.err.contains("not started"),
             second.err.constData());
    QVERIFY(!second.err.contains("running headless"));

    const std::unique_ptr<QProcess> beside = startStation(other.path(), true);
    QVERIFY(beside && beside->state() == QProcess::Running);
    stopStation(*beside);
    QCOMPARE(beside->exitCode(), 0);
    stopStation(*first);
    QCOMPARE(first->exitCode(), 0);
    QVERIFY(!tmp.exists("tarnby.lock")); // given back at the end

    // A lock left by a process that is gone (killed) is taken over.
    const std::unique_ptr<QProcess> killed = startStation(tmp.path(), true);
    QVERIFY(killed && killed->state() == QProcess::Running);
    killed->kill();
    QVERIFY(killed->waitForFinished(30000));
    QVERIFY(tmp.exists("tarnby.lock"));
    const std::unique_ptr<QProcess> after = startStation(tmp.path(), true);
    QVERIFY(after && after->state() == QProcess::Running);
    QTest::qWait(500);
    QCOMPARE(after->state(), QProcess::Running);
    stopStation(*after);
    QCOMPARE(after->exitCode(), 0);

    // The window: a second one calls the first to the front and ends. Until the first has
    // its window up, a second start is told the folder is in use.
    const std::unique_ptr<QProcess> window = startStation(tmp.path(), false);
    QVERIFY(window && window->state() == QProcess::Running);
    QProcessEnvironment offscreen = withoutDisplay();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Run call;
    QDeadlineTimer deadline(60000);
    do {
        call = runTarnby({"--data-dir", tmp.path()}, offscreen);
    } while (call.exitCode == 1 && !deadline.hasExpired());
    QCOMPARE(call.exitCode, 0);
    QVERIFY2(call.err.contains("its window was brought to the front"), call.err.constData());
    QCOMPARE(window->state(), QProcess::Running);
    stopStation(*window);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
