// Opening the archive viewer on large archives: the time to read the file and build the
// window, and the memory the open viewer holds; then sorting by a column and searching.
// Run: QT_QPA_PLATFORM=offscreen build/bench/archive/bench_archive_open
#include "base/resident_memory.h"
#include "ui/archive_filter_model.h"
#include "ui/archive_table_model.h"
#include "ui/archive_viewer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes records lines of the form #timestamp#,"from","to","text" with CRLF, each stamped 37
// seconds after the previous one.
void writeArchive(const QString& path, int records) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const QDateTime start(QDate(2004, 3, 7), QTime(21, 5, 9));
    QByteArray chunk;
    for (int i = 0; i < records; ++i) {
        chunk += '#' +
                 start.addSecs(i * 37).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1() +
                 "#,\"K0CALL-9\",\"N0CALL\",\"Message number " + QByteArray::number(i) +
                 " with some words to make it a usual length\"\r\n";
        // Writes the buffer to the file once it is over 1 MiB (1,048,576 bytes), so that memory
        // stays bounded for a million records. The final write flushes what is left.
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
}
} // namespace

class BenchArchiveOpen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One subfolder per size, named by its record count, each holding its own message.arc.
    void initTestCase() {
        QVERIFY(dir.isValid());
        for (int records : sizes) {
            QVERIFY(QDir(dir.path()).mkdir(folderName(records)));
            writeArchive(dir.filePath(folderName(records) + QStringLiteral("/message.arc")),
                         records);
        }
    }

    void open_data() {
        QTest::addColumn<int>("records");
        for (int records : sizes)
            QTest::newRow(qPrintable(QLocale::c().toString(records))) << records;
    }
    void open() {
        QFETCH(int, records);
        const DataFolder folder(dir.filePath(folderName(records)));

        // Resident memory is read before the viewer exists and again while it is open. The viewer
        // is destroyed at the closing brace, before the timed part starts.
        const qint64 before = residentKiB();
        {
            ArchiveViewer kept(folder);
            kept.show();
            QCOMPARE(kept.model().archive().size(), records);
            qInfo("%d records: %lld KiB held by the open viewer", records, residentKiB() - before);
        }
        {
            QElapsedTimer timer;
            timer.start();
            // Reads the file alone, so that its time can be told apart from building the window.
            const ArchiveReader archive = ArchiveReader::read(folder.file("message.arc"));
            qInfo("%d records: the file read and its lines found in %lld ms", records,
                  timer.elapsed());
        }
        // Qt Test may run this body several times; each pass builds and shows a fresh viewer.
        QBENCHMARK {
            ArchiveViewer viewer(folder);
            viewer.show();
            QCOMPARE(viewer.model().rowCount(), records);
        }
    }

    // A click on the sender's header, and a search typed into the box.
    void sortAndSearch_data() { open_data(); }
    void sortAndSearch() {
        QFETCH(int, records);
        ArchiveViewer viewer(DataFolder(dir.filePath(folderName(records))));
        viewer.show();
        auto* table = viewer.findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
        // shownRows gives a const reference; the cast lets the bench set the search text directly.
        auto& shown = const_cast<ArchiveFilterModel&>(viewer.shownRows());
        QElapsedTimer timer;
        timer.start();
        table->sortByColumn(1, Qt::DescendingOrder);
        // restart returns the time of the sort and starts timing the search.
        const qint64 sortMs = timer.restart();
        // Matches texts such as "Message number 12", "number 120" and "number 1200", so each size
        // finds rows.
        shown.setSearchText(QStringLiteral("number 12"));
        const qint64 searchMs = timer.elapsed();
        QVERIFY(shown.rowCount() > 0);
        qInfo("%d records: sorted by sender in %lld ms, searched in %lld ms (%d rows found)",
              records, sortMs, searchMs, shown.rowCount());
    }

private:
    static constexpr int sizes[] = {10'000, 100'000, 1'000'000};
    static QString folderName(int records) { return QString::number(records); }
    // Holds every size's folder; the folder is removed when the test object is destroyed.
    QTemporaryDir dir;
};

QTEST_MAIN(BenchArchiveOpen)
#include "bench_archive_open.moc"
