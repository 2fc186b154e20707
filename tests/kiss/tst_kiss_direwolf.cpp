// The KISS link through a real Dire Wolf: its KISS TCP port, and its pseudo-terminal
// KISS ("direwolf -p") as the serial case. The station, set up for each, shows a message
// Dire Wolf hears and acks it on air, sends a typed message that Dire Wolf transmits, and
// takes the ack that comes back. Dire Wolf runs here with the peer's configuration plus
// a KISS port, in the run folder the peer's scripts read (injecting and decoding the
// transmitted audio).
#include "base/line_file.h"
#include "direwolf_peer.h"
#include "station/station.h"
#include "station_spies.h"
#include "transport/link.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>
#include <memory>

namespace {

constexpr int timeout = 30000;

// A port from 20000 to 32767 (Dire Wolf quietly replaces higher ones) free for TCP, and
// for UDP when `udpToo`.
quint16 freeTestPort(bool udpToo) {
    for (quint16 port = quint16(20000 + QRandomGenerator::global()->bounded(12000));; ++port) {
        if (port > 32700)
            port = 20000;
        QTcpServer tcp;
        if (!tcp.listen(QHostAddress::Any, port))
            continue;
        QUdpSocket udp;
        if (!udpToo || udp.bind(QHostAddress::Any, port))
            return port;
    }
}

} // namespace

class KissDirewolfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void overTcp() { exchangeThrough(QStringLiteral("KISS"), QStringLiteral("tcp")); }
    void overPseudoTerminal() {
        exchangeThrough(QStringLiteral("KISS-Serial"), QStringLiteral("serial"));
    }

private:
    void exchangeThrough(const QString& commsType, const QString& folder);
    bool inject(const QString& packet) {
        bool ok = false;
        peer.run(QStringLiteral("inject-packet"), {packet}, &ok);
        return ok;
    }
    // The next frame Dire Wolf transmitted, as a TNC2 line.
    QString onAir() {
        return peer.run(QStringLiteral("read-tx"),
                        {QStringLiteral("--new"), QStringLiteral("--wait"), QStringLiteral("20"),
                         QStringLiteral("--count"), QStringLiteral("1")});
    }
    QString log() const {
        QFile file(runDir + QStringLiteral("/direwolf.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    DirewolfPeer peer; // its scripts and folder; Dire Wolf itself is started here
    QString runDir;
    QProcess direwolf;
    quint16 kissPort = 0;
    QString pty;
};

void KissDirewolfTest::initTestCase() {
    if (const QString missing = DirewolfPeer::missing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    runDir = peer.filePath(QStringLiteral("direwolf"));
    QVERIFY(QDir().mkpath(runDir));
    const quint16 agwPort = freeTestPort(true);
    kissPort = freeTestPort(false);
    QFile templateFile(DirewolfPeer::peerDir() + QStringLiteral("/direwolf.conf"));
    QVERIFY(templateFile.open(QIODevice::ReadOnly));
    QString config = QString::fromUtf8(templateFile.readAll());
    config.replace(QStringLiteral("@AGWPORT@"), QString::number(agwPort))
        .replace(QStringLiteral("@UDPPORT@"), QString::number(agwPort))
        .replace(QStringLiteral("@TXFILE@"), QStringLiteral("tx.raw"))
        .replace(QStringLiteral("KISSPORT 0"), QStringLiteral("KISSPORT %1").arg(kissPort));
    QCOMPARE(linefile::replace(runDir + QStringLiteral("/direwolf.conf"), config.split(u'\n')),
             QString());
    QCOMPARE(linefile::replace(runDir + QStringLiteral("/udpport"), {QString::number(agwPort)}),
             QString());

    direwolf.setWorkingDirectory(runDir); // its "file:tx.raw" output is relative
    direwolf.setStandardOutputFile(runDir + QStringLiteral("/direwolf.log"));
    direwolf.setProcessChannelMode(QProcess::MergedChannels);
    direwolf.start(QStringLiteral("direwolf"),
                   {QStringLiteral("-c"), runDir + QStringLiteral("/direwolf.conf"),
                    QStringLiteral("-t"), QStringLiteral("0"), QStringLiteral("-p")});
    QVERIFY(direwolf.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        log().contains(QStringLiteral("Ready to accept KISS TCP client application")), timeout);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Virtual KISS TNC is available on (\\S+)")).match(log());
    QVERIFY2(match.hasMatch(), qPrintable(log()));
    pty = match.captured(1);
}

void KissDirewolfTest::cleanupTestCase() {
    if (direwolf.state() != QProcess::NotRunning) {
        direwolf.kill();
        direwolf.waitForFinished(10000);
    }
}

void KissDirewolfTest::exchangeThrough(const QString& commsType, const QString& folder) {
    const QString data = peer.filePath(folder);
    QVERIFY(QDir().mkpath(data));
    QCOMPARE(
        linefile::replace(
            data + QStringLiteral("/tarnby.ini"),
            {QStringLiteral("HOME_CALLSIGN=N0CALL"), QStringLiteral("COMMS_TYPE=") + commsType,
             QStringLiteral("KISS_HOST=127.0.0.1"), QStringLiteral("KISS_PORT=%1").arg(kissPort),
             QStringLiteral("KISS_DEVICE=") + pty, QStringLiteral("UNPROTO=WIDE1-1,WIDE2-1")}),
        QString());
    Station station{DataFolder(data)};
    QStringList statuses;
    connect(&station.statusBoard(), &StatusBoard::statusChanged, this,
            [&statuses](const QString& text) { statuses << text; });
    station.Form_Load();
    QTRY_VERIFY_WITH_TIMEOUT(station.statusBoard().indicator(), timeout);
    const QString connected = commsType == QLatin1String("KISS")
                                  ? QStringLiteral("KISS TNC 127.0.0.1:%1 connected").arg(kissPort)
                                  : QStringLiteral("KISS TNC %1 connected").arg(pty);
    QVERIFY2(statuses.contains(connected), qPrintable(statuses.join(u'|')));

    // Heard, shown and acked on air, through the path.
    ShownSpy shown(&station);
    const QString number =
        folder == QLatin1String("tcp") ? QStringLiteral("77") : QStringLiteral("78");
    QVERIFY(inject(QStringLiteral("K0CALL>APRS,WIDE2-2::N0CALL   :Over KISS{") + number));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), timeout);
    QCOMPARE(shown.first(), (QVariantList{"K0CALL", "Over KISS", false}));
    QCOMPARE(onAir(), QStringLiteral("N0CALL>APRS,WIDE1-1,WIDE2-1::K0CALL   :ack") + number);

    // Typed, transmitted, acked back.
    const auto pending = [&station] {
        return int(station.messages().outbox().pendingMessages().pendingCount());
    };
    const QString sequence = station.settings().SEQUENCE_NUMBER.rightJustified(3, u'0');
    station.messages().sendMessage(QStringLiteral("K0CALL"), QStringLiteral("Typed over KISS"));
    QCOMPARE(onAir(),
             QStringLiteral("N0CALL>APRS,WIDE1-1,WIDE2-1::K0CALL   :Typed over KISS{") + sequence);
    QCOMPARE(pending(), 1);
    QVERIFY(inject(QStringLiteral("K0CALL>APRS::N0CALL   :ack") + sequence));
    QTRY_COMPARE_WITH_TIMEOUT(pending(), 0, timeout);
}

QTEST_GUILESS_MAIN(KissDirewolfTest)
#include "tst_kiss_direwolf.moc"
