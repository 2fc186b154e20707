// Reading the archive file: records, damaged lines and the limits that keep a huge or
// hostile file from exhausting memory.
#include "messaging/archive_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("message.arc"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QStringList texts(const ArchiveReader& archive) {
    QStringList result;
    for (qsizetype row = 0; row < archive.size(); ++row)
        result << archive.record(row).text;
    return result;
}

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}
} // namespace

class TestArchiveReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsesWhatItCan_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QStringList>("fields"); // from, to, text

        const QStringList hello{"K0CALL", "N0CALL", "Hello"};
        QTest::newRow("record") << QByteArray(
                                       "#2004-03-07 21:05:09#,\"K0CALL\",\"N0CALL\",\"Hello\"")
                                << at(2004, 3, 7, 21, 5, 9) << "2004-03-07 21:05:09" << hello;
        QTest::newRow("midnight") << QByteArray("#2004-03-08#,\"K0CALL\",\"N0CALL\",\"Hello\"")
                                  << at(2004, 3, 8) << "2004-03-08" << hello;
        QTest::newRow("fields missing")
            << QByteArray("#2004-03-07 21:05:09#,\"K0CALL\"") << at(2004, 3, 7, 21, 5, 9)
            << "2004-03-07 21:05:09" << QStringList{"K0CALL", "", ""};
        QTest::newRow("quote not closed")
            << QByteArray("#2004-03-07 21:05:09#,\"K0CALL\",\"N0CALL\",\"Hello")
            << at(2004, 3, 7, 21, 5, 9) << "2004-03-07 21:05:09" << hello;
        QTest::newRow("no date") << QByteArray(
                                        "#2004-13-45 25:00:00#,\"K0CALL\",\"N0CALL\",\"Hello\"")
                                 << QDateTime() << "2004-13-45 25:00:00" << hello;
        QTest::newRow("stamp not closed") << QByteArray("#2004-03-07 21:05") << QDateTime()
                                          << "2004-03-07 21:05" << QStringList{"", "", ""};
        QTest::newRow("plain words") << QByteArray("just some words") << QDateTime()
                                     << "just some words" << QStringList{"", "", ""};
        QTest::newRow("unquoted fields")
            << QByteArray("#2004-03-07 21:05:09#, K0CALL , N0CALL ,Hello")
            << at(2004, 3, 7, 21, 5, 9) << "2004-03-07 21:05:09" << hello;
        QTest::newRow("extra fields")
            << QByteArray("#2004-03-07 21:05:09#,\"K0CALL\",\"N0CALL\",\"Hello\",\"more\",x")
            << at(2004, 3, 7, 21, 5, 9) << "2004-03-07 21:05:09" << hello;
        QTest::newRow("text after a closing quote")
            << QByteArray("#2004-03-07 21:05:09#x,\"K0CALL\"yy,\"N0CALL\" ,\"Hello\"")
            << at(2004, 3, 7, 21, 5, 9) << "2004-03-07 21:05:09" << hello;
        QTest::newRow("empty fields")
            << QByteArray("#2004-03-07 21:05:09#,\"\",\"\",\"\"") << at(2004, 3, 7, 21, 5, 9)
            << "2004-03-07 21:05:09" << QStringList{"", "", ""};
        QTest::newRow("8-bit and NUL bytes")
            << QByteArray("#2004-03-07 21:05:09#,\"K0CALL\",\"N0CALL\",\"caf\xe9") + '\0' + "\xff\""
            << at(2004, 3, 7, 21, 5, 9) << "2004-03-07 21:05:09"
            << QStringList{"K0CALL", "N0CALL",
                           QStringLiteral("caf\u00e9") + QChar(0) + QChar(0xff)};
    }
    void parsesWhatItCan() {
        QFETCH(QByteArray, line);
        QFETCH(QDateTime, when);
        QFETCH(QString, stamp);
        QFETCH(QStringList, fields);
        const ArchiveRecord record = ArchiveReader::parseLine(line);
        QCOMPARE(record.when, when);
        QCOMPARE(record.stamp, stamp);
        QCOMPARE((QStringList{record.from, record.to, record.text}), fields);
    }

    void readsEveryRecordInFileOrder() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = writeFile(dir, "#2004-03-07 21:05:09#,\"A\",\"B\",\"one\"\r\n"
                                            "\r\n"
                                            "   \r\n"
                                            "#2004-03-07 21:06:00#,\"A\",\"B\",\"two\"\n"
                                            "#2004-03-08#,\"A\",\"B\",\"three\"");
        const ArchiveReader archive = ArchiveReader::read(path);
        QCOMPARE(archive.error(), QString());
        QVERIFY(!archive.truncated());
        QCOMPARE(texts(archive), (QStringList{"one", "two", "three"}));
        QCOMPARE(archive.record(3).text, QString()); // past the end: an empty record
    }

    void missingOrUnreadableFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const ArchiveReader missing = ArchiveReader::read(dir.filePath(QStringLiteral("none")));
        QCOMPARE(missing.size(), 0);
        QCOMPARE(missing.error(), QString());

        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("message.arc")));
        const ArchiveReader folder =
            ArchiveReader::read(dir.filePath(QStringLiteral("message.arc")));
        QCOMPARE(folder.size(), 0);
        QVERIFY(!folder.error().isEmpty());
    }

    void keepsTheNewestWithinItsLimits() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QByteArray bytes;
        for (int i = 1; i <= 10; ++i)
            bytes += "#2004-03-07 21:05:09#,\"A\",\"B\",\"" + QByteArray::number(i) + "\"\r\n";
        const QString path = writeFile(dir, bytes);

        const ArchiveReader fewRecords =
            ArchiveReader::read(path, ArchiveReader::defaultMaxBytes, 3);
        QVERIFY(fewRecords.truncated());
        QCOMPARE(texts(fewRecords), (QStringList{"8", "9", "10"}));

        // The last two and a half lines' bytes: the half line is not shown.
        const qint64 lineBytes = bytes.indexOf('\n') + 1;
        const ArchiveReader fewBytes = ArchiveReader::read(path, lineBytes * 5 / 2);
        QVERIFY(fewBytes.truncated());
        QCOMPARE(texts(fewBytes), (QStringList{"9", "10"}));

        const ArchiveReader all = ArchiveReader::read(path, bytes.size(), 10);
        QVERIFY(!all.truncated());
        QCOMPARE(all.size(), 10);
    }

    void aHugeLineIsCut() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray huge = "#2004-03-07 21:05:09#,\"A\",\"B\",\"" + QByteArray(1 << 20, 'x');
        const ArchiveReader archive = ArchiveReader::read(
            writeFile(dir, huge + "\r\n#2004-03-08#,\"A\",\"B\",\"after\"\r\n"));
        QCOMPARE(archive.size(), 2);
        QVERIFY(archive.record(0).text.size() < ArchiveReader::maxLineBytes);
        QCOMPARE(archive.record(1).text, QStringLiteral("after"));
    }

    // What the file gains after it was read: whole lines only; a shorter file, or growth
    // past the limits, asks for a new read.
    void takesInWhatIsAppended() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("message.arc"));
        ArchiveReader archive = ArchiveReader::read(path, ArchiveReader::defaultMaxBytes, 4);
        QCOMPARE(archive.readAppended(path), ArchiveReader::Growth::None); // still no file

        const auto append = [&](const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append) && file.write(bytes) == bytes.size());
        };
        append(
            "#2004-03-07 21:05:09#,\"A\",\"B\",\"one\"\r\n#2004-03-07 21:06:00#,\"A\",\"B\",\"tw");
        QCOMPARE(archive.readAppended(path), ArchiveReader::Growth::Appended);
        QCOMPARE(texts(archive), (QStringList{"one"}));
        QCOMPARE(archive.readAppended(path), ArchiveReader::Growth::None);
        append("o\"\r\n\r\n");
        QCOMPARE(archive.readAppended(path), ArchiveReader::Growth::Appended);
        QCOMPARE(texts(archive), (QStringList{"one", "two"}));
        QCOMPARE(archive.field(1, 1), QByteArrayView("A"));
        QCOMPARE(archive.field(1, 3), QByteArrayView("two"));

        // Two more fit the limit of four records; a fifth would push the oldest out.
        append("#2004-03-08#,\"A\",\"B\",\"3\"\r\n#2004-03-08#,\"A\",\"B\",\"4\"\r\n");
        QCOMPARE(archive.readAppended(path), ArchiveReader::Growth::Appended);
        QCOMPARE(archive.size(), 4);
        append("#2004-03-08#,\"A\",\"B\",\"5\"\r\n");
        QCOMPARE(archive.readAppended(path), ArchiveReader::Growth::Replaced);

        archive = ArchiveReader::read(path);
        QVERIFY(QFile::resize(path, 10));
        QCOMPARE(archive.readAppended(path), ArchiveReader::Growth::Replaced);
        QVERIFY(QFile::remove(path));
        QCOMPARE(archive.readAppended(path), ArchiveReader::Growth::Replaced);
    }
};

QTEST_GUILESS_MAIN(TestArchiveReader)
#include "tst_archive_reader.moc"
