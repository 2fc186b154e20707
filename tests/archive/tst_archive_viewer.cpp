// The archive viewer, opened from the main window's Archive menu on real files.
#include "base/line_file.h"
#include "isolated_user_settings.h"
#include "messaging/message_archive.h"
#include "transport/uiview32/uiview32_automation.h"
#include "ui/archive_table_model.h"
#include "ui/archive_viewer.h"
#include "ui/main_window.h"
#include "window_with_station.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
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

// Gives each test a fresh data folder holding an archive file, or none, and a main window built on
// that folder with the Archive viewer already open. `viewer` and `grid` point at whatever `open()`
// found last.
struct ViewerFixture {
    // `lines` empty with `createFile` false: no archive file at all.
    explicit ViewerFixture(const QStringList& lines, const QString& fileName = "message.arc",
                           bool createFile = true)
        : name(fileName) {
        // Every path the fixture writes or reads lies inside this temporary directory, so it must
        // have been created.
        QVERIFY(dir.isValid());
        // `linefile::replace` returns an empty string on success. Comparing against `QString()`
        // puts any other returned text into the failure report.
        if (createFile)
            QCOMPARE(linefile::replace(path(), lines), QString());
        // The window reads its files from the temporary folder, so the archive written above is
        // the one the viewer shows.
        window = std::make_unique<WindowWithStation>(DataFolder(dir.path()));
        // Every request for a UiView32 object gets nullptr.
        window->station().links().setUiView32Factory([] { return nullptr; });
        // The window is loaded before the first menu click, as it would be before a user could
        // reach the Archive menu.
        window->Form_Load();
        open();
    }
    QString path() const { return dir.filePath(name); }
    // Called again while a viewer is open, this rebinds `viewer` and `grid` to the first matching
    // child that `findChild` returns.
    void open() {
        window->menuArchive_Click();
        viewer = window->findChild<ArchiveViewer*>();
        QVERIFY(viewer);
        // The grid is found by object name, so renaming the table in the viewer breaks every test
        // here.
        grid = viewer->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
        QVERIFY(grid);
    }
    // The message column, top to bottom.
    QStringList texts() const {
        QStringList result;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            result << row(r).last();
        if (result == QStringList{""})
            result.clear(); // the empty row of an empty archive
        return result;
    }
    // Reads the display text of each column, so the date cell is the formatted text the grid
    // shows, not a `QDateTime`.
    QStringList row(int r) const {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            cells << grid->model()->index(r, c).data().toString();
        return cells;
    }

    QTemporaryDir dir;
    QString name;
    std::unique_ptr<MainWindow> window;
    // `QPointer` turns null once the viewer is deleted, which tests use to wait for a close to
    // finish. `grid` is a plain pointer and is not cleared that way.
    QPointer<ArchiveViewer> viewer;
    QTableView* grid = nullptr;
};

// Uses the machine's current locale, so expected dates match whatever the grid shows on that
// machine rather than fixed text.
QString shortDateTime(const QDateTime& when) {
    return QLocale().toString(when, QLocale::ShortFormat);
}

} // namespace

class TestArchiveViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests, so every window built afterwards uses settings kept under
    // `settingsDir`.
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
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
        // Widths are given in twips, 1440 per inch. At 96 dpi, 2000 twips is 2000 * 96 / 1440 =
        // 133 pixels after integer division, and 6000 twips is 400 pixels.
        const int dpi = f.grid->logicalDpiX();
        QVERIFY(f.grid->columnWidth(0) >= 2000 * dpi / 1440);
        const QString date = f.grid->model()->index(0, 0).data().toString();
        // The date column must also be wider than the first row's formatted date, so a long locale
        // format is not cut off.
        QVERIFY(f.grid->columnWidth(0) > f.grid->fontMetrics().horizontalAdvance(date));
        QVERIFY(!f.grid->wordWrap());
        QCOMPARE(f.grid->columnWidth(3), 6000 * dpi / 1440);
        // Body cells and header sections both report left, vertically centred alignment.
        const auto leftCentred =
            QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(f.grid->model()->index(1, 2).data(Qt::TextAlignmentRole), leftCentred);
        QCOMPARE(f.grid->model()->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole),
                 leftCentred);
    }

    void showsNothingWithoutRecords_data() {
        QTest::addColumn<bool>("createFile");
        QTest::addColumn<QStringList>("lines");
        // The three ways an archive can hold no record: no file, a zero-length file, and a file of
        // one empty and one all-space line.
        QTest::newRow("no file") << false << QStringList();
        QTest::newRow("empty file") << true << QStringList();
        QTest::newRow("blank lines") << true << QStringList{"", "  "};
    }
    void showsNothingWithoutRecords() {
        QFETCH(bool, createFile);
        QFETCH(QStringList, lines);
        // `createFile` false with empty lines means no archive file is written at all.
        ViewerFixture f(lines, QStringLiteral("message.arc"), createFile);
        // The header row and one empty row.
        QCOMPARE(f.grid->model()->rowCount(), 1);
        QCOMPARE(f.row(0), (QStringList{"", "", "", ""}));
        // The viewer never creates the file.
        QCOMPARE(QFile::exists(f.path()), createFile);
    }

    void showsTheRecordsInFileOrder_data() {
        QTest::addColumn<QString>("fileName");
        // The upper-case file name checks that the archive is found whatever the letter case of
        // its name on disk.
        QTest::newRow("lower case") << "message.arc";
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
        // After loading, the current cell is the first column of the last row.
        QCOMPARE(f.grid->currentIndex().row(), 2);
        QCOMPARE(f.grid->currentIndex().column(), 0);
    }

    // The second line has only a date and a sender, the third has no fields, and the fourth has a
    // date that is not one.
    void damagedLinesShowWhatCouldBeRead() {
        ViewerFixture f({threeRecords[0], "#2004-03-07 21:06:00#,\"K0CALL\"",
                         "garbage without fields", "#not a date#,\"A\",\"B\",\"C\"",
                         threeRecords[2]});
        QCOMPARE(f.grid->model()->rowCount(), 5);
        // A short record fills the fields it has and leaves the rest empty.
        QCOMPARE(f.row(1).mid(1), (QStringList{"K0CALL", "", ""}));
        // A line without fields lands whole in the date column.
        QCOMPARE(f.row(2), (QStringList{"garbage without fields", "", "", ""}));
        // A date that cannot be read is shown as its text without the `#` marks.
        QCOMPARE(f.row(3), (QStringList{"not a date", "A", "B", "C"}));
        QCOMPARE(f.row(4).last(), QStringLiteral("Morning"));
        QVERIFY(f.viewer->isVisible());
    }

    void anUnreadableArchiveIsReported() {
        ViewerFixture f({}, QStringLiteral("message.arc"), false);
        // The open viewer is closed first. Choosing Archive again while it is open would only
        // bring up the same viewer without reading again.
        f.viewer->close();
        QTRY_VERIFY_WITH_TIMEOUT(!f.viewer, 10000);
        // A directory named like the archive makes reading fail while the file name still exists.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("message.arc")));
        f.open();
        auto* notice = f.viewer->findChild<QLabel*>(QStringLiteral("notice"));
        QVERIFY(notice->isVisible());
        QVERIFY(notice->text().startsWith(QStringLiteral("Cannot read the archive")));
        // On a read failure the grid still keeps its single empty row.
        QCOMPARE(f.grid->model()->rowCount(), 1);
    }

    // Messages archived while the viewer is open join it; choosing Archive again only
    // brings the open viewer up.
    void updatesWhileOpen() {
        ViewerFixture f(threeRecords);
        QPointer<ArchiveViewer> first = f.viewer;
        // `displayMessage` takes sender, text and addressee in that order, as the row checked
        // below shows. The record reaches the grid within the timeout without any reopening.
        f.window->station().messages().displayMessage("K0CALL", "Later", "N0CALL");
        QTRY_COMPARE_WITH_TIMEOUT(f.grid->model()->rowCount(), 4, 10000);
        QCOMPARE(f.row(3).mid(1), (QStringList{"K0CALL", "N0CALL", "Later"}));
        f.open();
        // Reopening returns the same viewer object, and the row count stays 4, so nothing is read
        // twice.
        QCOMPARE(f.viewer.data(), first.data());
        QCOMPARE(f.grid->model()->rowCount(), 4);
    }

    void aFirstRecordReplacesTheEmptyRow() {
        ViewerFixture f({}, QStringLiteral("message.arc"), false);
        QCOMPARE(f.grid->model()->rowCount(), 1);
        f.window->station().messages().displayMessage("K0CALL", "First", "N0CALL");
        QTRY_COMPARE_WITH_TIMEOUT(f.row(0).mid(1), (QStringList{"K0CALL", "N0CALL", "First"}),
                                  10000);
        // The first record takes over the empty row rather than being added after it.
        QCOMPARE(f.grid->model()->rowCount(), 1);
    }

    // A record is taken once its line is complete; a file replaced by another is read
    // anew.
    void halfWrittenAndReplacedFiles() {
        ViewerFixture f(threeRecords);
        QFile file(f.path());
        // Appending lets the test write one record in two pieces while the viewer watches the
        // file.
        QVERIFY(file.open(QIODevice::Append));
        auto* watcher = f.viewer->findChild<QFileSystemWatcher*>();
        QVERIFY(watcher);
        QSignalSpy changed(watcher, &QFileSystemWatcher::fileChanged);
        // No line end yet, so this record is still incomplete.
        QVERIFY(file.write("#2004-03-09 10:00:00#,\"K0CALL\",\"N0") > 0);
        QVERIFY(file.flush());
        // The viewer has seen the half record when the spy (connected after it) has.
        QVERIFY(changed.wait(10000));
        // The incomplete line has not become a row.
        QCOMPARE(f.grid->model()->rowCount(), 3);
        // The CR LF ends the record, and only then does the fourth row appear.
        QVERIFY(file.write("CALL\",\"Whole\"\r\n") > 0);
        file.close();
        QTRY_COMPARE_WITH_TIMEOUT(f.grid->model()->rowCount(), 4, 10000);
        QCOMPARE(f.row(3).mid(1), (QStringList{"K0CALL", "N0CALL", "Whole"}));
        QCOMPARE(f.texts(), (QStringList{"Hello", "Midnight", "Morning", "Whole"}));

        // The archive is deleted and written afresh with one record. The grid then shows only that
        // record, not the three read earlier.
        QVERIFY(QFile::remove(f.path()));
        QCOMPARE(linefile::replace(f.path(), {threeRecords[2]}), QString());
        QTRY_COMPARE_WITH_TIMEOUT(f.grid->model()->rowCount(), 1, 10000);
        QCOMPARE(f.row(0).last(), QStringLiteral("Morning"));
        // The new file is watched in turn.
        QCOMPARE(linefile::append(f.path(), threeRecords[0]), QString());
        QTRY_COMPARE_WITH_TIMEOUT(f.grid->model()->rowCount(), 2, 10000);
    }

    // A click on a header sorts by that column, a second click the other way; rows with
    // equal keys keep their file order, and letter case does not count.
    void sortsByAnyColumn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("texts"); // the message column, top to bottom
        // Example for "from": K0CALL and k0call are equal keys, so "two" stays before "four" as in
        // the file. The two W1AW rows keep "three" before "one".
        QTest::newRow("date") << 0 << 1 << QStringList{"one", "two", "three", "four"};
        QTest::newRow("date, latest first") << 0 << 2 << QStringList{"four", "three", "two", "one"};
        QTest::newRow("from") << 1 << 1 << QStringList{"two", "four", "three", "one"};
        // Descending still keeps equal keys in file order: W1AW gives "three", "one", then K0CALL
        // gives "two", "four".
        QTest::newRow("from, descending") << 1 << 2 << QStringList{"three", "one", "two", "four"};
        // "dl1abc" and "DL1ABC" sort as one key, keeping file order "two", "three", before G4XYZ
        // and N0CALL.
        QTest::newRow("to") << 2 << 1 << QStringList{"two", "three", "one", "four"};
        QTest::newRow("message") << 3 << 1 << QStringList{"four", "one", "three", "two"};
    }
    void sortsByAnyColumn() {
        QFETCH(int, column);
        QFETCH(int, clicks);
        QFETCH(QStringList, texts);
        // In file order: not in time order, one call sign in two letter cases.
        ViewerFixture f({"#2004-03-07 21:05:09#,\"K0CALL\",\"dl1abc\",\"two\"",
                         "#2004-03-08#,\"W1AW\",\"DL1ABC\",\"three\"",
                         "#2004-03-07 09:00:00#,\"W1AW\",\"G4XYZ\",\"one\"",
                         "#2004-03-08 07:30:00#,\"k0call\",\"N0CALL\",\"Four\""});
        QHeaderView* header = f.grid->horizontalHeader();
        for (int i = 0; i < clicks; ++i) {
            // Five pixels inside the section's left edge and halfway down the header, so the click
            // lands on the intended column.
            const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        }
        QStringList shown;
        for (int r = 0; r < f.grid->model()->rowCount(); ++r)
            shown << f.row(r).last().toLower();
        QCOMPARE(shown, texts);
    }

    // The search box keeps the rows whose sender, addressee or text holds what is typed,
    // letter case aside; records that arrive meanwhile are searched too.
    void searchesCallSignsAndText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("nothing typed")
            << "" << QStringList{"Hello", "Midnight", "Morning", "Caf\u00e9 at 8"};
        // "g4x" matches a sender (G4XYZ) in one record and an addressee (g4xyz-9) in another.
        QTest::newRow("sender or addressee") << "g4x" << QStringList{"Midnight", "Caf\u00e9 at 8"};
        QTest::newRow("text, other case") << "MORN" << QStringList{"Morning"};
        // The record below is built from Latin-1 bytes, so é is one 8-bit character. The
        // upper-case É typed here must still match it.
        QTest::newRow("8-bit text") << "CAF\u00c9" << QStringList{"Caf\u00e9 at 8"};
        QTest::newRow("no such thing") << "zz" << QStringList{};
        // The date column is left out of the search, so a year that every record holds finds
        // nothing.
        QTest::newRow("the date is not searched") << "2004" << QStringList{};
    }
    void searchesCallSignsAndText() {
        QFETCH(QString, typed);
        QFETCH(QStringList, texts);
        ViewerFixture f({"#2004-03-07 21:05:09#,\"K0CALL\",\"N0CALL\",\"Hello\"",
                         "#2004-03-08#,\"G4XYZ\",\"K0CALL\",\"Midnight\"",
                         "#2004-03-08 07:30:00#,\"K0CALL\",\"N0CALL\",\"Morning\"",
                         QString::fromLatin1("#2004-03-08 08:00:00#,\"N0CALL\",\"g4xyz-9\","
                                             "\"Caf\xe9 at 8\"")});
        auto* search = f.viewer->findChild<QLineEdit*>(QStringLiteral("searchBox"));
        QVERIFY(search);
        // Enter searches at once and leaves the viewer open.
        QTest::keyClicks(search, typed);
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(f.viewer && f.viewer->isVisible());
        QCOMPARE(f.texts(), texts);

        // A new record is shown only when it holds the text searched for.
        f.window->station().messages().displayMessage("G4XYZ", "Evening", "N0CALL");
        f.window->station().messages().displayMessage("W1AW", "Night", "N0CALL");
        // The empty case is excluded because `contains` is true for an empty needle, which would
        // add "Evening" twice. Example: "g4x" adds "Evening", and "MORN" adds nothing.
        if (!typed.isEmpty() && QStringLiteral("G4XYZ").contains(typed, Qt::CaseInsensitive))
            texts << "Evening";
        if (typed.isEmpty())
            texts << "Evening"
                  << "Night";
        QTRY_COMPARE_WITH_TIMEOUT(f.texts(), texts, 10000);
    }

    void typingSearchesOnceItPauses() {
        ViewerFixture f(threeRecords);
        auto* search = f.viewer->findChild<QLineEdit*>(QStringLiteral("searchBox"));
        QTest::keyClicks(search, "morn");
        // No Return is pressed here, so the filter must apply by itself within the timeout.
        QTRY_COMPARE_WITH_TIMEOUT(f.texts(), QStringList{"Morning"}, 10000);
        search->clear();
        // Clearing the box brings back every record.
        QTRY_COMPARE_WITH_TIMEOUT(f.texts(), (QStringList{"Hello", "Midnight", "Morning"}), 10000);
    }

    void findKeyReturnsToTheSearchBox() {
        ViewerFixture f(threeRecords);
        // Focus checks only hold in an active window, so the test waits until the viewer is
        // active.
        f.viewer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.viewer));
        auto* table = f.viewer->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
        auto* search = f.viewer->findChild<QLineEdit*>(QStringLiteral("searchBox"));
        search->setText(QStringLiteral("morn"));
        table->setFocus();
        // Ctrl+F pressed in the table moves focus to the search box and selects all its text.
        QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(search->hasFocus());
        QCOMPARE(search->selectedText(), QStringLiteral("morn"));
    }

    void closingTheWindowClosesIt() {
        ViewerFixture f(threeRecords);
        // Closing the main window deletes the viewer, seen through the `QPointer` turning null.
        f.window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!f.viewer, 10000);
    }

private:
    // Kept as a member so the isolated settings folder outlives every test function.
    QTemporaryDir settingsDir;
};

// `QTEST_MAIN` builds a full application object, which the widgets here need.
QTEST_MAIN(TestArchiveViewer)
#include "tst_archive_viewer.moc"
