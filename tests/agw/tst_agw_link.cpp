// The AGW link against a stand-in engine on a loopback socket.
#include "fake_agw_engine.h"
#include "monitor_text.h"
#include "transport/agw/agw_link.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

namespace {
// Milliseconds allowed for each wait; the burst test uses a longer wait of its own.
constexpr int timeout = 15000;

QByteArray nulPadded(const QByteArray& call) {
    return call + QByteArray(10 - call.size(), '\0');
}

QByteArray bareRequest(char kind) {
    // A bare request is a header of NULs with only the kind in byte 4 and a zero data length.
    QByteArray frame(36, '\0');
    frame[4] = kind;
    return frame;
}

// A link to the stand-in engine, with every signal written down in order.
struct Fixture {
    // adjust runs after the defaults, home call and engine address are set and before the link is
    // built, so the link starts from the adjusted settings.
    explicit Fixture(std::function<void(Settings&)> adjust = {}) {
        settings.resetToDefaults();
        settings.HOME_CALLSIGN = QStringLiteral("N0CALL");
        settings.AGW_HOST = QStringLiteral("127.0.0.1");
        settings.AGW_PORT = QString::number(engine.port());
        if (adjust)
            adjust(settings);
        link = std::make_unique<AgwLink>(settings, dir.filePath(QStringLiteral("vandrel.err")));
        // Short reconnection delays keep the reconnect tests well within the timeout.
        link->reconnection().setDelays(100ms, 400ms);
        // Heard stations, messages and acks share one list, so tests can check their order against
        // each other.
        QObject::connect(link.get(), &Link::stationHeard, [this](const QString& call) {
            events << QStringLiteral("heard ") + call;
        });
        QObject::connect(link.get(), &Link::messageForUser, [this](const ReceivedMessage& m) {
            events << QStringLiteral("message %1 %2 %3").arg(m.sender, m.text, m.addressee);
        });
        QObject::connect(link.get(), &Link::ackForUser,
                         [this](const QString& from, const QString& ack) {
                             events << QStringLiteral("ack %1 %2").arg(from, ack);
                         });
        QObject::connect(link.get(), &Link::statusText,
                         [this](const Words& text) { statuses << text.english(); });
        // Every change of connection state is recorded, so tests compare the exact sequence of ups
        // and downs.
        QObject::connect(link.get(), &Link::connectedChanged, [this](bool up) { indicator << up; });
    }
    // Starts the link and waits for its three requests; the first connection says so on
    // the status line too (a headless station logs it), and that status is taken off.
    bool startAndConnect() {
        link->start();
        const QString connected =
            QStringLiteral("Connected to the AGW engine at 127.0.0.1:%1").arg(engine.port());
        // Three frames (the version, port and monitoring requests) must arrive. removeOne returns
        // false, failing the call, if the connect status never came.
        return waitForFrames(3) &&
               QTest::qWaitFor([this] { return link->isConnected(); }, timeout) &&
               statuses.removeOne(connected);
    }
    bool waitForFrames(int count) {
        // count is a lower bound, so callers needing an exact number check the size afterwards.
        return QTest::qWaitFor([&] { return engine.frames().size() >= count; }, timeout);
    }
    FakeAgwEngine engine;
    QTemporaryDir dir;
    Settings settings;
    // Members are destroyed in reverse order, so the link goes before the settings, log directory
    // and engine it was built with.
    std::unique_ptr<AgwLink> link;
    QStringList events;
    QStringList statuses;
    QList<bool> indicator;
};
} // namespace

class AgwLinkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void asksVersionPortsAndMonitoringOnConnect();
    void txPortBeyondTheEnginesPortsIsRefused_data();
    void txPortBeyondTheEnginesPortsIsRefused();
    void actsOnMonitoredFramesInOrder();
    void neutralisesHostileFrames();
    void readsEveryFrameOfABurstThroughItsCap();
    void sendsPayloadAsUnproto_data();
    void sendsPayloadAsUnproto();
    void refusesToSend_data();
    void refusesToSend();
    void reconnectsAfterALostStream_data();
    void reconnectsAfterALostStream();
    void reportsARefusedConnection();
    void logsMalformedFrames();
};

void AgwLinkTest::asksVersionPortsAndMonitoringOnConnect() {
    Fixture f;
    QVERIFY(f.startAndConnect());
    // The link asks in a fixed order on every connection: version, ports, then monitoring.
    QCOMPARE(f.engine.received(), bareRequest('R') + bareRequest('G') + bareRequest('m'));
    // One connection gives one indicator change and leaves no status once the connect message is
    // removed.
    QCOMPARE(f.indicator, QList<bool>{true});
    QVERIFY(f.statuses.isEmpty());
}

// An engine given a port it does not have may transmit on another one: once the engine
// has said how many ports it has, nothing is sent on a port beyond them.
void AgwLinkTest::txPortBeyondTheEnginesPortsIsRefused_data() {
    QTest::addColumn<QString>("txPort");
    QTest::addColumn<QByteArray>("portInformation");
    QTest::addColumn<QString>("problem");
    // The explicit size keeps the trailing NUL as part of the answer.
    const QByteArray twoPorts("2;Port1 first soundcard;Port2 second soundcard;\0", 48);
    QTest::newRow("last port") << "2" << twoPorts << QString();
    QTest::newRow("one beyond")
        << "3" << twoPorts << "AGW_TX_PORT 3 is above the 2 radio port(s) the AGW engine reports";
    // A port count that is not a number sets no limit, so TX port 3 is still allowed.
    QTest::newRow("not a count") << "3" << QByteArray("x;Port1;") << QString();
}

void AgwLinkTest::txPortBeyondTheEnginesPortsIsRefused() {
    QFETCH(QString, txPort);
    QFETCH(QByteArray, portInformation);
    QFETCH(QString, problem);
    Fixture f([&](Settings& s) { s.AGW_TX_PORT = txPort; });
    QVERIFY(f.startAndConnect());
    // The port answer and a monitored frame go out in one write. The frame's event then shows that
    // the answer, which comes first, has been handled.
    f.engine.send(engineFrame('G', portInformation) +
                  engineFrame('U', monitorText("K0CALL", "APRS", {}, "!pos")));
    QTRY_COMPARE_WITH_TIMEOUT(f.events.size(), 1, timeout); // the 'G' answer was read
    QCOMPARE(f.statuses, problem.isEmpty() ? QStringList()
                                           : QStringList{problem + ": nothing is sent until it "
                                                                   "is corrected in the settings"});

    const bool sent = f.link->sendPayload(QStringLiteral(":K0CALL   :hi{001"));
    // A refused send returns false, and lastSendProblem holds the status text prefixed with Not
    // sent.
    QCOMPARE(sent, problem.isEmpty());
    QCOMPARE(f.link->lastSendProblem().english(),
             problem.isEmpty() ? QString() : QStringLiteral("Not sent: ") + problem);
    // A frame that went out is the last thing the engine got; one refused never leaves.
    QTRY_COMPARE_WITH_TIMEOUT(f.engine.frames().size(), sent ? 4 : 3, timeout);
}

void AgwLinkTest::actsOnMonitoredFramesInOrder() {
    // TX port 2 should put 1 in the port byte of the ack.
    Fixture f([](Settings& s) { s.AGW_TX_PORT = QStringLiteral("2"); });
    QVERIFY(f.startAndConnect());

    const QByteArray message =
        engineFrame('U', monitorText("K0CALL", "APRS", "WIDE2-2", ":N0CALL   :Hello{12"), "K0CALL");
    // A frame cut in the middle of its header, then several frames in one write: other
    // kinds of frame, an ack, and a DX spot that must not count as heard.
    f.engine.send(message.left(20));
    f.engine.send(message.mid(20));
    // The 'R' answer and the 'K' frame add no event, even though the 'K' frame holds a message to
    // N0CALL. The 'T' frame adds only heard N0CALL.
    f.engine.send(engineFrame('R', QByteArray::fromHex("d50700007f000000")) +
                  engineFrame('K', monitorText("K9XXX", "APRS", {}, ":N0CALL   :x{1")) +
                  engineFrame('U', monitorText("K1ABC", "APRS", {}, ":N0CALL   :ack7")) +
                  engineFrame('U', monitorText("K2DX", "APRS", {}, "DX de K2DX: 7.074")) +
                  engineFrame('T', monitorText("N0CALL", "APRS", {}, ":K0CALL   :ack12")));
    QTRY_COMPARE_WITH_TIMEOUT(f.events.size(), 5, timeout);
    QCOMPARE(f.events, (QStringList{"heard K0CALL", "message K0CALL Hello N0CALL", "heard K1ABC",
                                    "ack K1ABC ack7", "heard N0CALL"}));

    QVERIFY(f.waitForFrames(4));
    // The fourth frame acks message 12 to K0CALL. It has port byte 1, kind 'V' and data length 27
    // = 1 count + 10 via + 16 payload bytes.
    const QByteArray ack = QByteArray::fromHex("01000000"
                                               "5600f000") +
                           nulPadded("N0CALL") + nulPadded("APRS") +
                           QByteArray::fromHex("1b000000"
                                               "00000000"
                                               "01") +
                           nulPadded("WIDE2-2") + ":K0CALL   :ack12";
    QCOMPARE(f.engine.frames().value(3).toHex(' '), ack.toHex(' '));
    // Only that ack goes out: the ack received from K1ABC and the 'K' message cause no
    // transmission.
    QCOMPARE(f.engine.frames().size(), 4);
}

// Frames heard on the air built to drive a terminal, to smuggle bytes into our acks, or
// to pose as a sender that is no call sign: the user sees the text with its control
// characters replaced, and only a checked number is ever acked on air.
void AgwLinkTest::neutralisesHostileFrames() {
    Fixture f;
    QVERIFY(f.startAndConnect());
    const auto heard = [](const QByteArray& from, const QByteArray& info) {
        return engineFrame('U', monitorText(from, "APRS", {}, info), from);
    };
    // In order, these are escape and bell bytes in the text, an escape sequence inside the from
    // call, bytes after the number, text after the number, a hundred-digit ack, an empty number
    // and a plain message.
    f.engine.send(heard("K0CALL", "\x3aN0CALL   :\x1b[2J\x1b]0;owned\x07hi{1") +
                  heard("K0\x1b[31mCALL", ":N0CALL   :from a forged call{2") +
                  heard("K1ABC", ":N0CALL   :x{12\x1b[31mZ\x7f") +
                  heard("K2ABC", ":N0CALL   :y{11}\xc3\xbf\xc3\xbe;;") +
                  heard("K3ABC", ":N0CALL   :ack" + QByteArray(100, '7')) +
                  heard("K4ABC", ":N0CALL   :hi{") + heard("K5ABC", ":N0CALL   :fine{5"));
    // The forged call brings no event at all, not even heard. Control bytes become U+FFFD, each
    // shown text stops at its '{', and the hundred-digit ack gives no ack event.
    const QStringList expected{
        "heard K0CALL",
        QStringLiteral("message K0CALL \uFFFD[2J\uFFFD]0;owned\uFFFDhi N0CALL"),
        "heard K1ABC",
        "message K1ABC x N0CALL",
        "heard K2ABC",
        "message K2ABC y N0CALL",
        "heard K3ABC",
        "heard K4ABC",
        "message K4ABC hi N0CALL",
        "heard K5ABC",
        "message K5ABC fine N0CALL"};
    QTRY_COMPARE_WITH_TIMEOUT(f.events, expected, timeout);
    // The three requests, then exactly two acks.
    QVERIFY(f.waitForFrames(5));
    // Only messages 1 and 5 are acked. Numbers followed by other bytes, and an empty number, get
    // no ack.
    QVERIFY(f.engine.frames().value(3).endsWith(":K0CALL   :ack1"));
    // The addressee is padded with blanks to nine characters: K5ABC plus four.
    QVERIFY(f.engine.frames().value(4).endsWith(":K5ABC    :ack5"));
    // A short pause gives any extra ack time to arrive before the count is checked.
    QTest::qWait(50);
    QCOMPARE(f.engine.frames().size(), 5);
}

// An engine that writes far more than the link's read buffer holds: TCP holds it back
// while the link works through the frames, and not one is lost, cut or taken twice.
void AgwLinkTest::readsEveryFrameOfABurstThroughItsCap() {
    Fixture f;
    QVERIFY(f.startAndConnect());

    constexpr int frames = 20000; // about 2.5 MB, many times the read buffer
    QByteArray burst;
    QStringList expected;
    for (int n = 1; n <= frames; ++n) {
        const QByteArray from = "K" + QByteArray::number(n);
        // Every thousandth frame is a message to N0CALL without a number, so it is shown but not
        // acked.
        const QByteArray info = n % 1000 == 0 ? ":N0CALL   :burst " + QByteArray::number(n)
                                              : "=5212.34N/01023.45E-PHG2360 position";
        burst += engineFrame('U', monitorText(from, "APRS", "WIDE1-1,WIDE2-1", info), from);
        expected << "heard " + from;
        if (n % 1000 == 0)
            expected << "message " + from + " burst " + QString::number(n) + " N0CALL";
    }
    f.engine.send(burst);
    QTRY_COMPARE_WITH_TIMEOUT(f.events.size(), expected.size(), 60000);
    // Comparing the whole list checks the order as well as the count.
    QCOMPARE(f.events, expected);
}

void AgwLinkTest::sendsPayloadAsUnproto_data() {
    QTest::addColumn<QString>("unproto");
    QTest::addColumn<QString>("txPort");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("txPortProblem");
    const QByteArray payload = ":K0CALL   :text{000";
    const QByteArray calls = nulPadded("N0CALL") + nulPadded("APRS");
    // A two-call path makes a 'V' frame on port 0 with length 0x28 = 40 = 1 count + 20 via + 19
    // payload bytes.
    QTest::newRow("path of two calls") << "WIDE1-1,WIDE2-1"
                                       << "1"
                                       << QByteArray::fromHex("00000000"
                                                              "5600f000") +
                                              calls +
                                              QByteArray::fromHex("28000000"
                                                                  "00000000"
                                                                  "02") +
                                              nulPadded("WIDE1-1") + nulPadded("WIDE2-1") + payload
                                       << false;
    // No path makes an 'M' frame (0x4d) with no via block. TX port 3 becomes port byte 2, and the
    // length is the 19 payload bytes.
    QTest::newRow("no path") << ""
                             << "3"
                             << QByteArray::fromHex("02000000"
                                                    "4d00f000") +
                                    calls +
                                    QByteArray::fromHex("13000000"
                                                        "00000000") +
                                    payload
                             << false;
    // A TX port that is not a number is reported at start, yet the payload still goes out on port
    // 0.
    QTest::newRow("TX port not a number") << ""
                                          << "x"
                                          << QByteArray::fromHex("00000000"
                                                                 "4d00f000") +
                                                 calls +
                                                 QByteArray::fromHex("13000000"
                                                                     "00000000") +
                                                 payload
                                          << true;
}

void AgwLinkTest::sendsPayloadAsUnproto() {
    QFETCH(QString, unproto);
    QFETCH(QString, txPort);
    QFETCH(QByteArray, expected);
    QFETCH(bool, txPortProblem);
    Fixture f([&](Settings& s) {
        s.UNPROTO = unproto;
        s.AGW_TX_PORT = txPort;
    });
    QVERIFY(f.startAndConnect());
    // Only the bad TX port row leaves a status beyond the connect message.
    QCOMPARE(f.statuses.size(), txPortProblem ? 1 : 0);
    QVERIFY(f.link->sendPayload(QStringLiteral(":K0CALL   :text{000")));
    QVERIFY(f.waitForFrames(4));
    QCOMPARE(f.engine.frames().value(3).toHex(' '), expected.toHex(' '));
}

void AgwLinkTest::refusesToSend_data() {
    QTest::addColumn<QString>("homeCall");
    // The call is valid, but the link is never started, so there is nothing to send on.
    QTest::newRow("link down") << "N0CALL";
    // A call sign the AX.25 address cannot hold keeps the link from starting.
    QTest::newRow("empty call") << "";
    QTest::newRow("call too long") << "N0CALL-151";
    QTest::newRow("lower-case call") << "n0call";
    QTest::newRow("seven characters") << "N0CALLX";
    QTest::newRow("SSID 16") << "N0CALL-16";
    QTest::newRow("letters in the SSID") << "N0CALL-AB";
    QTest::newRow("blank inside") << "G4 XYZ";
    QTest::newRow("dash without SSID") << "N0CALL-";
}

void AgwLinkTest::refusesToSend() {
    QFETCH(QString, homeCall);
    Fixture f([&](Settings& s) { s.HOME_CALLSIGN = homeCall; });
    // A bad call is refused on start: the indicator reports down once, and the status names
    // HOME_CALLSIGN.
    if (homeCall != QLatin1String("N0CALL")) {
        f.link->start();
        QCOMPARE(f.indicator, QList<bool>{false});
        QCOMPARE(f.statuses.size(), 1);
        QVERIFY2(f.statuses.first().startsWith(
                     QStringLiteral("AGW link not started: HOME_CALLSIGN: ")) &&
                     f.statuses.first().endsWith(QStringLiteral("; correct it in the settings")),
                 qPrintable(f.statuses.first()));
        // The list is cleared so the next check sees only the send refusal.
        f.statuses.clear();
    }
    QVERIFY(!f.link->sendPayload(QStringLiteral(":K0CALL   :text{000")));
    QCOMPARE(f.statuses.size(), 1);
    QVERIFY(f.statuses.first().startsWith(QStringLiteral("Not sent: ")));
    // The status shown and lastSendProblem carry the same text.
    QCOMPARE(f.link->lastSendProblem().english(), f.statuses.first());
    QVERIFY(!f.link->isConnected());
    // No row ever opens a connection to the engine.
    QCOMPARE(f.engine.connections(), 0);
}

void AgwLinkTest::reconnectsAfterALostStream_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("status");
    QTest::newRow("engine closes") << QByteArray() << "AGW Connection Lost";
    // An empty 'U' frame gets its length bytes overwritten. Read little-endian, a 1 in the first
    // and third bytes of the length makes 1 + 65536 = 65537.
    QByteArray huge = engineFrame('U', {});
    huge[28] = '\x01';
    huge[30] = '\x01'; // 65537 bytes announced
    // A good frame follows the bad header. It goes with the dropped connection, so no event
    // appears.
    QTest::newRow("length out of step")
        << huge + engineFrame('U', monitorText("K0CALL", "APRS", {}, "!pos"))
        << "AGW stream out of step (a frame of 65537 data bytes): connection dropped, reconnecting";
}

void AgwLinkTest::reconnectsAfterALostStream() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, status);
    Fixture f;
    QVERIFY(f.startAndConnect());
    if (bytes.isEmpty())
        f.engine.closeConnection();
    else
        f.engine.send(bytes);
    QTRY_VERIFY_WITH_TIMEOUT(f.statuses.contains(status), timeout);
    // The indicator goes down once, after the first up.
    QTRY_COMPARE_WITH_TIMEOUT(f.indicator, (QList<bool>{true, false}), timeout);
    QVERIFY(f.events.isEmpty());

    // A new connection asks again for everything, monitoring included.
    QTRY_COMPARE_WITH_TIMEOUT(f.engine.connections(), 2, timeout);
    QVERIFY(f.waitForFrames(3));
    QTRY_VERIFY_WITH_TIMEOUT(f.link->isConnected(), timeout);
    // The second connection sends the same three requests as the first.
    QCOMPARE(f.engine.received(), bareRequest('R') + bareRequest('G') + bareRequest('m'));
    QCOMPARE(f.indicator, (QList<bool>{true, false, true}));
    // The connect status stays in the list here, since startAndConnect removes it only for the
    // first connection.
    QVERIFY(f.statuses.last().startsWith(QStringLiteral("Connected to the AGW engine")));
    f.engine.send(engineFrame('U', monitorText("K0CALL", "APRS", {}, "!pos")));
    // Monitored frames are acted on again over the new connection.
    QTRY_COMPARE_WITH_TIMEOUT(f.events, QStringList{"heard K0CALL"}, timeout);
}

void AgwLinkTest::reportsARefusedConnection() {
    quint16 closedPort = 0;
    {
        // The probe takes a free loopback port and closes at the end of the block, leaving that
        // port with nothing listening.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    Fixture f([&](Settings& s) { s.AGW_PORT = QString::number(closedPort); });
    f.link->start();
    QTRY_VERIFY_WITH_TIMEOUT(f.statuses.contains(QStringLiteral("AGW Connection refused by "
                                                                "127.0.0.1:%1")
                                                     .arg(closedPort)),
                             timeout);
    // The first report of the indicator is down.
    QCOMPARE(f.indicator.value(0), false);
    // It keeps trying, and says so.
    QTRY_VERIFY_WITH_TIMEOUT(f.statuses.contains(QStringLiteral("Reconnecting to the AGW engine "
                                                                "at 127.0.0.1:%1")
                                                     .arg(closedPort)),
                             timeout);
    QVERIFY(!f.link->isConnected());
}

void AgwLinkTest::logsMalformedFrames() {
    Fixture f;
    QVERIFY(f.startAndConnect());
    // The first text has no blank after the To call, which is the logged reason. The second frame
    // is still handled, so the link stays up.
    f.engine.send(engineFrame('U', "1:Fm K0CALL To APRS\r:N0CALL   :Hi{1\r") +
                  engineFrame('U', monitorText("K1ABC", "APRS", {}, "!pos")));
    QTRY_COMPARE_WITH_TIMEOUT(f.events, QStringList{"heard K1ABC"}, timeout);
    QFile log(f.dir.filePath(QStringLiteral("vandrel.err")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The data comes right after the reason because it has no leading blank. CR bytes appear as
    // <0x0d>, and the entry ends with CR LF.
    QCOMPARE(log.readAll(), QByteArray("\"AGW-Winsock error:no blank after the To call1:Fm K0CALL "
                                       "To APRS<0x0d>:N0CALL   :Hi{1<0x0d>\"\r\n"));
}

QTEST_GUILESS_MAIN(AgwLinkTest)
#include "tst_agw_link.moc"
