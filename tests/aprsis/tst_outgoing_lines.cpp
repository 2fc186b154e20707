// What the program says to an APRS-IS server, and how it reads the server's log-on
// reply: log-on, filter and packet lines byte for byte, no line injected from inside a
// field, the reply in the status line, and the waits between reconnect tries.
#include "base/settings.h"
#include "base/text_bytes.h"
#include "transport/aprsis/aprs_is_lines.h"
#include "transport/aprsis/aprs_is_logon_reply.h"
#include "transport/reconnect_backoff.h"

#include <QTest>

using namespace std::chrono_literals;

class TestOutgoingLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logon_data();
    void logon();
    void filterLine_data();
    void filterLine();
    void packetLine_data();
    void packetLine();
    void logonReply_data();
    void logonReply();
    void reconnectWaits();
};

void TestOutgoingLines::logon_data() {
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("default code") << "N0CALL"
                                  << "-1" << QByteArray("user N0CALL pass -1 vers Tarnby 100\r\n");
    QTest::newRow("validated") << "K0CALL-7"
                               << "12345"
                               << QByteArray("user K0CALL-7 pass 12345 vers Tarnby 100\r\n");
    // Every CR and LF inside a field becomes a space, so "N0CALL\r\n#filter" gives two spaces and
    // "1\n2" gives one, keeping a single log-on line.
    QTest::newRow("line ends inside fields")
        << "N0CALL\r\n#filter"
        << "1\n2" << QByteArray("user N0CALL  #filter pass 1 2 vers Tarnby 100\r\n");
}

void TestOutgoingLines::logon() {
    QFETCH(QString, callsign);
    QFETCH(QString, code);
    Settings settings;
    settings.resetToDefaults();
    settings.HOME_CALLSIGN = callsign;
    settings.NET_VALIDATION_CODE = code;
    // toBytes turns what constructLogon builds into the exact bytes compared with the row.
    QTEST(toBytes(constructLogon(settings)), "bytes");
}

void TestOutgoingLines::filterLine_data() {
    QTest::addColumn<QString>("netFilter");
    QTest::addColumn<QStringList>("groupCalls");
    QTest::addColumn<QByteArray>("bytes");
    const QStringList none;
    const QStringList two{QStringLiteral("MYNET"), QStringLiteral("EOC-2")};
    // An empty or blank filter with no group calls sends no line at all, shown as an empty
    // QByteArray.
    QTest::newRow("empty sends nothing") << "" << none << QByteArray();
    QTest::newRow("blanks send nothing") << "   " << none << QByteArray();
    // Group calls are joined with "/" into one g/ term, added to the filter line.
    QTest::newRow("group calls alone") << "" << two << QByteArray("#filter g/MYNET/EOC-2\r\n");
    QTest::newRow("group calls after the filter")
        << "r/52/0/50" << two << QByteArray("#filter r/52/0/50 g/MYNET/EOC-2\r\n");
    // The trailing blank of the typed line is dropped before the g/ term is added.
    QTest::newRow("group calls after a # filter line")
        << "#filter m/25 " << two << QByteArray("#filter m/25 g/MYNET/EOC-2\r\n");
    // A "#" command other than #filter is sent as typed, and the group calls are left off.
    QTest::newRow("another server command stands alone")
        << "#echo hi" << two << QByteArray("#echo hi\r\n");
    QTest::newRow("bare filter gets its keyword")
        << "r/52.2/0.1/50 b/K0CALL*" << none << QByteArray("#filter r/52.2/0.1/50 b/K0CALL*\r\n");
    QTest::newRow("a # line as it stands")
        << "#filter m/25" << none << QByteArray("#filter m/25\r\n");
    QTest::newRow("keyword typed once") << "filter m/50" << none << QByteArray("#filter m/50\r\n");
    // The keyword is matched without regard to case, and the blanks around it and at the ends are
    // removed.
    QTest::newRow("keyword in capitals, blanks")
        << "  FILTER  m/50 " << none << QByteArray("#filter m/50\r\n");
    // The CR LF becomes two spaces, so the spoofed packet stays text inside the filter line.
    QTest::newRow("no second line") << "m/10\r\nN0CALL>APRS::K0CALL   :spoof" << none
                                    << QByteArray("#filter m/10  N0CALL>APRS::K0CALL   :spoof\r\n");
}

void TestOutgoingLines::filterLine() {
    QFETCH(QString, netFilter);
    QFETCH(QStringList, groupCalls);
    QTEST(toBytes(constructFilterLine(netFilter, groupCalls)), "bytes");
}

void TestOutgoingLines::packetLine_data() {
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QByteArray>("bytes");
    // constructPacketLine puts "N0CALL>APRS" in front of the payload; a payload starting with ":"
    // gives the "APRS::" form.
    QTest::newRow("ack of the worked example")
        << ":K0CALL   :ack12" << QByteArray("N0CALL>APRS::K0CALL   :ack12\r\n");
    QTest::newRow("message") << ":K0CALL   :Hello{000"
                             << QByteArray("N0CALL>APRS::K0CALL   :Hello{000\r\n");
    // CR LF becomes two spaces, and a CR or LF on its own becomes one space each.
    QTest::newRow("typed line breaks")
        << ":K0CALL   :one\r\ntwo\rthree\nfour{001"
        << QByteArray("N0CALL>APRS::K0CALL   :one  two three four{001\r\n");
    QTest::newRow("text goes out as UTF-8")
        << QStringLiteral(":K0CALL   :Grüße Ж 😀{002")
        << QByteArray("N0CALL>APRS::K0CALL   :Gr\xc3\xbc\xc3\x9f"
                      "e \xd0\x96 \xf0\x9f\x98\x80{002\r\n");
}

void TestOutgoingLines::packetLine() {
    QFETCH(QString, payload);
    QTEST(toBytes(constructPacketLine(QStringLiteral("N0CALL"), payload)), "bytes");
}

void TestOutgoingLines::logonReply_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("status");
    // This suffix is expected only after an unverified reply.
    const QString unrelayed =
        QStringLiteral(". Messages you send will not be relayed: set the "
                       "validation code for your call sign (NET_VALIDATION_CODE) in the settings.");
    QTest::newRow("verified") << QByteArray("# logresp N0CALL verified, server T2TEST")
                              << "APRS Server: logresp N0CALL verified, server T2TEST";
    QTest::newRow("unverified") << QByteArray("# logresp N0CALL unverified, server T2TEST")
                                << "APRS Server: logresp N0CALL unverified, server T2TEST" +
                                       unrelayed;
    QTest::newRow("with an active filter")
        << QByteArray("# logresp KD0EAV-9 verified, server FIRST, adjunct \"filter "
                      "f/KD0EAV-2/100\" filter f/KD0EAV-2/100 active")
        << "APRS Server: logresp KD0EAV-9 verified, server FIRST, adjunct \"filter "
           "f/KD0EAV-2/100\" filter f/KD0EAV-2/100 active";
    QTest::newRow("control bytes blanked")
        << QByteArray("# logresp N0CALL verified,\x07 server\x00X", 36)
        << "APRS Server: logresp N0CALL verified,  server X";
    // Comment lines that are not a logresp, such as a keepalive or a banner, give an empty status.
    QTest::newRow("keepalive") << QByteArray("# aprsc 2.1.4-g408ed49 29 Jul 2021 18:15:44 GMT "
                                             "CWOP-4 10.197.1.17:10152")
                               << QString();
    QTest::newRow("banner") << QByteArray("# javAPRSSrvr 4.0.8b05") << QString();
}

void TestOutgoingLines::logonReply() {
    QFETCH(QByteArray, line);
    QTEST(logonReplyStatus(line), "status");
}

void TestOutgoingLines::reconnectWaits() {
    ReconnectBackoff backoff;
    QStringList waits;
    for (int i = 0; i < 9; ++i)
        waits << ReconnectBackoff::describe(backoff.next());
    // The waits start at 5 s and double each try; 2 min 40 s would double to 5 min 20 s, so it is
    // capped at 5 min from then on.
    QCOMPARE(waits, QStringList({"5 s", "10 s", "20 s", "40 s", "1 min 20 s", "2 min 40 s", "5 min",
                                 "5 min", "5 min"}));
    // reset() brings the next wait back to the first value, 5 s.
    backoff.reset();
    QCOMPARE(backoff.next(), 5000ms);
}

QTEST_GUILESS_MAIN(TestOutgoingLines)
#include "tst_outgoing_lines.moc"
