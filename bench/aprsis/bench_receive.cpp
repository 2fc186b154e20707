// The APRS-IS receive path without a window: a stream of about 1,000,000 real server
// lines (positions, weather, telemetry, messages to others, a few to the user, server
// comments) cut into socket-sized reads, through the line splitter and decodeRXInterNet.
// Prints lines and bytes per second on one core besides Qt Test's figures.
#include "transport/aprsis/aprs_is_decoder.h"
#include "transport/aprsis/aprs_is_line_splitter.h"

#include <QFile>
#include <QTest>
#include <ctime>

namespace {

constexpr qsizetype targetLines = 1000000;
constexpr qsizetype readSize = 1460; // one TCP segment's worth per read

struct Tally {
    qsizetype lines = 0;
    qsizetype forUser = 0;
};

// W4PIX receives a message retried under 13 ids in the capture.
const QString home = QStringLiteral("W4PIX");

Tally receive(const QByteArray& stream) {
    AprsIsLineSplitter splitter;
    Tally tally;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        splitter.feed(QByteArrayView(stream).sliced(at, qMin(readSize, stream.size() - at)),
                      [&](QByteArrayView line) {
                          const InterNetLine found = decodeRXInterNet(line, home);
                          ++tally.lines;
                          tally.forUser += found.packet.show || found.packet.ackForUser;
                      });
    }
    return tally;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

class BenchReceive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // One timed pass, printed as lines and bytes per second.
    void throughput();
    void splitAndDecode();
    void decodeOnly();

private:
    QByteArray stream;
    QList<QByteArray> lines;
    qsizetype corpusLines = 0;
};

void BenchReceive::initTestCase() {
    QFile file(QStringLiteral(TARNBY_SHARED_DIR "/corpus/aprs-is-real.txt"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("The shared APRS-IS corpus (../shared/corpus/aprs-is-real.txt) is missing");
    const QByteArray corpus = file.readAll();
    AprsIsLineSplitter splitter;
    splitter.feed(corpus, [&](QByteArrayView line) { lines.append(line.toByteArray()); });
    corpusLines = lines.size();
    const qsizetype repeats = (targetLines + corpusLines - 1) / corpusLines;
    stream = corpus.repeated(repeats);
}

void BenchReceive::throughput() {
    // Processor time of this thread: what the receive path costs one core, however busy
    // the machine is with other work.
    const double start = threadSeconds();
    const Tally tally = receive(stream);
    const double secs = threadSeconds() - start;
    qInfo("%lld lines, %lld bytes in %.3f s of processor time: %.0f lines/s, %.1f MB/s; "
          "%lld for %s",
          qlonglong(tally.lines), qlonglong(stream.size()), secs, double(tally.lines) / secs,
          double(stream.size()) / secs / 1e6, qlonglong(tally.forUser), qPrintable(home));
    QCOMPARE(tally.lines, stream.count("\r\n"));
}

void BenchReceive::splitAndDecode() {
    Tally tally;
    QBENCHMARK {
        tally = receive(stream);
    }
    QVERIFY(tally.forUser > 0);
}

void BenchReceive::decodeOnly() {
    qsizetype recognised = 0;
    QBENCHMARK {
        for (const QByteArray& line : std::as_const(lines))
            recognised += decodeRXInterNet(line, home).recognised();
    }
    QVERIFY(recognised > 0);
}

QTEST_GUILESS_MAIN(BenchReceive)
#include "bench_receive.moc"
