// The newest records of message.arc, read backwards in blocks from the end of the file.
#include "messaging/archive_tail.h"
#include "temp_folder.h"

#include <QTest>

namespace {
QByteArray record(int i) {
    return QByteArray("#2026-12-10 19:02:11#,\"DL1ABC\",\"G4XYZ\",\"message ") +
           QByteArray::number(i) + "\"";
}
QStringList texts(const archivetail::Tail& tail) {
    QStringList result;
    for (const ArchiveRecord& r : tail.records)
        result << r.text;
    return result;
}
} // namespace

class TestArchiveTail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newestRecordsOldestFirst_data();
    void newestRecordsOldestFirst();
    void recordsAcrossBlocks();
    void overlongLineIsSkippedNotMerged();
    void missingFileIsEmpty();
};

void TestArchiveTail::newestRecordsOldestFirst_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");
    const QByteArray three = record(1) + "\r\n" + record(2) + "\r\n" + record(3) + "\r\n";
    QTest::newRow("last two of three") << three << 2 << QStringList{"message 2", "message 3"};
    QTest::newRow("more asked than held")
        << three << 10 << QStringList{"message 1", "message 2", "message 3"};
    QTest::newRow("no line end after the last")
        << QByteArray(record(1) + "\r\n" + record(2)) << 5 << QStringList{"message 1", "message 2"};
    QTest::newRow("blank lines and LF only")
        << QByteArray("\r\n" + record(1) + "\n\n   \r\n" + record(2) + "\n\n") << 5
        << QStringList{"message 1", "message 2"};
    QTest::newRow("one line") << record(7) << 1 << QStringList{"message 7"};
    QTest::newRow("empty file") << QByteArray() << 5 << QStringList{};
    QTest::newRow("none asked") << three << 0 << QStringList{};
}

void TestArchiveTail::newestRecordsOldestFirst() {
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    TempFolder tmp;
    tmp.write("message.arc", file);
    const archivetail::Tail tail = archivetail::readLastRecords(tmp.file("message.arc"), count);
    QCOMPARE(tail.error, QString());
    QCOMPARE(texts(tail), expected);
}

void TestArchiveTail::recordsAcrossBlocks() {
    // Enough records for several blocks, so that lines are cut by block edges.
    QByteArray file;
    const int total = 5000;
    for (int i = 0; i < total; ++i)
        file += record(i) + "\r\n";
    QVERIFY(file.size() > 3 * archivetail::blockBytes);
    TempFolder tmp;
    tmp.write("message.arc", file);
    for (int count : {500, total, total + 1}) {
        const archivetail::Tail tail = archivetail::readLastRecords(tmp.file("message.arc"), count);
        const int got = qMin(count, total);
        QCOMPARE(int(tail.records.size()), got);
        for (int i = 0; i < got; ++i)
            QCOMPARE(tail.records[std::size_t(i)].text,
                     QStringLiteral("message %1").arg(total - got + i));
        QCOMPARE(tail.records.front().from, QStringLiteral("DL1ABC"));
        QCOMPARE(tail.records.front().when, QDateTime(QDate(2026, 12, 10), QTime(19, 2, 11)));
    }
}

void TestArchiveTail::overlongLineIsSkippedNotMerged() {
    // A damaged stretch longer than a block, without a line end: it is left out whole, and
    // the records around it stay as they were.
    const QByteArray file = record(1) + "\r\n" + QByteArray(3 * archivetail::blockBytes, 'x') +
                            "\r\n" + record(2) + "\r\n" + QByteArray(5000, 'y') + "\r\n" +
                            record(3) + "\r\n";
    TempFolder tmp;
    tmp.write("message.arc", file);
    const archivetail::Tail tail = archivetail::readLastRecords(tmp.file("message.arc"), 10);
    QCOMPARE(int(tail.records.size()), 4);
    QCOMPARE(tail.records[0].text, QStringLiteral("message 1"));
    QCOMPARE(tail.records[1].text, QStringLiteral("message 2"));
    // A long line within a block is kept, cut like the viewer cuts it.
    QVERIFY(tail.records[2].stamp.size() <= ArchiveReader::maxLineBytes);
    QCOMPARE(tail.records[3].text, QStringLiteral("message 3"));
}

void TestArchiveTail::missingFileIsEmpty() {
    TempFolder tmp;
    const archivetail::Tail tail = archivetail::readLastRecords(tmp.file("message.arc"), 500);
    QVERIFY(tail.records.empty());
    QCOMPARE(tail.error, QString());
}

QTEST_MAIN(TestArchiveTail)
#include "tst_archive_tail.moc"
