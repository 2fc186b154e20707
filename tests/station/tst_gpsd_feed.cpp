// The gpsd feed: which of gpsd's JSON lines are a fix, and the feed against a stand-in
// gpsd on a loopback socket (the WATCH request, fixes told, a line that never ends passed
// over within its bound, a lost gpsd tried again).
#include "station/gpsd_feed.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

class TestGpsdFeed : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readReport_data();
    void readReport();
    void feedThroughAStandIn();
};

void TestGpsdFeed::readReport_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("fix");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("3D fix") << QByteArray(
                                   R"({"class":"TPV","mode":3,"lat":49.0583,"lon":-72.0292})")
                            << true << 49.0583 << -72.0292;
    QTest::newRow("2D fix, south and east")
        << QByteArray(R"({"class":"TPV","device":"/dev/ttyACM0","mode":2,"lat":-33.9,"lon":151.2})")
        << true << -33.9 << 151.2;
    QTest::newRow("no fix") << QByteArray(R"({"class":"TPV","mode":1})") << false << 0.0 << 0.0;
    QTest::newRow("mode missing") << QByteArray(R"({"class":"TPV","lat":1.0,"lon":2.0})") << false
                                  << 0.0 << 0.0;
    QTest::newRow("other report") << QByteArray(R"({"class":"SKY","mode":3,"lat":1.0,"lon":2.0})")
                                  << false << 0.0 << 0.0;
    QTest::newRow("latitude as text")
        << QByteArray(R"({"class":"TPV","mode":3,"lat":"49.1","lon":2.0})") << false << 0.0 << 0.0;
    QTest::newRow("off the globe")
        << QByteArray(R"({"class":"TPV","mode":3,"lat":91.0,"lon":2.0})") << false << 0.0 << 0.0;
    QTest::newRow("not JSON") << QByteArray("{\"class\":\"TPV\",") << false << 0.0 << 0.0;
    QTest::newRow("an array") << QByteArray("[1,2]") << false << 0.0 << 0.0;
    QTest::newRow("empty") << QByteArray() << false << 0.0 << 0.0;
}

void TestGpsdFeed::readReport() {
    QFETCH(QByteArray, line);
    QFETCH(bool, fix);
    const std::optional<Position> where = GpsdFeed::readReport(line);
    QCOMPARE(where.has_value(), fix);
    if (fix) {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QCOMPARE(where->latitude, latitude);
        QCOMPARE(where->longitude, longitude);
    }
}

void TestGpsdFeed::feedThroughAStandIn() {
    QTcpServer gpsd;
    QVERIFY(gpsd.listen(QHostAddress::LocalHost, 0));
    Settings settings;
    settings.GPSD = QStringLiteral("127.0.0.1:%1").arg(gpsd.serverPort());
    GpsdFeed feed(settings);
    feed.reconnection().setDelays(std::chrono::milliseconds(50), std::chrono::milliseconds(200));
    QSignalSpy fixes(&feed, &GpsdFeed::fixed);
    QSignalSpy texts(&feed, &GpsdFeed::statusText);
    feed.restart();

    QTRY_VERIFY_WITH_TIMEOUT(gpsd.hasPendingConnections(), 10000);
    QTcpSocket* peer = gpsd.nextPendingConnection();
    QTRY_VERIFY_WITH_TIMEOUT(peer->bytesAvailable() > 0, 10000);
    QVERIFY(peer->readAll().startsWith("?WATCH={\"enable\":true,\"json\":true}"));
    peer->write(R"({"class":"VERSION","release":"3.22"})"
                "\n"
                R"({"class":"TPV","mode":1})"
                "\n"
                R"({"class":"TPV","mode":3,"lat":49.0583,"lon":-72.0292})"
                "\n");
    QTRY_COMPARE_WITH_TIMEOUT(fixes.count(), 1, 10000);

    // A line longer than the bound is passed over whole, even its fix-like end; the
    // next line is read again.
    peer->write(QByteArray(GpsdFeed::longestLine + 100, ' '));
    peer->write(R"({"class":"TPV","mode":3,"lat":1.0,"lon":1.0})"
                "\n"
                R"({"class":"TPV","mode":3,"lat":50.0,"lon":8.0})"
                "\n");
    QTRY_COMPARE_WITH_TIMEOUT(fixes.count(), 2, 10000);
    QCOMPARE(fixes.last().at(0).value<Position>().latitude, 50.0);

    // gpsd goes away: the feed says so once and connects again by itself.
    peer->close();
    QTRY_VERIFY_WITH_TIMEOUT(
        !texts.isEmpty() && texts.last().at(0).value<Words>().english().contains("gpsd"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(gpsd.hasPendingConnections(), 10000);
}

QTEST_GUILESS_MAIN(TestGpsdFeed)
#include "tst_gpsd_feed.moc"
