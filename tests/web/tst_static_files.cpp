// The page's files as sent: gzip that the real gzip tool reads back, which Accept-Encoding
// values take it, which If-None-Match values match a tag.
#include "web/static_files.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

class TestStaticFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gzipIsReadBackByTheGzipTool_data();
    void gzipIsReadBackByTheGzipTool();
    void acceptEncoding_data();
    void acceptEncoding();
    void ifNoneMatch_data();
    void ifNoneMatch();
    void builtInFilesAreKeptWithTagAndGzipCopy();
};

void TestStaticFiles::gzipIsReadBackByTheGzipTool_data() {
    QTest::addColumn<QByteArray>("data");
    // The generator is seeded with a fixed value, so every run packs the same bytes. Random bytes
    // hardly compress, so the gzip stream must carry them nearly as they are.
    QByteArray noise(70000, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : noise)
        byte = char(generator.bounded(256));
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("text") << QByteArray("<!DOCTYPE html>\n<p>Tarnby</p>\n").repeated(50);
    QTest::newRow("bytes that do not compress") << noise;
}

// With -dc the tool unpacks standard input to standard output. Closing the write channel gives it
// the end of its input, and only then can it finish and be judged by its exit code and output.
void TestStaticFiles::gzipIsReadBackByTheGzipTool() {
    QFETCH(QByteArray, data);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gzip"));
    if (tool.isEmpty())
        QSKIP("no gzip tool on this computer");
    QProcess gzip;
    gzip.start(tool, {QStringLiteral("-dc")});
    QVERIFY(gzip.waitForStarted());
    const QByteArray packed = staticfiles::gzip(data);
    QCOMPARE(gzip.write(packed), packed.size());
    gzip.closeWriteChannel();
    QVERIFY(gzip.waitForFinished());
    QCOMPARE(gzip.exitCode(), 0); // the CRC and the length are checked by the tool
    QCOMPARE(gzip.readAllStandardOutput(), data);
}

// A value takes gzip when it names gzip in any letter case or holds "*", unless a q of zero
// refuses it; an explicit "gzip;q=0" outweighs "*". Names are matched whole, so "gzipped" and
// "xgzip" do not count, and an empty value takes nothing.
void TestStaticFiles::acceptEncoding_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("gzip");
    QTest::newRow("Chromium") << QByteArray("gzip, deflate, br, zstd") << true;
    QTest::newRow("letter case, parameters") << QByteArray("br;q=1.0, GZIP;q=0.5") << true;
    QTest::newRow("refused") << QByteArray("gzip;q=0, br") << false;
    QTest::newRow("refused as 0.000") << QByteArray("gzip; q=0.000") << false;
    QTest::newRow("anything") << QByteArray("*") << true;
    QTest::newRow("anything but gzip") << QByteArray("*, gzip;q=0") << false;
    QTest::newRow("identity only") << QByteArray("identity") << false;
    QTest::newRow("a longer name") << QByteArray("gzipped, xgzip") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestStaticFiles::acceptEncoding() {
    QFETCH(QByteArray, value);
    QFETCH(bool, gzip);
    QCOMPARE(staticfiles::acceptsGzip(value), gzip);
}

// A value matches when it lists the quoted tag, also behind a weak W/ prefix, or when it is "*".
// The same characters without quotes, or a tag of another version, do not match.
void TestStaticFiles::ifNoneMatch_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("matches");
    QTest::newRow("the tag") << QByteArray("\"1.1-ab\"") << true;
    QTest::newRow("among others") << QByteArray("\"x\", W/\"1.1-ab\"") << true;
    QTest::newRow("any") << QByteArray("*") << true;
    QTest::newRow("another version") << QByteArray("\"1.0-ab\"") << false;
    QTest::newRow("without quotes") << QByteArray("1.1-ab") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestStaticFiles::ifNoneMatch() {
    QFETCH(QByteArray, value);
    QFETCH(bool, matches);
    QCOMPARE(staticfiles::matchesEtag(value, "\"1.1-ab\""), matches);
}

void TestStaticFiles::builtInFilesAreKeptWithTagAndGzipCopy() {
    // Files come from the Qt resource folder ":/web" and are tagged with the version given here.
    // The tag is quoted and starts with that version and a dash, so the same file under "10.0"
    // gets another tag.
    StaticFiles files(QStringLiteral(":/web"), "9.9");
    const StaticFile* page = files.find("/index.html");
    QVERIFY(page);
    QVERIFY(page->etag.startsWith("\"9.9-"));
    QVERIFY(!page->gzipped.isEmpty());
    QVERIFY(page->gzipped.size() < page->body.size());
    QCOMPARE(page->type, "text/html; charset=utf-8");
    // A second find returns the same pointer, so the file is kept after its first read. A folder
    // or an unknown path gives null.
    QCOMPARE(files.find("/index.html"), page); // kept, not read again
    QVERIFY(!files.find("/js"));               // a folder
    QVERIFY(!files.find("/nothing.js"));
    // Another program version tags the same file otherwise.
    StaticFiles newer(QStringLiteral(":/web"), "10.0");
    QVERIFY(newer.find("/index.html")->etag != page->etag);
}

QTEST_GUILESS_MAIN(TestStaticFiles)
#include "tst_static_files.moc"
