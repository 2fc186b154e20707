// The APRS-IS link against a server that misbehaves: it closes or resets the connection
// in the middle of a line, sends garbage (binary bytes, NULs, runs far past the line
// limit), or keeps sending messages while it reads nothing. The link never crashes,
// reconnects after a loss, a half-received line of the old connection never joins the
// first line of the new one, and what waits to be written stays bounded.
#include "base/settings.h"
#include "transport/aprsis/aprs_is_link.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <sys/socket.h>

using namespace std::chrono_literals;

namespace {

constexpr int timeout = 15000;

enum class Fault { CloseMidLine, ResetMidLine, Garbage };

// A server that takes one client at a time and sends it what the test says.
struct Server {
    Server() {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* next = server.nextPendingConnection()) {
                client = next;
                ++accepted;
            }
        });
    }
    void send(const QByteArray& bytes) {
        client->write(bytes);
        client->flush();
    }
    void reset() {
        const linger now{1, 0}; // closing with a zero linger time sends a reset
        ::setsockopt(int(client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
        client->abort();
    }
    QTcpServer server;
    QPointer<QTcpSocket> client;
    int accepted = 0;
};

QByteArray garbage() {
    QByteArray bytes(256 * 1024, '\0');
    QRandomGenerator random(7);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Long stretches without a line end, and some with many.
        const bool endless = (i / 4096) % 2 == 0;
        char c = char(random.bounded(256));
        if (endless && (c == '\r' || c == '\n'))
            c = '\0';
        bytes[i] = c;
    }
    return bytes;
}

} // namespace

class AprsIsFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesNeverJoinAcrossAFault_data();
    void linesNeverJoinAcrossAFault();
    void dropsAServerThatNeverReads();
};

void AprsIsFaultsTest::linesNeverJoinAcrossAFault_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("expected");
    const QStringList onlySecond{QStringLiteral("K0CALL second")};
    QTest::newRow("close in a line") << int(Fault::CloseMidLine) << onlySecond;
    QTest::newRow("reset in a line") << int(Fault::ResetMidLine) << onlySecond;
    // On a link that stays up, the line after the garbage is whole.
    QTest::newRow("garbage") << int(Fault::Garbage)
                             << QStringList{QStringLiteral("K0CALL first"),
                                            QStringLiteral("K0CALL second")};
}

void AprsIsFaultsTest::linesNeverJoinAcrossAFault() {
    QFETCH(int, fault);
    QFETCH(QStringList, expected);
    Server server;
    Settings settings;
    settings.resetToDefaults();
    settings.HOME_CALLSIGN = QStringLiteral("N0CALL");
    settings.NET_HOST = QStringLiteral("127.0.0.1");
    settings.NET_PORT = QString::number(server.server.serverPort());
    AprsIsLink link(settings);
    link.setFirstReconnectDelay(100ms);
    QStringList messages;
    QObject::connect(&link, &Link::messageForUser, [&](const ReceivedMessage& message) {
        messages << message.sender + QLatin1Char(' ') + message.text;
    });
    link.start();
    QTRY_VERIFY_WITH_TIMEOUT(server.client && link.isConnected(), timeout);

    const QByteArray cut = "K0CALL>APRS,TCPIP*::N0CALL   :first";
    switch (Fault(fault)) {
    case Fault::CloseMidLine:
    case Fault::ResetMidLine:
        server.send(cut);
        QTest::qWait(100); // the link reads the half line before the connection ends
        if (Fault(fault) == Fault::ResetMidLine)
            server.reset();
        else
            server.client->disconnectFromHost();
        QTRY_VERIFY_WITH_TIMEOUT(server.accepted == 2 && link.isConnected(), timeout);
        break;
    case Fault::Garbage:
        server.send(garbage() + "\n" + cut);
        break;
    }
    server.send("{1\r\nK0CALL>APRS,TCPIP*::N0CALL   :second{2\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(messages.contains(QStringLiteral("K0CALL second")), timeout);
    // Random bytes may happen to make a packet line of their own: only ours count here.
    messages.removeIf([](const QString& m) { return !m.startsWith(QLatin1String("K0CALL ")); });
    QCOMPARE(messages, expected);
}

// A server that floods the link with numbered messages and reads nothing: each message is
// acked, the acks cannot leave, and the link must drop the connection once about 1 MiB
// waits instead of growing without end, then connect anew.
void AprsIsFaultsTest::dropsAServerThatNeverReads() {
    Server server;
    Settings settings;
    settings.resetToDefaults();
    settings.HOME_CALLSIGN = QStringLiteral("N0CALL");
    settings.NET_HOST = QStringLiteral("127.0.0.1");
    settings.NET_PORT = QString::number(server.server.serverPort());
    AprsIsLink link(settings);
    link.setFirstReconnectDelay(100ms);
    QStringList statuses;
    QObject::connect(&link, &Link::statusText,
                     [&](const Words& text) { statuses << text.english(); });
    link.start();
    QTRY_VERIFY_WITH_TIMEOUT(server.client && link.isConnected(), timeout);
    // The server's side takes one byte and then nothing: TCP fills up behind it.
    server.client->setReadBufferSize(1);
    server.client->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);

    int sent = 0;
    QTimer flood;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        if (!server.client || server.accepted > 1)
            return;
        QByteArray batch;
        for (int i = 0; i < 500; ++i, ++sent)
            batch +=
                "K0CALL>APRS,TCPIP*::N0CALL   :flood{" + QByteArray::number(sent % 99999) + "\r\n";
        server.send(batch);
    });
    flood.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(server.accepted == 2, 120000);
    flood.stop();
    QVERIFY2(std::any_of(statuses.begin(), statuses.end(),
                         [](const QString& s) {
                             return s.startsWith(QLatin1String(
                                 "APRS Server Connection dropped: the server reads nothing"));
                         }),
             qPrintable(statuses.join(QLatin1Char('|'))));
    QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), timeout);
}

QTEST_GUILESS_MAIN(AprsIsFaultsTest)
#include "tst_aprs_is_faults.moc"
