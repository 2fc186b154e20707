// The console's SEND through the real telnet server: cut into messages exactly as the
// compose box cuts them, each numbered, queued and shown, UTF-8 both ways.
#include "../console/console_fixture.h"
#include "messaging/compose.h"
#include "recording_link.h"
#include "station_spies.h"

class TestConsoleSend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendIsCutAsComposeCutsIt();
};

void TestConsoleSend::sendIsCutAsComposeCutsIt() {
    ConsoleStation s(
        {"REMOTE_ENABLED=true", "HOME_CALLSIGN=N0CALL", "COMMS_TYPE=AGW", "SEQUENCE_NUMBER=5"},
        quint16(0), [](Station& station) { RecordingLink::installIn(station); });
    ShownSpy shown(s.station.get());
    ConsoleClient c(s.port());
    LOG_ON(c);
    const QString typed = QString(30, QChar(0x00E9)) + " " + QString(40, 'x') + " {" +
                          QStringLiteral("😀").repeated(20);
    c.type("SEND k0call " + typed.toUtf8() + "\r\n");

    const QStringList pieces = splitForSending(typed);
    QCOMPARE(pieces.size(), 4); // at blanks, then between whole characters
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), pieces.size(), 10000);
    const PendingQueue& table = s.station->messages().outbox().pendingMessages();
    for (int i = 0; i < pieces.size(); ++i) {
        QCOMPARE(shown.at(i).at(1).toString(), pieces.at(i));
        QCOMPARE(table.slot(i).message, pieces.at(i));
        QCOMPARE(table.slot(i).seqNum, qint16(5 + i));
        QCOMPARE(table.slot(i).toCall, QStringLiteral("K0CALL"));
    }
    // The console sees what was shown, in UTF-8.
    QTRY_VERIFY_WITH_TIMEOUT(c.received.contains(("N0CALL: " + pieces.last()).toUtf8()), 10000);
}

QTEST_GUILESS_MAIN(TestConsoleSend)
#include "tst_console_send.moc"
