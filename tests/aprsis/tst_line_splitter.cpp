// The APRS-IS line splitter: line ends in any mix, lines split over reads, the 512-byte
// bound, and real server traffic cut into reads at random places.
#include "transport/aprsis/aprs_is_line_splitter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace {

struct Split {
    QList<QByteArray> lines;
    qsizetype dropped = 0;
};

Split splitReads(const QList<QByteArray>& reads) {
    AprsIsLineSplitter splitter;
    Split result;
    for (const QByteArray& read : reads)
        splitter.feed(read, [&](QByteArrayView line) { result.lines.append(line.toByteArray()); });
    result.dropped = splitter.droppedLines();
    return result;
}

QByteArray bytesOf(qsizetype count, char c) {
    return QByteArray(count, c);
}

} // namespace

class TestLineSplitter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitsReads_data();
    void splitsReads();
    void realTrafficInRandomReads();
};

void TestLineSplitter::splitsReads_data() {
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("dropped");
    using L = QList<QByteArray>;
    // 512 bytes is the longest line these rows expect to pass, and 513 the shortest they expect to
    // be dropped, so the two sit on either side of the bound.
    const QByteArray longest = bytesOf(512, 'x');
    const QByteArray tooLong = bytesOf(513, 'y');

    // Each row gives the reads in the order they are fed, the lines expected back in order, and
    // how many lines the splitter should report as dropped.
    QTest::newRow("CR LF") << L{"A>B:1\r\nC>D:2\r\n"} << L{"A>B:1", "C>D:2"} << 0;
    QTest::newRow("LF alone") << L{"A>B:1\nC>D:2\n"} << L{"A>B:1", "C>D:2"} << 0;
    QTest::newRow("CR alone") << L{"A>B:1\rC>D:2\r"} << L{"A>B:1", "C>D:2"} << 0;
    // In "d\n\re" an LF followed by a CR ends "d" with no empty line between, because blank lines
    // are never handed out.
    QTest::newRow("every mix, LF CR too")
        << L{"a\r\nb\nc\rd\n\re\r\n"} << L{"a", "b", "c", "d", "e"} << 0;
    // Blank lines yield nothing and are not counted as dropped either: the expected count stays 0.
    QTest::newRow("blank lines are no lines") << L{"\r\n\r\n\n\r\ra\r\n\r\n"} << L{"a"} << 0;
    QTest::newRow("line joined over reads") << L{"K0CALL>AP", "RS::N0CALL   :He", "llo{12\r\n"}
                                            << L{"K0CALL>APRS::N0CALL   :Hello{12"} << 0;
    // A CR ending one read and an LF starting the next must make one line end, not an extra empty
    // line.
    QTest::newRow("CR LF split between reads") << L{"a\r", "\nb\r", "\n"} << L{"a", "b"} << 0;
    // "half" has no line end yet, so it is held back and not returned.
    QTest::newRow("unended line waits") << L{"a\r\nhalf"} << L{"a"} << 0;
    // The length 9 is given explicitly because the literal holds a NUL, which would otherwise end
    // it early.
    QTest::newRow("any byte value inside a line")
        << L{QByteArray("N>A:\0\xff\x01\xb0\t", 9) + "\r\n"}
        << L{QByteArray("N>A:\0\xff\x01\xb0\t", 9)} << 0;
    QTest::newRow("512 bytes is a line") << L{longest + "\r\n"} << L{longest} << 0;
    QTest::newRow("513 bytes dropped, neighbours kept")
        << L{"a\r\n" + tooLong + "\r\nb\r\n"} << L{"a", "b"} << 1;
    QTest::newRow("512 bytes over two reads")
        << L{longest.left(300), longest.mid(300) + "\n"} << L{longest} << 0;
    // The bound is enforced across reads: 300 + 213 bytes make 513, so the line is dropped even
    // though no single read is too long.
    QTest::newRow("513 bytes over two reads")
        << L{"a\n" + tooLong.left(300), tooLong.mid(300) + "\nb\n"} << L{"a", "b"} << 1;
    // The dropped line is 3 × 400 + 2 = 1202 bytes over four reads; it counts as one drop, and "b"
    // after it still comes out.
    QTest::newRow("a huge line over many reads, then a line")
        << L{"a\n" + bytesOf(400, 'z'), bytesOf(400, 'z'), bytesOf(400, 'z'), "zz\r\nb\r\n"}
        << L{"a", "b"} << 1;
    // A first read of 600 bytes with no line end is already too long; it counts as one drop once
    // its LF arrives.
    QTest::newRow("over-long start, end in the next read")
        << L{bytesOf(600, 'z'), "\nb\n"} << L{"b"} << 1;
}

void TestLineSplitter::splitsReads() {
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, dropped);
    const Split got = splitReads(reads);
    QCOMPARE(got.lines, lines);
    QCOMPARE(got.dropped, dropped);
}

void TestLineSplitter::realTrafficInRandomReads() {
    QFile file(QStringLiteral(TARNBY_SHARED_DIR "/corpus/aprs-is-real.txt"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("The shared APRS-IS corpus (../shared/corpus/aprs-is-real.txt) is missing");
    const QByteArray stream = file.readAll();
    // One read of the whole stream gives the reference split that every random cutting below must
    // match.
    const Split whole = splitReads({stream});
    QCOMPARE(whole.lines.size(), 4287);
    QCOMPARE(whole.dropped, 0);

    // The fixed seed makes the cut points the same on each run, so a failure can be reproduced.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 20; ++round) {
        QList<QByteArray> reads;
        for (qsizetype at = 0; at < stream.size();) {
            // bounded(1, 1500) gives 1 to 1499 bytes, never 0, so the loop always moves on; mid()
            // shortens the last read to whatever is left.
            const qsizetype size = random.bounded(1, 1500);
            reads.append(stream.mid(at, size));
            at += size;
        }
        QCOMPARE(splitReads(reads).lines, whole.lines);
    }
}

QTEST_GUILESS_MAIN(TestLineSplitter)
#include "tst_line_splitter.moc"
