// The AGW link end to end through a real Dire Wolf: packets received over simulated
// audio, and what went on air decoded from the transmitted audio.
#include "base/line_file.h"
#include "direwolf_peer.h"
#include "messaging/message_archive.h"
#include "station/station.h"
#include "station/station_bulletins.h"
#include "station_spies.h"
#include "transport/agw/agw_link.h"
#include "transport/link.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <memory>

namespace {
// Dire Wolf accepts slowly and transmits after the previous frame's airtime.
constexpr int timeout = 30000;

// Sender, text, addressee and number of a message a spy caught.
QStringList fieldsOf(const QList<QVariant>& signal) {
    const auto m = signal.first().value<ReceivedMessage>();
    return {m.sender, m.text, m.addressee, m.number};
}
} // namespace

class AgwDirewolfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void messageForTheUserIsShownAndAckedOnAir();
    void sentMessageGoesOnAirAndItsAckComesBack();
    void relayedMessageIsAckedToItsInnerSender();
    void stationShowsAcksAndGetsItsMessageAcked();
    void tacticalChatIsNeverAckedOnAir();
    void bulletinIsPostedUnackedAndOwnGoesOnAir();
    void txPortBeyondDireWolfsPortsIsRefused();

private:
    QString onAir() { return direwolf.onAir(); }
    bool inject(const QString& packet) { return direwolf.inject(packet); }
    Link* link() const { return station->links().link(); }

    DirewolfPeer direwolf;
    quint16 port = 0;
    std::unique_ptr<Station> station;
};

void AgwDirewolfTest::initTestCase() {
    if (const QString missing = DirewolfPeer::missing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY2(direwolf.start(), "run-direwolf could not start Dire Wolf");
    port = direwolf.port();

    const QString data = direwolf.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    QCOMPARE(linefile::replace(
                 data + QStringLiteral("/tarnby.ini"),
                 {QStringLiteral("HOME_CALLSIGN=N0CALL"), QStringLiteral("COMMS_TYPE=AGW"),
                  QStringLiteral("AGW_HOST=127.0.0.1"), QStringLiteral("AGW_PORT=%1").arg(port),
                  QStringLiteral("AGW_TX_PORT=1"), QStringLiteral("UNPROTO=WIDE2-2")}),
             QString());
    station = std::make_unique<Station>(DataFolder(data));
    station->Form_Load();
    QVERIFY(link());
    QTRY_VERIFY_WITH_TIMEOUT(station->statusBoard().indicator(), timeout);
    QVERIFY(link()->isConnected());

    // Dire Wolf reads a new client's requests a while after accepting it: hear a station
    // once to know that monitoring is on before the tests start.
    QSignalSpy heard(link(), &Link::stationHeard);
    for (int attempt = 0; attempt < 5; ++attempt) {
        QVERIFY(inject(QStringLiteral("K9PRB>APRS:>monitoring probe")));
        if (QTest::qWaitFor([&] { return !heard.isEmpty(); }, 5000))
            break;
    }
    QVERIFY2(!heard.isEmpty(), "Dire Wolf never reported a received packet");
}

// Dire Wolf reports one radio port here: a link told to send on the second says so as
// soon as the engine's answer comes in.
// Dire Wolf given a frame for a port it does not have transmits it on its first port: the
// link learns the engine's ports from its answer to "G" and sends nothing on another one.
void AgwDirewolfTest::txPortBeyondDireWolfsPortsIsRefused() {
    Settings settings;
    settings.resetToDefaults();
    settings.HOME_CALLSIGN = QStringLiteral("N0CALL");
    settings.AGW_HOST = QStringLiteral("127.0.0.1");
    settings.AGW_PORT = QString::number(port);
    settings.AGW_TX_PORT = QStringLiteral("2");
    AgwLink second(settings, direwolf.filePath(QStringLiteral("second-vandrel.err")));
    QStringList statuses;
    connect(&second, &Link::statusText,
            [&statuses](const Words& text) { statuses << text.english(); });
    second.start();
    const QString missing = QStringLiteral("AGW_TX_PORT 2 is above the 1 radio port(s) the AGW "
                                           "engine reports");
    QTRY_VERIFY2_WITH_TIMEOUT(
        statuses.contains(missing + QStringLiteral(": nothing is sent until it is corrected in "
                                                   "the settings")),
        qPrintable(statuses.join(QLatin1Char('|'))), timeout);
    QVERIFY(!second.sendPayload(QStringLiteral(":K0CALL   :wrong port{001")));
    QCOMPARE(second.lastSendProblem().english(), QStringLiteral("Not sent: ") + missing);
    // The next frame on air is the station's own, sent after: the refused one never went.
    QVERIFY(link()->sendPayload(QStringLiteral(":K0CALL   :right port{002")));
    QCOMPARE(onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::K0CALL   :right port{002"));
}

void AgwDirewolfTest::cleanupTestCase() {
    station.reset(); // closes the connection: Dire Wolf serves only three clients
    direwolf.stop();
}

void AgwDirewolfTest::messageForTheUserIsShownAndAckedOnAir() {
    QSignalSpy shown(link(), &Link::messageForUser);
    QVERIFY(inject(QStringLiteral("K0CALL>APRS,WIDE2-2::N0CALL   :Hello{12")));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), timeout);
    QCOMPARE(fieldsOf(shown.first()), (QStringList{"K0CALL", "Hello", "N0CALL", "12"}));
    QCOMPARE(onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::K0CALL   :ack12"));
}

void AgwDirewolfTest::sentMessageGoesOnAirAndItsAckComesBack() {
    QSignalSpy acks(link(), &Link::ackForUser);
    QVERIFY(link()->sendPayload(QStringLiteral(":K0CALL   :text{000")));
    QCOMPARE(onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::K0CALL   :text{000"));
    QVERIFY(inject(QStringLiteral("K0CALL>APRS,WIDE2-2::N0CALL   :ack000")));
    QTRY_VERIFY_WITH_TIMEOUT(!acks.isEmpty(), timeout);
    QCOMPARE(acks.first(), (QVariantList{"K0CALL", "ack000"}));
}

void AgwDirewolfTest::relayedMessageIsAckedToItsInnerSender() {
    QSignalSpy shown(link(), &Link::messageForUser);
    QVERIFY(inject(
        QStringLiteral("IGATE>APRS,WIDE2-1:}K0CALL>APRS,TCPIP,IGATE*::N0CALL   :Via the net{34")));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), timeout);
    QCOMPARE(fieldsOf(shown.first()), (QStringList{"K0CALL", "Via the net", "N0CALL", "34"}));
    QCOMPARE(onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::K0CALL   :ack34"));
}

// The whole road through the station: shown, archived and acked; sent, queued and released.
void AgwDirewolfTest::stationShowsAcksAndGetsItsMessageAcked() {
    const auto pending = [this] {
        return int(station->messages().outbox().pendingMessages().pendingCount());
    };
    ShownSpy shown(station.get());
    QVERIFY(inject(QStringLiteral("K0CALL>APRS,WIDE2-2::N0CALL   :Through the station{77")));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), timeout);
    QCOMPARE(shown.first(), (QVariantList{"K0CALL", "Through the station", false}));
    QCOMPARE(onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::K0CALL   :ack77"));
    QFile archive(station->folder().file(QLatin1String(messagearchive::fileName)));
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QVERIFY(archive.readAll().contains("\"K0CALL\",\"N0CALL\",\"Through the station\""));

    QCOMPARE(pending(), 0);
    const QString number = station->settings().SEQUENCE_NUMBER.rightJustified(3, u'0');
    station->messages().sendMessage(QStringLiteral("K0CALL"), QStringLiteral("Typed to K0CALL"));
    QCOMPARE(pending(), 1);
    QCOMPARE(onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::K0CALL   :Typed to K0CALL{") + number);
    QVERIFY(inject(QStringLiteral("K0CALL>APRS,WIDE2-2::N0CALL   :ack") + number));
    QTRY_COMPARE_WITH_TIMEOUT(pending(), 0, timeout);
}

// A numbered message to a tactical call the user listens to is shown in its group and
// never acked: the next frame on air is the user's own message to the call, one copy
// without a number.
void AgwDirewolfTest::tacticalChatIsNeverAckedOnAir() {
    QCOMPARE(station->nets().joinTactical(QStringLiteral("MYNET")).english(), QString());
    QList<ConversationEntry> shown;
    QObject context;
    connect(&station->messages(), &MessageDesk::conversationMessage, &context,
            [&](const ConversationEntry& entry) { shown.append(entry); });
    QVERIFY(inject(QStringLiteral("K0CALL>APRS,WIDE2-2::MYNET    :Net starts now{45")));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), timeout);
    QCOMPARE(shown.first().group, QStringLiteral("MYNET"));
    QCOMPARE(shown.first().text, QStringLiteral("Net starts now"));

    QCOMPARE(station->messages().sendComposed(QStringLiteral("MYNET"), QStringLiteral("QRV")),
             QString());
    QCOMPARE(onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::MYNET    :QRV"));
    QCOMPARE(station->messages().pendingCount(), 0);
}

// A bulletin heard is posted and never acked: the next frame on air is the user's own
// bulletin, in its wire form without a message number.
void AgwDirewolfTest::bulletinIsPostedUnackedAndOwnGoesOnAir() {
    const StationBulletins& bulletins = station->bulletins();
    QVERIFY(inject(QStringLiteral("K0CALL>APRS,WIDE2-2::BLN4WX   :Frost tonight{6b")));
    QTRY_VERIFY_WITH_TIMEOUT(bulletins.board().find("K0CALL", {u'4', "WX"}), timeout);
    QCOMPARE(bulletins.board().find("K0CALL", {u'4', "WX"})->text, QStringLiteral("Frost tonight"));

    QCOMPARE(station->bulletins().sendBulletin("3", "Net tonight 20:00"), QString());
    QCOMPARE(onAir(), QStringLiteral("N0CALL>APRS,WIDE2-2::BLN3     :Net tonight 20:00"));
    QCOMPARE(bulletins.board().entries().size(), size_t(2)); // our own heard back: one line
}

QTEST_GUILESS_MAIN(AgwDirewolfTest)
#include "tst_agw_direwolf.moc"
