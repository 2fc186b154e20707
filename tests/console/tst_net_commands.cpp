// The console's commands for tactical calls, nets and ignored stations, and HELP SERVICES,
// typed by a client over a real socket into a station's console.
#include "console_fixture.h"

namespace {
// Types a line and waits for its prompt; returns everything the console answered.
QByteArray answer(ConsoleClient& client, const QByteArray& line) {
    client.take();
    client.type(line + "\r\n");
    if (!QTest::qWaitFor([&] { return client.received.endsWith(commonEnd); }, 10000))
        return "(no prompt)";
    return client.take();
}
} // namespace

class TestNetCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tacticalNetIgnoreAndServices();
};

void TestNetCommands::tacticalNetIgnoreAndServices() {
    ConsoleStation s({"REMOTE_ENABLED=true", "HOME_CALLSIGN=N0CALL-7"});
    ConsoleClient client(s.port());
    LOG_ON(client);
    const struct {
        const char* typed;
        const char* answered;
    } steps[] = {
        {"TACTICAL", "Tactical calls: none (TACTICAL JOIN call)"},
        {"tactical join mynet", "Listening to MYNET: SEND MYNET text writes to the group"},
        {"TACTICAL JOIN WXBOT", "WXBOT is a service"},
        {"TACTICAL JOIN N0CALL-7", "your own call sign"},
        {"TACTICAL", "Tactical calls: MYNET"},
        {"TACTICAL LEAVE OTHER", "OTHER is not a tactical call you listen to"},
        {"TACTICAL LEAVE", "Usage: TACTICAL [JOIN call | LEAVE call]"},
        {"IGNORE k1abc", "Ignoring K1ABC"},
        {"IGNORE", "Ignored: K1ABC"},
        {"UNIGNORE K1ABC", "No longer ignoring K1ABC"},
        {"IGNORE", "Ignored: none"},
        {"NET", "Nets on ANSRVR: none (NET JOIN HOTG text: the weekly worldwide check-in net)"},
        {"NET JOIN HOTG Hello", "Not sent: no transport is chosen"},
        {"NET POST", "Usage: NET [JOIN group [text] | POST group text | LEAVE group]"},
        {"NET LEAVE HOTG", "HOTG is not a net you joined"},
        {"HELP SERVICES", ">WXBOT - weather forecast"},
        {"HELP", ">TACTICAL - Tactical calls"},
    };
    for (const auto& step : steps) {
        const QByteArray got = answer(client, step.typed);
        QVERIFY2(got.contains(step.answered), qPrintable(QByteArray(step.typed) + " -> " + got));
    }
    QCOMPARE(s.station->settings().TACTICAL_CALLS, QStringLiteral("MYNET"));

    // A line of a group reaches the session with its group's name.
    s.station->messages().groupMessageReceived(
        ReceivedMessage{QStringLiteral("K1ABC"), QStringLiteral("MYNET"),
                        QStringLiteral("Net in five"), QString(), QString()},
        QStringLiteral("MYNET"));
    QTRY_VERIFY_WITH_TIMEOUT(client.received.contains("[MYNET] K1ABC: Net in five"), 10000);
    QCOMPARE(s.station->settings().IGNORED_CALLS, QString());
}

QTEST_GUILESS_MAIN(TestNetCommands)
#include "tst_net_commands.moc"
