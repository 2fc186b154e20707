// The console driven by the real telnet client (Debian's telnet), fed through its
// standard input: connect, greeting, LOGON with the defaults in lower case, HELP, SEND
// through a link that records what goes out, QUIT.
#include "console_fixture.h"
#include "transport/link.h"

#include <QProcess>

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
};

void TelnetClientTest::realTelnetSession() {
    if (!QFileInfo::exists(telnetProgram))
        QSKIP("/usr/bin/telnet is missing (Debian package telnet)");
    QStringList sent;
    ConsoleStation s({"REMOTE_ENABLED=true", "HOME_CALLSIGN=G4ABC", "COMMS_TYPE=AGW"}, quint16(0),
                     [&sent](Station& station) {
                         station.setLinkFactory([&sent](LinkKind, Station&) {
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

    WAIT_FOR(greeting);
    telnet.write("logon sysmsg resetthiskeyfirst\n");
    WAIT_FOR("Logged On" + commonEnd);
    telnet.write("help\n");
    WAIT_FOR(">Quit   - Ends Telnet Session" + commonEnd);
    telnet.write("send n0call  Hello from Telnet \n");
    WAIT_FOR("\n\rG4ABC: Hello from Telnet\n\r" + commonEnd);
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().startsWith(QStringLiteral(":N0CALL   :Hello from Telnet{")),
             qPrintable(sent.first()));
    telnet.write("quit\n");
    QTRY_COMPARE_WITH_TIMEOUT(telnet.state(), QProcess::NotRunning, 10000);
    QVERIFY2(screen.contains("Connection closed by foreign host."), screen.constData());
    // The password never came back in the clear.
    QVERIFY(shown().contains("logon sysmsg *****************Logged On"));
    QVERIFY(!screen.contains("resetthiskeyfirst"));
}

QTEST_GUILESS_MAIN(TelnetClientTest)
#include "tst_telnet_client.moc"
