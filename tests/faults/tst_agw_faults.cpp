// The AGW link against an engine that misbehaves: it closes or resets the connection in
// the middle of a frame, sends garbage, announces a 2 GiB frame, never says anything, or
// keeps sending messages while it reads nothing (what waits to be written stays bounded).
// The link never crashes, never waits for the impossible, reconnects, and a half-received
// frame of the old connection never joins the first frame of the new one.
#include "../agw/fake_agw_engine.h"
#include "../agw/monitor_text.h"
#include "transport/agw/agw_link.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace std::chrono_literals;

namespace {
constexpr int timeout = 15000;

enum class Fault { CloseMidHeader, CloseMidData, ResetMidData, Garbage, TwoGiBLength };

struct Fixture {
    Fixture() {
        settings.resetToDefaults();
        settings.HOME_CALLSIGN = QStringLiteral("N0CALL");
        settings.AGW_HOST = QStringLiteral("127.0.0.1");
        settings.AGW_PORT = QString::number(engine.port());
        link = std::make_unique<AgwLink>(settings, dir.filePath(QStringLiteral("vandrel.err")));
        link->reconnection().setDelays(100ms, 400ms);
        QObject::connect(link.get(), &Link::messageForUser, [this](const ReceivedMessage& message) {
            messages << message.sender + QLatin1Char(' ') + message.text;
        });
        QObject::connect(link.get(), &Link::statusText,
                         [this](const Words& text) { statuses << text.english(); });
    }
    bool connected(int connections) {
        return QTest::qWaitFor(
            [&] {
                return engine.connections() == connections && engine.frames().size() >= 3 &&
                       link->isConnected();
            },
            timeout);
    }
    FakeAgwEngine engine;
    QTemporaryDir dir;
    Settings settings;
    std::unique_ptr<AgwLink> link;
    QStringList messages;
    QStringList statuses;
};

QByteArray messageFrame(const QByteArray& text) {
    return engineFrame('U', monitorText("K0CALL", "APRS", {}, ":N0CALL   :" + text), "K0CALL");
}

} // namespace

class AgwFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newConnectionStartsClean_data();
    void newConnectionStartsClean();
    void silentEngineHoldsNothingUp();
    void dropsAnEngineThatNeverReads();
};

void AgwFaultsTest::newConnectionStartsClean_data() {
    QTest::addColumn<int>("fault");
    QTest::newRow("close in a header") << int(Fault::CloseMidHeader);
    QTest::newRow("close in the data") << int(Fault::CloseMidData);
    QTest::newRow("reset in the data") << int(Fault::ResetMidData);
    QTest::newRow("garbage") << int(Fault::Garbage);
    QTest::newRow("2 GiB data length") << int(Fault::TwoGiBLength);
}

void AgwFaultsTest::newConnectionStartsClean() {
    QFETCH(int, fault);
    Fixture f;
    f.link->start();
    QVERIFY(f.connected(1));

    const QByteArray first = messageFrame("first{1");
    QByteArray bytes;
    switch (Fault(fault)) {
    case Fault::CloseMidHeader:
        bytes = first.left(20);
        break;
    case Fault::CloseMidData:
    case Fault::ResetMidData:
        bytes = first.left(first.size() - 5);
        break;
    case Fault::Garbage: {
        bytes.resize(4096);
        QRandomGenerator random(9); // its first header announces some 2.6 GB
        for (char& c : bytes)
            c = char(random.bounded(256));
        break;
    }
    case Fault::TwoGiBLength:
        bytes = engineFrame('U', "x");
        bytes[28] = bytes[29] = bytes[30] = '\0';
        bytes[31] = '\x80'; // 2^31 data bytes announced
        bytes += first;
        break;
    }
    f.engine.send(bytes);
    if (Fault(fault) == Fault::Garbage || Fault(fault) == Fault::TwoGiBLength) {
        // The link drops the connection itself rather than wait for such a frame.
        QTRY_VERIFY_WITH_TIMEOUT(
            f.statuses.filter(QStringLiteral("AGW stream out of step")).size() == 1, timeout);
    } else {
        // Let the link read what was sent, then end the connection.
        QTest::qWait(100);
        if (Fault(fault) == Fault::ResetMidData)
            f.engine.resetConnection();
        else
            f.engine.closeConnection();
    }

    // The next connection: its first frame arrives whole and is the only one taken.
    QVERIFY(f.connected(2));
    f.messages.removeIf([](const QString& m) { return !m.startsWith(QLatin1String("K0CALL")); });
    QCOMPARE(f.messages, QStringList());
    f.engine.send(messageFrame("second{2"));
    QTRY_COMPARE_WITH_TIMEOUT(f.messages, QStringList{"K0CALL second"}, timeout);
}

// An engine that accepts but never answers: the link counts as connected (a quiet radio
// channel is normal), sends without waiting for anything, and closes promptly.
void AgwFaultsTest::silentEngineHoldsNothingUp() {
    QTcpServer mute; // never accepts: the kernel completes the connection all the same
    QVERIFY(mute.listen(QHostAddress::LocalHost, 0));
    Fixture f;
    f.settings.AGW_PORT = QString::number(mute.serverPort());
    f.link = std::make_unique<AgwLink>(f.settings, f.dir.filePath(QStringLiteral("vandrel.err")));
    f.link->start();
    QTRY_VERIFY_WITH_TIMEOUT(f.link->isConnected(), timeout);
    for (int i = 0; i < 100; ++i)
        QVERIFY(f.link->sendViaAGW(QStringLiteral(":K0CALL   :hello{%1").arg(i)));
    f.link.reset(); // no wait for the engine on the way out
}

// An engine that floods the link with numbered messages and reads nothing: each message is
// acked, the acks cannot leave, and the link must drop the connection once about 1 MiB
// waits instead of growing without end, then connect anew.
void AgwFaultsTest::dropsAnEngineThatNeverReads() {
    Fixture f;
    f.link->start();
    QVERIFY(f.connected(1));
    f.engine.stopReading();

    int sent = 0;
    QTimer flood;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        if (f.engine.connections() > 1)
            return;
        QByteArray batch;
        for (int i = 0; i < 200; ++i, ++sent)
            batch += messageFrame("flood{" + QByteArray::number(sent % 99999));
        f.engine.send(batch);
    });
    flood.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(f.engine.connections() == 2, 120000);
    flood.stop();
    QVERIFY2(!f.statuses.filter(QStringLiteral("reads nothing of what is sent")).isEmpty(),
             qPrintable(f.statuses.join(QLatin1Char('|'))));
    QVERIFY(f.connected(2));
}

QTEST_GUILESS_MAIN(AgwFaultsTest)
#include "tst_agw_faults.moc"
