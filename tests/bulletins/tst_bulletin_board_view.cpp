// The Bulletins window of the main window: the menu entry counts what arrives while the
// board is hidden and opening it clears the count; no popup for a bulletin; the table's
// lines, latest first; sending, refusing and cancelling from the form; the groups field.
#include "recording_link.h"
#include "station/station_bulletins.h"
#include "ui/bulletin_board_view.h"
#include "ui/bulletin_table_model.h"
#include "ui/main_window.h"
#include "ui/message_popup.h"
#include "window_with_station.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

class TestBulletinBoardView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unreadMarkWithoutPopup();
    void sendRefuseAndCancelFromTheForm();
};

namespace {
struct Window {
    // Writes a settings file with call sign N0CALL, AGW comms and no minimising, followed by any
    // extra lines. Each extra line must end with its own CRLF, for example
    // "BULLETIN_GROUPS=WX\r\n".
    explicit Window(const QByteArray& extraSettings = {}) {
        QFile ini(dir.filePath("tarnby.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            qFatal("cannot write the settings file");
        ini.write("HOME_CALLSIGN=N0CALL\r\nCOMMS_TYPE=AGW\r\nMINIMIZE_ON_STARTUP=false\r\n" +
                  extraSettings);
        ini.close();
        form = std::make_unique<WindowWithStation>(DataFolder(dir.path()));
        // The recording link is installed before Form_Load, so start-up uses it and every packet
        // sent lands in link.sent.
        RecordingLink::installIn(form->station());
        form->Form_Load();
        board = form->findChild<BulletinBoardView*>();
        menu = form->findChild<QAction*>("menuBulletins");
        // The board, the menu action and the table are found by object name and may be null. The
        // tests check this before using them.
        table = board ? board->findChild<QTableView*>("bulletinTable") : nullptr;
    }
    QString cell(int row, int column) const {
        return table->model()->index(row, column).data().toString();
    }
    template <typename W> W* child(const char* name) const { return board->findChild<W*>(name); }

    // dir is declared before form, so it is destroyed after it: the window goes before its folder
    // is deleted.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> form;
    BulletinBoardView* board = nullptr;
    QAction* menu = nullptr;
    QTableView* table = nullptr;
};

// Returns true if any top-level MessagePopup is visible.
bool anyPopup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<MessagePopup*>(widget) && widget->isVisible())
            return true;
    }
    return false;
}
} // namespace

void TestBulletinBoardView::unreadMarkWithoutPopup() {
    Window w;
    QVERIFY(w.board && w.menu && w.table);
    QVERIFY(!w.board->isVisible());
    QCOMPARE(w.menu->text(), QStringLiteral("&Bulletins"));
    Station& station = w.form->station();
    for (int i = 0; i < 8; ++i)
        station.Timer1_Timer(); // a message now would pop up

    StationBulletins& bulletins = station.bulletins();
    bulletins.bulletinReceived("K0CALL", "BLN3", "Net tonight");
    // A repeat of the same sender and id is not new, so the menu counts 2.
    bulletins.bulletinReceived("K0CALL", "BLN3", "Net tonight"); // a repeat: not new
    bulletins.bulletinReceived("W1AW", "BLNA", "Field day");
    QCOMPARE(w.menu->text(), QStringLiteral("&Bulletins (2 new)"));
    QVERIFY(!anyPopup());

    w.menu->trigger();
    QVERIFY(w.board->isVisible());
    QCOMPARE(w.menu->text(), QStringLiteral("&Bulletins"));
    // Latest first: the W1AW bulletin arrived last and fills row 0.
    QCOMPARE(w.table->model()->rowCount(), 2);
    QCOMPARE(w.cell(0, BulletinTableModel::Sender), QStringLiteral("W1AW"));
    QCOMPARE(w.cell(0, BulletinTableModel::Id), QStringLiteral("BLNA"));
    QCOMPARE(w.cell(1, BulletinTableModel::Text), QStringLiteral("Net tonight"));

    // While the board is open nothing is counted.
    bulletins.bulletinReceived("K0CALL", "BLN4", "More");
    QCOMPARE(w.menu->text(), QStringLiteral("&Bulletins"));
    // The table still grows while the board is open.
    QCOMPARE(w.table->model()->rowCount(), 3);
}

void TestBulletinBoardView::sendRefuseAndCancelFromTheForm() {
    Window w("BULLETIN_GROUPS=WX\r\n");
    QVERIFY(w.board);
    auto* id = w.child<QLineEdit>("bulletinId");
    auto* text = w.child<QLineEdit>("bulletinText");
    auto* problem = w.child<QLabel>("bulletinProblem");
    QVERIFY(id && text && problem);
    RecordingLink& link = *RecordingLink::of(w.form->station());

    // The lower-case id is upper-cased. "BLN" plus "1WX" makes 6 characters, padded with 3 blanks
    // to 9, which gives ":BLN1WX   :" below.
    id->setText("1wx");
    text->setText("Storm {warning}");
    QTest::mouseClick(w.child<QPushButton>("bulletinSend"), Qt::LeftButton);
    // The brace is refused with a message naming the character, and nothing is sent.
    QCOMPARE(problem->text(), QStringLiteral("A bulletin cannot hold \"{\""));
    QVERIFY(link.sent.isEmpty());

    text->setText("Storm warning");
    QTest::mouseClick(w.child<QPushButton>("bulletinSend"), Qt::LeftButton);
    QCOMPARE(problem->text(), QString());
    QCOMPARE(link.sent, QStringList{":BLN1WX   :Storm warning"});
    QCOMPARE(w.cell(0, BulletinTableModel::Sender), QStringLiteral("N0CALL"));
    // The bulletin is the user's own and is being repeated, so its next-send time is set.
    QVERIFY(!w.cell(0, BulletinTableModel::NextSend).isEmpty());

    id->setText("1WX");
    // The first cancel clears the next-send time. The second finds nothing left to repeat and
    // reports it.
    QTest::mouseClick(w.child<QPushButton>("bulletinCancel"), Qt::LeftButton);
    QCOMPARE(problem->text(), QString());
    QCOMPARE(w.cell(0, BulletinTableModel::NextSend), QString());
    QTest::mouseClick(w.child<QPushButton>("bulletinCancel"), Qt::LeftButton);
    QCOMPARE(problem->text(), QStringLiteral("No bulletin of yours is repeated as \"1WX\""));

    // The groups field shows the setting read at start-up; leaving it untouched keeps it,
    // and what the user types is saved.
    auto* groups = w.child<QLineEdit>("bulletinGroups");
    w.menu->trigger();
    QCOMPARE(groups->text(), QStringLiteral("WX"));
    // editingFinished saves the field. The untouched "WX" stays, and the typed "wx sky" is stored
    // upper-cased as "WX SKY".
    Q_EMIT groups->editingFinished();
    QCOMPARE(w.form->station().settings().BULLETIN_GROUPS, QStringLiteral("WX"));
    groups->clear();
    QTest::keyClicks(groups, "wx sky");
    Q_EMIT groups->editingFinished();
    QCOMPARE(w.form->station().settings().BULLETIN_GROUPS, QStringLiteral("WX SKY"));
}

QTEST_MAIN(TestBulletinBoardView)
#include "tst_bulletin_board_view.moc"
