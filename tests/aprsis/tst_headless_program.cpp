// The real program, headless, on the APRS-IS link: started with a data folder whose
// settings name a stand-in server, it logs on, acknowledges and archives a message sent
// to it by another client of the server, and comes back after the server drops it.
#include "aprs_is_stand_in.h"

#include "base/line_file.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int timeout = 10000;
// The program waits 5 s before its first try again.
constexpr int reconnectTimeout = 20000;
} // namespace

class TestHeadlessProgram : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logsOnAcksAndReconnects();
};

void TestHeadlessProgram::logsOnAcksAndReconnects() {
    AprsIsStandIn server;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(linefile::replace(folder.filePath("tarnby.ini"),
                               {"HOME_CALLSIGN=N0CALL", "COMMS_TYPE=Internet", "NET_HOST=127.0.0.1",
                                "NET_PORT=" + QString::number(server.port()),
                                "NET_VALIDATION_CODE=12345", "NET_FILTER=b/K0CALL"}),
             QString());

    QProcess tarnby;
    tarnby.setProcessChannelMode(QProcess::ForwardedChannels);
    tarnby.start(QStringLiteral(TARNBY_BINARY), {"--headless", "--data-dir", folder.path()});
    QVERIFY(tarnby.waitForStarted(timeout));
    const QByteArray opening = "user N0CALL pass 12345 vers Tarnby 100\r\n#filter b/K0CALL\r\n";
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(0), opening, timeout);

    // Another station's message through the server: the program acknowledges it.
    QTcpSocket k0call;
    k0call.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(k0call.waitForConnected(timeout));
    k0call.write("user K0CALL pass 23456 vers test 1\r\nK0CALL>APRS::N0CALL   :Hello{12\r\n");
    QByteArray heard;
    connect(&k0call, &QTcpSocket::readyRead, this, [&] { heard += k0call.readAll(); });
    QTRY_VERIFY_WITH_TIMEOUT(heard.contains(":ack12\r\n"), timeout);
    QVERIFY2(heard.contains("\r\nN0CALL>APRS,TCPIP*,qAC,STANDIN::K0CALL   :ack12\r\n"),
             heard.constData());
    QFile archive(folder.filePath("message.arc"));
    QTRY_VERIFY_WITH_TIMEOUT(archive.exists(), timeout);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QVERIFY(archive.readAll().endsWith(",\"K0CALL\",\"N0CALL\",\"Hello\"\r\n"));

    // Dropped by the server, it logs on again by itself.
    server.closeAll();
    QTRY_COMPARE_WITH_TIMEOUT(server.bytesFrom(2), opening, reconnectTimeout);

    tarnby.terminate();
    QVERIFY(tarnby.waitForFinished(timeout));
    QCOMPARE(tarnby.exitStatus(), QProcess::NormalExit);
}

QTEST_GUILESS_MAIN(TestHeadlessProgram)
#include "tst_headless_program.moc"
