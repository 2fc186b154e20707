// The archive viewer, opened from the main window's Archive menu on real files.
#include "base/line_file.h"
#include "isolated_user_settings.h"
#include "messaging/message_archive.h"
#include "transport/uiview32/uiview32_automation.h"
#include "ui/archive_table_model.h"
#include "ui/form1.h"
#include "ui/message_archive.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Three records as the program writes them, one of them at midnight.
const QStringList threeRecords{
    messagearchive::record(QDateTime(QDate(2004, 3, 7), QTime(21, 5, 9)), "K0CALL", "N0CALL",
                           "Hello"),
    messagearchive::record(QDateTime(QDate(2004, 3, 8), QTime(0, 0)), "N0CALL", "K0CALL",
                           "Midnight"),
    messagearchive::record(QDateTime(QDate(2004, 3, 8), QTime(7, 30)), "K0CALL", "N0CALL",
                           "Morning"),
};

// Builds a fresh data folder, optionally writes the archive, and opens the viewer from a `Form1`
// window built on that folder. `viewer` and `grid` follow the latest `open()`.
struct ViewerFixture {
    // `lines` empty with `createFile` false: no archive file at all.
    explicit ViewerFixture(const QStringList& lines, const QString& fileName = "message.arc",
                           bool createFile = true)
        : name(fileName) {
        QVERIFY(dir.isValid());
        if (createFile)
            QCOMPARE(linefile::replace(path(), lines), QString());
        window = std::make_unique<Form1>(DataFolder(dir.path()));
        // Here the UiView32 factory is set on the station itself. Every request for a UiView32
        // object gets nullptr.
        window->station().setUiView32Factory([] { return nullptr; });
        window->Form_Load();
        open();
    }
    QString path() const { return dir.filePath(name); }
    void open() {
        window->menuArchive_Click();
        // If a viewer is already open, this finds that same object again.
        viewer = window->findChild<MessageArchive*>();
        QVERIFY(viewer);
        grid = viewer->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
        QVERIFY(grid);
    }
    // Gives the display text of every column in row `r`, the date as the grid formats it.
    QStringList row(int r) const {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            cells << grid->model()->index(r, c).data().toString();
        return cells;
    }

    QTemporaryDir dir;
    QString name;
    std::unique_ptr<Form1> window;
    // Turns null when the viewer is deleted, so tests can wait for a close to take effect.
    QPointer<MessageArchive> viewer;
    QTableView* grid = nullptr;
};

// Follows the machine's locale so expected dates equal what the grid shows.
QString shortDateTime(const QDateTime& when) {
    return QLocale().toString(when, QLocale::ShortFormat);
}

} // namespace

class TestMessageArchive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
        // Keeps this test's user settings under the temporary folder for every test function.
        isolateUserSettings(settingsDir.path());
    }

    void windowAndGrid() {
        ViewerFixture f(threeRecords);
        QCOMPARE(f.viewer->windowTitle(), QStringLiteral("Message Archive"));
        QVERIFY(f.viewer->isVisible());
        QVERIFY(!f.viewer->isModal());
        QCOMPARE(f.viewer->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                 QStringLiteral("Messages Sent And Received"));
        QCOMPARE(f.viewer->findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
                 QStringLiteral("Close"));
        QStringList headers;
        for (int c = 0; c < f.grid->model()->columnCount(); ++c)
            headers << f.grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Date/Time", "From", "To", "Message"}));
        QVERIFY(f.grid->verticalHeader()->isHidden());
        // Twips to pixels: at 96 dpi, 2000 * 96 / 1440 = 133 and 6000 * 96 / 1440 = 400.
        const int dpi = f.grid->logicalDpiX();
        QVERIFY(f.grid->columnWidth(0) >= 2000 * dpi / 1440);
        const QString date = f.grid->model()->index(0, 0).data().toString();
        QVERIFY(f.grid->columnWidth(0) > f.grid->fontMetrics().horizontalAdvance(date));
        QVERIFY(!f.grid->wordWrap());
        QCOMPARE(f.grid->columnWidth(3), 6000 * dpi / 1440);
        const auto leftCentred =
            QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(f.grid->model()->index(1, 2).data(Qt::TextAlignmentRole), leftCentred);
        QCOMPARE(f.grid->model()->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole),
                 leftCentred);
    }

    void showsNothingWithoutRecords_data() {
        QTest::addColumn<bool>("createFile");
        QTest::addColumn<QStringList>("lines");
        // No file, a zero-length file, and a file of blank lines all count as no records.
        QTest::newRow("no file") << false << QStringList();
        QTest::newRow("empty file") << true << QStringList();
        QTest::newRow("blank lines") << true << QStringList{"", "  "};
    }
    void showsNothingWithoutRecords() {
        QFETCH(bool, createFile);
        QFETCH(QStringList, lines);
        ViewerFixture f(lines, QStringLiteral("message.arc"), createFile);
        // The header row and one empty row.
        QCOMPARE(f.grid->model()->rowCount(), 1);
        QCOMPARE(f.row(0), (QStringList{"", "", "", ""}));
        // The viewer never creates the file.
        QCOMPARE(QFile::exists(f.path()), createFile);
    }

    void showsTheRecordsInFileOrder_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("lower case") << "message.arc";
        // The archive must be found whatever the letter case of its file name on disk.
        QTest::newRow("upper case") << "MESSAGE.ARC";
    }
    void showsTheRecordsInFileOrder() {
        QFETCH(QString, fileName);
        ViewerFixture f(threeRecords, fileName);
        QCOMPARE(f.grid->model()->rowCount(), 3);
        const QDateTime first(QDate(2004, 3, 7), QTime(21, 5, 9));
        const QDateTime second(QDate(2004, 3, 8), QTime(0, 0));
        const QDateTime third(QDate(2004, 3, 8), QTime(7, 30));
        QCOMPARE(f.row(0), (QStringList{shortDateTime(first), "K0CALL", "N0CALL", "Hello"}));
        QCOMPARE(f.row(1), (QStringList{shortDateTime(second), "N0CALL", "K0CALL", "Midnight"}));
        QCOMPARE(f.row(2), (QStringList{shortDateTime(third), "K0CALL", "N0CALL", "Morning"}));
        // Loading leaves the current cell on the last row, first column.
        QCOMPARE(f.grid->currentIndex().row(), 2);
        QCOMPARE(f.grid->currentIndex().column(), 0);
    }

    void damagedLinesShowWhatCouldBeRead() {
        ViewerFixture f({threeRecords[0], "#2004-03-07 21:06:00#,\"K0CALL\"",
                         "garbage without fields", "#not a date#,\"A\",\"B\",\"C\"",
                         threeRecords[2]});
        QCOMPARE(f.grid->model()->rowCount(), 5);
        // Missing fields stay empty, a fieldless line fills the date cell, and an unreadable date
        // shows as its text.
        QCOMPARE(f.row(1).mid(1), (QStringList{"K0CALL", "", ""}));
        QCOMPARE(f.row(2), (QStringList{"garbage without fields", "", "", ""}));
        QCOMPARE(f.row(3), (QStringList{"not a date", "A", "B", "C"}));
        QCOMPARE(f.row(4).last(), QStringLiteral("Morning"));
        QVERIFY(f.viewer->isVisible());
    }

    void anUnreadableArchiveIsReported() {
        ViewerFixture f({}, QStringLiteral("message.arc"), false);
        // Closed first, because reopening an open viewer would not read the file again.
        f.viewer->close();
        QTRY_VERIFY_WITH_TIMEOUT(!f.viewer, 10000);
        // A directory with the archive's name makes the read fail.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("message.arc")));
        f.open();
        auto* notice = f.viewer->findChild<QLabel*>(QStringLiteral("notice"));
        QVERIFY(notice->isVisible());
        QVERIFY(notice->text().startsWith(QStringLiteral("Cannot read the archive")));
        // Even on a read failure the grid keeps one empty row.
        QCOMPARE(f.grid->model()->rowCount(), 1);
    }

    void readOnceWhileOpen() {
        ViewerFixture f(threeRecords);
        QPointer<MessageArchive> first = f.viewer;
        // This record goes to disk after the viewer has read the file.
        QCOMPARE(
            linefile::append(f.path(), "#2004-03-09 10:00:00#,\"K0CALL\",\"N0CALL\",\"Later\""),
            QString());
        // Choosing Archive again only brings the open viewer up.
        f.open();
        QCOMPARE(f.viewer.data(), first.data());
        // The open viewer read the file once and does not notice the new line.
        QCOMPARE(f.grid->model()->rowCount(), 3);

        // Clicking Close deletes the viewer, and only a new viewer reads the file again, now with
        // four records.
        f.viewer->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!first, 10000);
        f.open();
        QCOMPARE(f.grid->model()->rowCount(), 4);
        QCOMPARE(f.row(3).last(), QStringLiteral("Later"));
    }

    void closingTheWindowClosesIt() {
        ViewerFixture f(threeRecords);
        f.window->close();
        // Closing the main window also removes the viewer.
        QTRY_VERIFY_WITH_TIMEOUT(!f.viewer, 10000);
    }

private:
    QTemporaryDir settingsDir;
};

QTEST_MAIN(TestMessageArchive)
#include "tst_message_archive.moc"
