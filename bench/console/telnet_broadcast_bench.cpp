// 32 logged-on console sessions on loopback and 10,000 broadcast lines: every session
// must receive every line, in order. Prints lines per second (lines broadcast, and lines
// delivered over all sessions) and the process's memory before and after.
#include "base/data_folder.h"
#include "console/remote_console.h"
#include "console/telnet_server.h"
#include "station/station.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

constexpr int sessionCount = 32;
constexpr int lineCount = 10000;

// A /proc/self/status field in kB, such as "VmRSS" or "VmHWM".
qint64 memoryKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field) + ':'))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

struct Client {
    QTcpSocket socket;
    QByteArray received;
};

} // namespace

class TelnetBroadcastBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void broadcastToLoggedOnSessions();
};

void TelnetBroadcastBench::broadcastToLoggedOnSessions() {
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("tarnby.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("REMOTE_ENABLED=true\r\n");
    ini.close();
    Station station{DataFolder(dir.path())};
    RemoteConsole console(station);
    console.server().overrideListenPort(0);
    station.Form_Load();
    console.start();
    QVERIFY(console.server().isListening());

    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < sessionCount; ++i) {
        auto client = std::make_unique<Client>();
        Client* c = client.get();
        connect(&c->socket, &QTcpSocket::readyRead, [c] { c->received += c->socket.readAll(); });
        // Each from an address of its own: the console takes only a few sessions that have
        // not logged on yet from one address.
        QVERIFY(c->socket.bind(QHostAddress(quint32(0x7f000001 + i))));
        c->socket.connectToHost(QHostAddress::LocalHost, console.server().serverPort());
        c->socket.write("LOGON SYSMSG RESETTHISKEYFIRST\r\n");
        clients.push_back(std::move(client));
    }
    for (auto& c : clients) {
        QTRY_VERIFY_WITH_TIMEOUT(c->received.endsWith("Logged On\n\r\n\rcmd> "), 10000);
        c->received.clear();
    }

    QByteArray expected;
    QStringList lines;
    for (int i = 0; i < lineCount; ++i) {
        lines << QStringLiteral("\n\rG4ABC-7: traffic line %1 of the benchmark")
                     .arg(i, 5, 10, QLatin1Char('0'));
        expected += lines.last().toLatin1() + "\n\r";
    }

    const qint64 rssBefore = memoryKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    for (const QString& line : std::as_const(lines))
        console.server().telnetBroadcast(line);
    const qint64 sentNs = timer.nsecsElapsed();
    for (auto& c : clients)
        QTRY_VERIFY_WITH_TIMEOUT(c->received.size() >= expected.size(), 60000);
    const qint64 deliveredNs = timer.nsecsElapsed();
    const qint64 rssAfter = memoryKb("VmRSS");

    for (auto& c : clients)
        QVERIFY(c->received == expected); // every line, in order, nothing else
    QCOMPARE(console.server().openSessionCount(), sessionCount);

    qInfo("%d lines to %d sessions (%lld bytes each)", lineCount, sessionCount,
          qint64(expected.size()));
    qInfo("broadcast: %.0f lines/s (%.1f ms for all lines)", lineCount * 1e9 / double(sentNs),
          sentNs / 1e6);
    qInfo("delivered: %.0f lines/s per session, %.0f session-lines/s (%.1f ms until the last byte)",
          lineCount * 1e9 / double(deliveredNs),
          double(lineCount) * sessionCount * 1e9 / double(deliveredNs), deliveredNs / 1e6);
    qInfo("memory: VmRSS %lld kB before, %lld kB after, peak VmHWM %lld kB", rssBefore, rssAfter,
          memoryKb("VmHWM"));
}

QTEST_GUILESS_MAIN(TelnetBroadcastBench)
#include "telnet_broadcast_bench.moc"
