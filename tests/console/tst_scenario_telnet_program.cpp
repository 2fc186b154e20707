// The console driven by the real telnet client (Debian's telnet), fed through its
// standard input: connect, greeting, LOGON with the defaults in lower case, HELP, SEND
// through a link that records what goes out, QUIT.
#include "console_fixture.h"
#include "transport/link.h"

#include <QProcess>
#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString telnetProgram = QStringLiteral("/usr/bin/telnet");

// A link that is always up and keeps what the station sends.
class RecordingLink : public Link {
public:
    explicit RecordingLink(QStringList& sent) : sent(sent) {}
    void start() override {}
    bool isConnected() const override { return true; }
    bool sendPayload(const QString& payload) override {
        sent << payload;
        return true;
    }
    QStringList& sent;
};

} // namespace

class TelnetClientTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realTelnetSession();
    void telnetOnATerminal();
};

void TelnetClientTest::realTelnetSession() {
    if (!QFileInfo::exists(telnetProgram))
        QSKIP("/usr/bin/telnet is missing (Debian package telnet)");
    QStringList sent;
    ConsoleStation s({"REMOTE_ENABLED=true", "HOME_CALLSIGN=G4ABC", "COMMS_TYPE=AGW"}, quint16(0),
                     [&sent](Station& station) {
                         station.links().setLinkFactory(
                             [&sent](LinkKind, const Settings&, const DataFolder&) {
                                 return std::make_unique<RecordingLink>(sent);
                             });
                     });
    QVERIFY(s.console().isListening());

    QProcess telnet;
    telnet.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray screen;
    connect(&telnet, &QProcess::readyRead, [&] { screen += telnet.readAll(); });
    telnet.start(telnetProgram, {QStringLiteral("127.0.0.1"), QString::number(s.port())});
    QVERIFY(telnet.waitForStarted(10000));
    // The client shows the console's LF CR line ends in its own way (a CR LF pair becomes
    // one LF): the screen is compared without its CRs. The bytes themselves are checked
    // by the loopback tests.
    const auto shown = [&screen] { return QByteArray(screen).replace('\r', ""); };
#define WAIT_FOR(text)                                                                             \
    QTRY_VERIFY2_WITH_TIMEOUT(shown().contains(QByteArray(text).replace('\r', "")),                \
                              shown().constData(), 10000)

    // The console offers ECHO and SGA, so the client goes to character mode: it sends what
    // is typed as it comes, and Enter as CR (what a terminal's Enter key gives).
    WAIT_FOR(greetingText);
    telnet.write("logon sysmsg RESETTHISKEYFIRST\r");
    WAIT_FOR("Logged On" + commonEnd);
    telnet.write("help\r");
    WAIT_FOR(">Quit   - Ends Telnet Session" + commonEnd);
    telnet.write("send n0call  Hello from Telnet \r");
    WAIT_FOR("\n\rG4ABC: Hello from Telnet\n\r" + commonEnd);
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().startsWith(QStringLiteral(":N0CALL   :Hello from Telnet{")),
             qPrintable(sent.first()));
    telnet.write("quit\r");
    QTRY_COMPARE_WITH_TIMEOUT(telnet.state(), QProcess::NotRunning, 10000);
    QVERIFY2(screen.contains("Connection closed by foreign host."), screen.constData());
    // The password never came back in the clear, and the answer has a line of its own
    // (after a bare CR it would overwrite the typed line on a terminal).
    QVERIFY2(shown().contains("logon sysmsg *****************\nLogged On"), shown().constData());
    QVERIFY(!screen.contains("RESETTHISKEYFIRST"));
}

// The telnet client on a pseudo-terminal, as a user runs it: the terminal shows each
// typed character once (the server echoes, the client does not), the password only as
// stars, and the backspace key (DEL on most terminals) erases.
void TelnetClientTest::telnetOnATerminal() {
    if (!QFileInfo::exists(telnetProgram))
        QSKIP("/usr/bin/telnet is missing (Debian package telnet)");
    ConsoleStation s;
    QVERIFY(s.console().isListening());
    const QByteArray port = QByteArray::number(s.port());

    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    QVERIFY2(child >= 0, "forkpty failed");
    if (child == 0) {
        ::execl("/usr/bin/telnet", "telnet", "127.0.0.1", port.constData(), nullptr);
        ::_exit(127);
    }
    const auto stop = qScopeGuard([&] {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(terminal);
    });
    ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) | O_NONBLOCK);
    QByteArray screen;
    // What the terminal shows so far, without CRs.
    const auto shown = [&] {
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(terminal, buffer, sizeof buffer)) > 0)
            screen.append(buffer, got);
        return QByteArray(screen).replace('\r', "");
    };
    const auto type = [&](const QByteArray& keys) {
        QCOMPARE(::write(terminal, keys.constData(), size_t(keys.size())), ssize_t(keys.size()));
    };
#define SHOWS(text)                                                                                \
    QTRY_VERIFY2_WITH_TIMEOUT(shown().contains(QByteArray(text).replace('\r', "")),                \
                              shown().constData(), 10000)

    SHOWS(greetingText);
    // Typed key by key, as a user does.
    for (const char key : QByteArray("logon sysmsg RESETTHISKEYFIRST\r")) {
        type(QByteArray(1, key));
        QTest::qWait(5);
    }
    SHOWS("Logged On" + commonEnd);
    type("HELX\x7fP\r");
    SHOWS(">Quit   - Ends Telnet Session" + commonEnd);
    type("quit\r");
    QTRY_VERIFY_WITH_TIMEOUT(::waitpid(child, nullptr, WNOHANG) == child ||
                                 shown().contains("Connection closed by foreign host."),
                             10000);

    const QByteArray text = shown();
    QVERIFY2(!text.contains("RESETTHISKEYFIRST"), text.constData());
    QCOMPARE(text.count("logon sysmsg *****************"), 1);
    QCOMPARE(text.count("logon"), 1); // no line shown twice, by client and server
    QCOMPARE(text.count("HELX"), 1);
    QVERIFY2(text.contains("HELX\b \bP"), text.constData()); // the X erased on screen
}

QTEST_GUILESS_MAIN(TelnetClientTest)
#include "tst_scenario_telnet_program.moc"
