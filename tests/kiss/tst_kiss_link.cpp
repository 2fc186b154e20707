// The KISS link against a TNC played by the test: over TCP (a listening socket) the
// parameter frames after connecting, a sent frame taken apart, received frames cut
// anywhere (a TNC's own frames ignored, others dropped and counted), the auto-ack, a
// lost connection said and made again; calls and paths AX.25 cannot carry refused before
// sending; and over a serial line (a socat pseudo-terminal pair) a TNC that goes away in
// the middle of a frame and comes back, with the message that waited meanwhile sent.
#include "base/line_file.h"
#include "station/station.h"
#include "transport/kiss/ax25_frame.h"
#include "transport/kiss/kiss_framing.h"
#include "transport/kiss/kiss_link.h"
#include "transport/kiss/kiss_receive.h"

#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

constexpr int timeout = 20000;

Settings kissSettings() {
    Settings s;
    s.resetToDefaults();
    s.HOME_CALLSIGN = QStringLiteral("N0CALL");
    s.COMMS_TYPE = QStringLiteral("KISS");
    s.KISS_HOST = QStringLiteral("127.0.0.1");
    s.UNPROTO = QStringLiteral("WIDE1-1");
    return s;
}

// Every frame in `bytes`.
QList<QByteArray> framesIn(const QByteArray& bytes) {
    KissDeframer deframer;
    QList<QByteArray> frames;
    deframer.feed(bytes, [&](QByteArrayView frame) {
        frames << frame.toByteArray();
        return true;
    });
    return frames;
}

// What a TNC sends for a frame it heard: "\x00" and the AX.25 frame, KISS-encoded.
QByteArray heard(const QString& from, const QByteArray& info) {
    return kiss::encode(0, kiss::Data,
                        ax25::buildUiFrame(from, QStringLiteral("APRS"), QString(), info).bytes);
}

} // namespace

class KissLinkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void overTcp();
    void refusesWhatAx25CannotCarry();
    void serialTncThatGoesAwayIsReopened();
};

void KissLinkTest::overTcp() {
    QTcpServer tnc;
    QVERIFY(tnc.listen(QHostAddress::LocalHost, 0));
    Settings s = kissSettings();
    s.KISS_PORT = QString::number(tnc.serverPort());
    s.KISS_TX_PORT = QStringLiteral("2");
    s.KISS_TXDELAY = QStringLiteral("30");
    s.KISS_FULLDUPLEX = QStringLiteral("true");
    KissLink link(s);
    link.reconnection().setDelays(std::chrono::milliseconds(100), std::chrono::milliseconds(200));
    QStringList statuses;
    connect(&link, &Link::statusText, this, [&](const Words& text) { statuses << text.english(); });
    QSignalSpy forUser(&link, &Link::messageForUser);
    link.start();
    QTRY_VERIFY_WITH_TIMEOUT(tnc.hasPendingConnections(), timeout);
    std::unique_ptr<QTcpSocket> socket(tnc.nextPendingConnection());
    QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), timeout);
    const QString name = QStringLiteral("KISS TNC 127.0.0.1:%1").arg(tnc.serverPort());
    QCOMPARE(statuses.last(), name + QStringLiteral(" connected"));

    // The chosen parameters, on the chosen port, and nothing else.
    QTRY_COMPARE_WITH_TIMEOUT(socket->bytesAvailable(), qint64(8), timeout);
    QCOMPARE(socket->readAll(), QByteArray("\xC0\x21\x1E\xC0\xC0\x25\x01\xC0"));

    // A sent payload: a UI frame from the user's call to APRS through UNPROTO, port 2.
    QVERIFY(link.sendPayload(QStringLiteral(":K0ABC    :Hi{1")));
    QTRY_VERIFY_WITH_TIMEOUT(socket->bytesAvailable() > 0, timeout);
    QList<QByteArray> sent = framesIn(socket->readAll());
    QCOMPARE(sent.size(), 1);
    KissReceived back = decodeKissFrame(sent[0], QStringLiteral("K0ABC"));
    QCOMPARE(back.port, quint8(2));
    QCOMPARE(back.frame.source.call(), QByteArrayView("N0CALL"));
    QCOMPARE(back.frame.path(), QByteArray("WIDE1-1"));
    QCOMPARE(back.frame.info, QByteArrayView(":K0ABC    :Hi{1"));

    // Received: a hardware frame, an I frame and a message, written one byte at a time.
    QByteArray iFrame = heard(QStringLiteral("K0ABC"), "x");
    iFrame[2 + 14] = 0x00; // the control byte after the type byte and two addresses
    const QByteArray stream = kiss::encode(0, 6, "\x01\x02") + iFrame +
                              heard(QStringLiteral("K0ABC"), ":N0CALL   :Hello{42");
    for (const char c : stream) {
        socket->write(&c, 1);
        socket->flush();
    }
    QTRY_COMPARE_WITH_TIMEOUT(forUser.size(), 1, timeout);
    QCOMPARE(forUser.first().first().value<ReceivedMessage>().text, QStringLiteral("Hello"));
    QCOMPARE(link.ignoredFrames(), quint64(1));
    QCOMPARE(link.droppedFrames(), quint64(1));
    QTRY_VERIFY_WITH_TIMEOUT(socket->bytesAvailable() > 0, timeout);
    sent = framesIn(socket->readAll());
    QCOMPARE(sent.size(), 1);
    QCOMPARE(decodeKissFrame(sent[0], QStringLiteral("K0ABC")).frame.info,
             QByteArrayView(":K0ABC    :ack42"));

    // Lost, said, and made again.
    socket->close();
    QTRY_VERIFY_WITH_TIMEOUT(!link.isConnected(), timeout);
    QVERIFY2(statuses.contains(name + QStringLiteral(" Connection Lost")),
             qPrintable(statuses.join(u'|')));
    QVERIFY(!link.sendPayload(QStringLiteral(":K0ABC    :Hi{2")));
    QCOMPARE(link.lastSendProblem().english(),
             QStringLiteral("Not sent: no connection to the ") + name);
    QTRY_VERIFY_WITH_TIMEOUT(tnc.hasPendingConnections(), timeout);
    socket.reset(tnc.nextPendingConnection());
    QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), timeout);
    QCOMPARE(statuses.last(), name + QStringLiteral(" connected"));
}

void KissLinkTest::refusesWhatAx25CannotCarry() {
    struct Case {
        const char* call;
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"N0CALL", "WIDE1-1,WIDE2-16", "Not sent: UNPROTO path: \"WIDE2-16\""},
        {"N0CALL", "WIDE1-1,TOOLONG1", "Not sent: UNPROTO path: \"TOOLONG1\""},
        {"N0CALL", "A,B,C,D,E,F,G,H,I", "more than 8"},
        {"N0CALL-16", "", "Not sent: HOME_CALLSIGN"},
    };
    for (const Case& c : cases) {
        Settings s = kissSettings();
        s.HOME_CALLSIGN = QLatin1String(c.call);
        s.UNPROTO = QLatin1String(c.path);
        KissLink link(s);
        QVERIFY2(link.sendRefusal().english().contains(QLatin1String(c.reason)),
                 qPrintable(link.sendRefusal().english()));
        QVERIFY(!link.sendPayload(QStringLiteral(":K0ABC    :x{1")));
        QCOMPARE(link.lastSendProblem(), link.sendRefusal());
    }
}

void KissLinkTest::serialTncThatGoesAwayIsReopened() {
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QSKIP("socat is not installed (apt-get install socat)");
    QTemporaryDir folder;
    const QString tncSide = folder.filePath(QStringLiteral("tnc"));
    const QString ourSide = folder.filePath(QStringLiteral("host"));
    QProcess socat;
    const auto plugIn = [&] {
        socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + ourSide,
                                              QStringLiteral("pty,raw,echo=0,link=") + tncSide});
        return socat.waitForStarted() &&
               QTest::qWaitFor(
                   [&] { return QFileInfo::exists(ourSide) && QFileInfo::exists(tncSide); },
                   timeout);
    };
    QVERIFY(plugIn());
    const QString data = folder.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    QCOMPARE(linefile::replace(data + QStringLiteral("/tarnby.ini"),
                               {QStringLiteral("HOME_CALLSIGN=N0CALL"),
                                QStringLiteral("COMMS_TYPE=KISS-Serial"),
                                QStringLiteral("KISS_DEVICE=") + ourSide,
                                QStringLiteral("KISS_SPEED=9600"), QStringLiteral("UNPROTO=")}),
             QString());
    Station station{DataFolder(data)};
    QStringList statuses;
    connect(&station.statusBoard(), &StatusBoard::statusChanged, this,
            [&statuses](const QString& text) { statuses << text; });
    station.Form_Load();
    QTRY_VERIFY_WITH_TIMEOUT(station.statusBoard().indicator(), timeout);
    const QString name = QStringLiteral("KISS TNC ") + ourSide;

    // The TNC goes away with half a frame sent.
    {
        QSerialPort tnc(tncSide);
        QVERIFY(tnc.open(QIODevice::ReadWrite));
        const QByteArray frame = heard(QStringLiteral("K0ABC"), ":N0CALL   :cut{5");
        QCOMPARE(tnc.write(frame.left(frame.size() / 2)), frame.size() / 2);
        QVERIFY(tnc.waitForBytesWritten(timeout));
    }
    socat.terminate();
    QVERIFY(socat.waitForFinished(timeout));
    QTRY_VERIFY_WITH_TIMEOUT(!station.statusBoard().indicator(), timeout);
    QVERIFY2(statuses.contains(name + QStringLiteral(" Connection Lost")),
             qPrintable(statuses.join(u'|')));

    // A message typed meanwhile waits, and leaves when the TNC is back.
    const QString number = station.settings().SEQUENCE_NUMBER.rightJustified(3, u'0');
    station.messages().sendMessage(QStringLiteral("K0ABC"), QStringLiteral("While away"));
    QCOMPARE(int(station.messages().outbox().pendingMessages().pendingCount()), 1);
    QVERIFY(plugIn());
    QSerialPort tnc(tncSide);
    QVERIFY(tnc.open(QIODevice::ReadWrite));
    QTRY_VERIFY_WITH_TIMEOUT(station.statusBoard().indicator(), 3 * timeout);
    QCOMPARE(statuses.last().left(name.size() + 10), name + QStringLiteral(" connected"));
    QByteArray got;
    QTRY_VERIFY_WITH_TIMEOUT((got += tnc.readAll(), framesIn(got).size() >= 1), timeout);
    QCOMPARE(decodeKissFrame(framesIn(got).first(), QStringLiteral("K0ABC")).frame.info,
             QByteArrayView(":K0ABC    :While away{" + number.toLatin1()));

    // Read from the start of the next frame, not the broken one.
    QSignalSpy shown(&station.messages(), &MessageDesk::conversationMessage);
    tnc.write(heard(QStringLiteral("K0ABC"), ":N0CALL   :ack" + number.toLatin1()));
    QTRY_COMPARE_WITH_TIMEOUT(int(station.messages().outbox().pendingMessages().pendingCount()), 0,
                              timeout);
    socat.terminate();
    socat.waitForFinished(timeout);
}

QTEST_GUILESS_MAIN(KissLinkTest)
#include "tst_kiss_link.moc"
