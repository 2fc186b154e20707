// Frames to send, the stream splitter, the send checks and the receive log line.
#include "transport/agw/agw_frame.h"
#include "transport/agw/agw_receive_log.h"
#include "transport/agw/agw_send_checks.h"
#include "transport/agw/agw_stream_splitter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds a header by hand, apart from agw::buildFrame, so the splitter tests control every byte.
// It holds the port in byte 0, the kind, an optional from call and a four-byte length, with NUL in
// every other byte.
QByteArray header(char kind, quint32 length, QByteArray from = {}, quint8 port = 0) {
    QByteArray h(agw::headerSize, '\0');
    h[0] = char(port);
    h[agw::kindOffset] = kind;
    // Replacing from.size() bytes with the same number of bytes keeps the header at headerSize.
    h.replace(agw::callFromOffset, from.size(), from);
    // The length is stored little-endian, lowest byte first: 3000 (0x0BB8) becomes B8 0B 00 00.
    for (int i = 0; i < 4; ++i)
        h[agw::dataLengthOffset + i] = char((length >> (8 * i)) & 0xFF);
    return h;
}

QByteArray frameBytes(char kind, const QByteArray& data, const QByteArray& from = {}) {
    // The length field comes from data itself, so the header and the data always agree here.
    return header(kind, quint32(data.size()), from) + data;
}

QByteArray nulPadded(const QByteArray& call) {
    // Call fields are ten bytes, so a shorter call is filled out with NULs and a ten-character
    // call gets none.
    return call + QByteArray(10 - call.size(), '\0');
}

// Feeds `stream` in pieces of `chunk` bytes and collects every frame that comes out.
QList<agw::Frame> split(const QByteArray& stream, qsizetype chunk) {
    AgwStreamSplitter splitter;
    QList<agw::Frame> frames;
    for (qsizetype at = 0; at < stream.size(); at += chunk) {
        // The last piece may be shorter. The 3151-byte stream of splitsAnyChunking in chunks of
        // 100 gives 31 full pieces and one of 51.
        splitter.feed(QByteArrayView(stream).sliced(at, qMin(chunk, stream.size() - at)));
        agw::Frame frame;
        // Every complete frame is drained after each feed, since one piece can finish several
        // frames or none at all.
        while (splitter.next(frame) == AgwStreamSplitter::Next::Frame)
            frames.append(frame);
    }
    return frames;
}
} // namespace

class AgwFramesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requestFramesAreBareHeaders();
    void unprotoFrameWithPath();
    void frameLimits();
    void viaList_data();
    void viaList();
    void splitsAnyChunking_data();
    void splitsAnyChunking();
    void hugeLengthPutsTheStreamOutOfStep();
    void txPort_data();
    void txPort();
    void homeCall_data();
    void homeCall();
    void receiveLogLineStaysOneLine();
    void receiveLogStopsAtItsLimit();
};

void AgwFramesTest::requestFramesAreBareHeaders() {
    for (char kind : {'R', 'G', 'm'}) {
        // With no calls, no data and zero port and sixth argument, the result is just a header
        // holding the kind.
        const agw::Built frame = agw::buildFrame({}, {}, {}, kind, 0, 0);
        QVERIFY(frame.ok());
        QByteArray expected(agw::headerSize, '\0');
        expected[agw::kindOffset] = kind;
        QCOMPARE(frame.bytes, expected);
    }
}

void AgwFramesTest::unprotoFrameWithPath() {
    const agw::Built via = agw::buildViaList(QStringLiteral("WIDE2-2"));
    QVERIFY(via.ok());
    const agw::Built frame = agw::buildFrame(QStringLiteral("N0CALL"), QStringLiteral("APRS"),
                                             ":K0CALL   :ack12", 'V', 0, 0xF0, via.bytes);
    QVERIFY(frame.ok());
    // Byte 0 is the port, byte 4 the kind 'V' (0x56) and byte 6 the sixth argument 0xF0. Then come
    // the two calls and the data length 0x1b = 27, which is 1 count byte + 10 via bytes + 16
    // payload bytes. The via block comes before the payload.
    const QByteArray expected = QByteArray::fromHex("00000000"
                                                    "5600f000") +
                                nulPadded("N0CALL") + nulPadded("APRS") +
                                QByteArray::fromHex("1b000000"
                                                    "00000000"
                                                    "01") +
                                nulPadded("WIDE2-2") + ":K0CALL   :ack12";
    // Hex dumps with spaces show a mismatch at the byte where it starts.
    QCOMPARE(frame.bytes.toHex(' '), expected.toHex(' '));

    // The via block belongs to "V" frames only.
    const agw::Built plain = agw::buildFrame(QStringLiteral("N0CALL"), QStringLiteral("APRS"),
                                             ":K0CALL   :ack12", 'M', 3, 0xF0, via.bytes);
    // For 'M' the via bytes are dropped, so the data is only the 16-byte payload, and port 3 lands
    // in byte 0.
    QCOMPARE(plain.bytes.size(), agw::headerSize + 16);
    QCOMPARE(plain.bytes.at(0), char(3));
    QCOMPARE(agw::readLittleEndian32(plain.bytes.constData() + agw::dataLengthOffset), 16u);
}

void AgwFramesTest::frameLimits() {
    const QString call10 = QStringLiteral("ABCDEFGHIJ");
    QVERIFY(agw::buildFrame(call10, call10, QByteArray(255, 'x'), 'M', 0, 0).ok());
    QVERIFY(!agw::buildFrame(call10 + 'K', {}, {}, 'M', 0, 0).ok());
    QVERIFY(!agw::buildFrame({}, call10 + 'K', {}, 'M', 0, 0).ok());
    QVERIFY(!agw::buildFrame({}, {}, QByteArray(256, 'x'), 'M', 0, 0).ok());
    // For 'V' the limit covers the via block and the payload together: 11 + 250 = 261 bytes is
    // over 255, so the frame is refused.
    QVERIFY(!agw::buildFrame({}, {}, QByteArray(250, 'x'), 'V', 0, 0, QByteArray(11, '\1')).ok());
}

void AgwFramesTest::viaList_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("block");
    // The path is split on commas only. Each piece keeps its blanks and is NUL-padded to ten
    // bytes, after a leading count byte.
    QTest::newRow("one call") << "WIDE2-2"
                              << "\x01" + nulPadded("WIDE2-2");
    QTest::newRow("two calls") << "WIDE1-1,WIDE2-1"
                               << "\x02" + nulPadded("WIDE1-1") + nulPadded("WIDE2-1");
    QTest::newRow("blank after the comma kept")
        << "WIDE1-1, WIDE2-1"
        << "\x02" + nulPadded("WIDE1-1") + nulPadded(" WIDE2-1");
    // An empty piece between two commas still takes ten NUL bytes and counts, giving a count of 3.
    QTest::newRow("empty piece counts") << "A,,B"
                                        << "\x03" + nulPadded("A") + nulPadded({}) + nulPadded("B");
}

void AgwFramesTest::viaList() {
    QFETCH(QString, path);
    QFETCH(QByteArray, block);
    const agw::Built built = agw::buildViaList(path);
    QVERIFY(built.ok());
    QCOMPARE(built.bytes, block);
}

void AgwFramesTest::splitsAnyChunking_data() {
    QTest::addColumn<qsizetype>("chunk");
    // Size 1 feeds a byte at a time, 100000 feeds the whole stream at once, and 35 to 37 cut near
    // the end of the first header.
    for (qsizetype chunk : {1, 7, 35, 36, 37, 100, 100000})
        QTest::addRow("%lld bytes a read", qlonglong(chunk)) << chunk;
}

void AgwFramesTest::splitsAnyChunking() {
    QFETCH(qsizetype, chunk);
    // The explicit size of 43 keeps the trailing NUL. The empty second payload gives a header-only
    // frame, and the 3000-byte third one spans many pieces.
    const QList<QByteArray> data{QByteArray(" 1:Fm K0CALL To APRS <UI>\r:N0CALL   :Hi{1\r\0", 43),
                                 {},
                                 QByteArray(3000, 'z')};
    const QByteArray stream =
        frameBytes('U', data[0], "K0CALL") + frameBytes('R', data[1]) + frameBytes('T', data[2]);
    const QList<agw::Frame> frames = split(stream, chunk);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[0].kind, 'U');
    QCOMPARE(frames[0].callFrom, QByteArray("K0CALL"));
    QCOMPARE(frames[1].kind, 'R');
    QCOMPARE(frames[2].kind, 'T');
    for (int i = 0; i < 3; ++i)
        QCOMPARE(frames[i].data, data[i]);
}

void AgwFramesTest::hugeLengthPutsTheStreamOutOfStep() {
    AgwStreamSplitter splitter;
    agw::Frame frame;
    // The longest frame allowed still comes through whole.
    splitter.feed(frameBytes('U', QByteArray(AgwStreamSplitter::maxDataLength, 'a')));
    QCOMPARE(splitter.next(frame), AgwStreamSplitter::Next::Frame);
    QCOMPARE(frame.data.size(), qsizetype(AgwStreamSplitter::maxDataLength));

    // The good frame still comes out before the oversized header stops the splitter.
    splitter.feed(frameBytes('U', "fine") + header('U', AgwStreamSplitter::maxDataLength + 1));
    QCOMPARE(splitter.next(frame), AgwStreamSplitter::Next::Frame);
    QCOMPARE(splitter.next(frame), AgwStreamSplitter::Next::OutOfStep);
    QCOMPARE(splitter.offendingLength(), AgwStreamSplitter::maxDataLength + 1);
    splitter.feed(frameBytes('U', "after"));
    // Once out of step, the splitter stays so: later bytes are thrown away unparsed, leaving
    // nothing buffered.
    QCOMPARE(splitter.next(frame), AgwStreamSplitter::Next::OutOfStep);
    QCOMPARE(splitter.buffered(), 0);

    splitter.reset();
    // Only part of a header is fed, so even an all-ones length is not judged yet.
    splitter.feed(header('U', 0xFFFFFFFFu).left(30));
    QCOMPARE(splitter.next(frame), AgwStreamSplitter::Next::NeedMore);
    // reset clears both the partial header and the out-of-step state.
    splitter.reset();
    splitter.feed(frameBytes('U', "again"));
    QCOMPARE(splitter.next(frame), AgwStreamSplitter::Next::Frame);
    QCOMPARE(frame.data, QByteArray("again"));
}

void AgwFramesTest::txPort_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("valid");
    // The setting counts ports from 1 and the port byte counts from 0, so 1..256 map to 0..255.
    // Blanks around the number are ignored.
    QTest::newRow("default") << "1" << 0 << true;
    QTest::newRow("second port") << "2" << 1 << true;
    QTest::newRow("last port") << "256" << 255 << true;
    QTest::newRow("blanks around") << " 3 " << 2 << true;
    // Every refused setting gives port 0 with a non-empty problem text.
    QTest::newRow("zero") << "0" << 0 << false;
    QTest::newRow("too high") << "257" << 0 << false;
    QTest::newRow("negative") << "-1" << 0 << false;
    QTest::newRow("fraction") << "1.5" << 0 << false;
    QTest::newRow("word") << "one" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
}

void AgwFramesTest::txPort() {
    QFETCH(QString, setting);
    QFETCH(int, port);
    QFETCH(bool, valid);
    const agw::TxPort tx = agw::txPortFor(setting);
    QCOMPARE(int(tx.port), port);
    QCOMPARE(tx.problem.isEmpty(), valid);
}

void AgwFramesTest::homeCall_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "N0CALL" << true;
    QTest::newRow("with SSID") << "N0CALL-15" << true;
    QTest::newRow("empty") << "" << false;
    // Ten characters fit a frame's call field but are refused as a home call.
    QTest::newRow("10 characters") << "N0CALL-151" << false;
    QTest::newRow("lower case") << "n0call" << false;
    QTest::newRow("inner blank") << "N0 CALL" << false;
    QTest::newRow("trailing blank") << "N0CALL " << false;
}

void AgwFramesTest::homeCall() {
    QFETCH(QString, call);
    QFETCH(bool, valid);
    QCOMPARE(agw::homeCallProblem(call).isEmpty(), valid);
}

void AgwFramesTest::receiveLogLineStaysOneLine() {
    const QByteArray data(" 1:Fm \"K0\"\r:x\r\0", 15);
    // The reason follows the prefix directly, and the data's own leading blank is the only
    // separator. Quote, CR and NUL bytes become <0xNN>, so the entry stays one quoted line.
    QCOMPARE(AgwReceiveLog::lineFor(QStringLiteral("why"), data),
             QStringLiteral("\"AGW-Winsock error:why 1:Fm <0x22>K0<0x22><0x0d>:x<0x0d><0x00>\""));
    const QString longLine = AgwReceiveLog::lineFor({}, QByteArray(100000, 'x'));
    // Data beyond maxDataBytes is cut and marked with three dots before the closing quote.
    QVERIFY(longLine.size() < AgwReceiveLog::maxDataBytes + 40);
    QVERIFY(longLine.endsWith(QStringLiteral("...\"")));
}

void AgwFramesTest::receiveLogStopsAtItsLimit() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    AgwReceiveLog log(dir.filePath(QStringLiteral("vandrel.err")));
    // An empty return means the line was written, and each entry ends with CR LF.
    QCOMPARE(log.record(QStringLiteral("why"), "data"), QString());
    QFile file(log.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\"AGW-Winsock error:whydata\"\r\n"));
    file.close();

    const QByteArray big(600, 'x');
    QString full;
    // 5000 records of 600 bytes pass the file limit long before the loop ends, and the first
    // notice stops it.
    for (int i = 0; i < 5000 && full.isEmpty(); ++i)
        full = log.record(QStringLiteral("why"), big);
    QVERIFY(full.contains(QStringLiteral("1 MiB")));
    const qint64 size = QFileInfo(log.path()).size();
    QVERIFY(size < AgwReceiveLog::maxFileBytes + 1024);
    // After the notice, records are dropped silently and the file no longer grows.
    QCOMPARE(log.record(QStringLiteral("why"), big), QString()); // told once
    QCOMPARE(QFileInfo(log.path()).size(), size);

    AgwReceiveLog unwritable(dir.filePath(QStringLiteral("missing/vandrel.err")));
    QVERIFY(
        unwritable.record(QStringLiteral("why"), "x").startsWith(QStringLiteral("Cannot write")));
    // The write failure is reported once, and later failures return an empty string.
    QCOMPARE(unwritable.record(QStringLiteral("why"), "x"), QString());
}

QTEST_GUILESS_MAIN(AgwFramesTest)
#include "tst_agw_frames.moc"
