// The Windows program on the console: --version and --help answer on standard output
// (a window program that shows them in a message box instead would block here), and the
// headless station exchanges a message and its ack with a stand-in APRS-IS server and
// reports both on standard error.
#include "../aprsis/aprs_is_stand_in.h"

#include "base/line_file.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int timeout = 20000;
}

class TestHeadlessProgramWin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void optionsAnswerOnTheConsole_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("version") << "--version" << QByteArray("Tarnby " TARNBY_VERSION "\n");
        QTest::newRow("help") << "--help" << QByteArray("--data-dir <dir>");
    }
    void optionsAnswerOnTheConsole() {
        QFETCH(QString, option);
        QFETCH(QByteArray, expected);
        QProcess tarnby;
        tarnby.start(QStringLiteral(TARNBY_BINARY), {option});
        QVERIFY(tarnby.waitForFinished(timeout));
        QCOMPARE(tarnby.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tarnby.exitCode(), 0);
        // The C library turns "\n" into CR LF on a Windows stream.
        const QByteArray out = tarnby.readAllStandardOutput().replace("\r\n", "\n");
        QVERIFY2(out.contains(expected), out.constData());
    }

    void headlessExchangesAMessageAndItsAck() {
        AprsIsStandIn server;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QCOMPARE(
            linefile::replace(folder.filePath("tarnby.ini"),
                              {"HOME_CALLSIGN=N0CALL", "COMMS_TYPE=Internet", "NET_HOST=127.0.0.1",
                               "NET_PORT=" + QString::number(server.port()),
                               "NET_VALIDATION_CODE=12345", "UIVIEW32=false"}),
            QString());

        QProcess tarnby;
        QByteArray status;
        connect(&tarnby, &QProcess::readyReadStandardError, this,
                [&] { status += tarnby.readAllStandardError(); });
        tarnby.start(QStringLiteral(TARNBY_BINARY), {"--headless", "--data-dir", folder.path()});
        QVERIFY(tarnby.waitForStarted(timeout));
        QTRY_VERIFY_WITH_TIMEOUT(server.bytesFrom(0).startsWith("user N0CALL pass 12345"), timeout);

        QTcpSocket k0call;
        k0call.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(k0call.waitForConnected(timeout));
        k0call.write("user K0CALL pass 23456 vers test 1\r\nK0CALL>APRS::N0CALL   :Hello{12\r\n");
        QByteArray heard;
        connect(&k0call, &QTcpSocket::readyRead, this, [&] { heard += k0call.readAll(); });
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("::K0CALL   :ack12\r\n"), timeout);
        QTRY_VERIFY_WITH_TIMEOUT(status.contains("K0CALL: Hello"), timeout);
        QFile archive(folder.filePath("message.arc"));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QVERIFY(archive.readAll().endsWith(",\"K0CALL\",\"N0CALL\",\"Hello\"\r\n"));

        // Console events need a console that Wine gives no test run: Ctrl+C is tried by
        // hand (README). Here the program is ended from outside.
        tarnby.kill();
        QVERIFY(tarnby.waitForFinished(timeout));
    }
};

QTEST_GUILESS_MAIN(TestHeadlessProgramWin)
#include "tst_headless_program_win.moc"
