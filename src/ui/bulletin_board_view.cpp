/*
 * Builds the Bulletins window over the station's StationBulletins and hooks it into the main
 * window's menu bar. The table shows a BulletinTableModel that is reset on each boardChanged; Send
 * and Cancel pass the form's trimmed id and text to StationBulletins and put any refusal in the
 * problem label; the groups field writes BULLETIN_GROUPS through the station's configuration.
 * Arrivals while the window is hidden raise the unread count, showing the window zeroes it, and
 * each change of the count emits unreadChanged, which attachBulletinBoard uses to retitle the menu
 * entry.
 */
#include "ui/bulletin_board_view.h"

#include "messaging/bulletin_text.h"
#include "station/station.h"
#include "station/station_bulletins.h"
#include "ui/bulletin_table_model.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

namespace {
// Names the widget and hands back the same pointer, so making and naming fit in one expression.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

BulletinBoardView::BulletinBoardView(Station& station, QWidget* parent)
    : QWidget(parent, Qt::Window), station(station) {
    setObjectName(QStringLiteral("BulletinBoard"));
    setWindowTitle(tr("Bulletins"));
    resize(720, 420);

    StationBulletins& bulletins = station.bulletins();
    model = new BulletinTableModel(bulletins, this);
    table = named(new QTableView, "bulletinTable");
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The text column takes whatever width the other columns leave.
    table->horizontalHeader()->setSectionResizeMode(BulletinTableModel::Text, QHeaderView::Stretch);
    table->verticalHeader()->hide();

    idEdit = named(new QLineEdit, "bulletinId");
    idEdit->setMaxLength(6);
    idEdit->setPlaceholderText(tr("0-9, A-Z or 1WX"));
    textEdit = named(new QLineEdit, "bulletinText");
    textEdit->setPlaceholderText(tr("Text, at most %n bytes", nullptr, int(maxBulletinTextBytes)));
    sendButton = named(new QPushButton(tr("&Send")), "bulletinSend");
    cancelButton = named(new QPushButton(tr("&Cancel repeats")), "bulletinCancel");
    groupsEdit = named(new QLineEdit, "bulletinGroups");
    groupsEdit->setToolTip(tr("Groups shown: * for all, or names such as WX, SKY; "
                              "empty for none. Bulletins to everyone always show."));
    problem = named(new QLabel, "bulletinProblem");

    auto* layout = new QGridLayout(this);
    layout->addWidget(table, 0, 0, 1, 4);
    layout->addWidget(new QLabel(tr("Id")), 1, 0);
    layout->addWidget(idEdit, 1, 1);
    layout->addWidget(sendButton, 1, 2);
    layout->addWidget(cancelButton, 1, 3);
    layout->addWidget(new QLabel(tr("Text", "a bulletin's text")), 2, 0);
    layout->addWidget(textEdit, 2, 1, 1, 3);
    layout->addWidget(new QLabel(tr("Groups")), 3, 0);
    layout->addWidget(groupsEdit, 3, 1, 1, 3);
    layout->addWidget(problem, 4, 0, 1, 4);

    connect(&bulletins, &StationBulletins::boardChanged, model, &BulletinTableModel::refresh);
    connect(&bulletins, &StationBulletins::bulletinArrived, this,
            &BulletinBoardView::bulletinArrived);
    connect(sendButton, &QPushButton::clicked, this, &BulletinBoardView::sendClicked);
    // Return in the text field sends, just as the button does.
    connect(textEdit, &QLineEdit::returnPressed, this, &BulletinBoardView::sendClicked);
    connect(cancelButton, &QPushButton::clicked, this, &BulletinBoardView::cancelClicked);
    // editingFinished comes on Return and on loss of focus, even when nothing was typed;
    // applyGroups filters those out.
    connect(groupsEdit, &QLineEdit::editingFinished, this, &BulletinBoardView::applyGroups);
    connect(table, &QTableView::clicked, this, &BulletinBoardView::rowClicked);
}

QString BulletinBoardView::menuText() const {
    return unread > 0 ? tr("&Bulletins (%n new)", nullptr, unread) : tr("&Bulletins");
}

void BulletinBoardView::sendClicked() {
    const QString refusal =
        station.bulletins().sendBulletin(idEdit->text().trimmed(), textEdit->text().trimmed());
    // An empty refusal means the bulletin was taken, and setting it clears any earlier problem.
    // Only then is the text cleared, so refused text stays to be corrected; the id stays in every
    // case.
    problem->setText(refusal);
    if (refusal.isEmpty())
        textEdit->clear();
}

void BulletinBoardView::cancelClicked() {
    const QString id = idEdit->text().trimmed();
    // An empty text clears the label when the cancel succeeds.
    problem->setText(station.bulletins().cancelBulletin(id)
                         ? QString()
                         : tr("No bulletin of yours is repeated as \"%1\"").arg(id));
}

void BulletinBoardView::applyGroups() {
    // Only what the user typed is saved: the field may still show an older value.
    if (!groupsEdit->isModified())
        return;
    // Cleared first so that a second editingFinished for the same edit saves nothing more.
    groupsEdit->setModified(false);
    const QString groups = groupsEdit->text().trimmed();
    // Text equal to the current setting writes nothing.
    if (groups != station.settings().BULLETIN_GROUPS)
        station.changeConfig(QStringLiteral("BULLETIN_GROUPS="), groups, true);
}

void BulletinBoardView::rowClicked(const QModelIndex& index) {
    // One of the user's own lines fills the form, to change or cancel it.
    if (!index.isValid() || index.row() >= model->rowCount())
        return;
    const BulletinEntry& entry = model->entryAt(index.row());
    // Rows sent by other stations leave the form as it is.
    if (entry.sender != station.settings().HOME_CALLSIGN)
        return;
    idEdit->setText(entry.address.id());
    textEdit->setText(entry.text);
}

void BulletinBoardView::bulletinArrived() {
    // While the window is shown, an arrival counts as seen.
    if (!isVisible())
        setUnread(unread + 1);
}

void BulletinBoardView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The board is made before the settings file is read: show the setting as it is now.
    groupsEdit->setText(station.settings().BULLETIN_GROUPS);
    setUnread(0);
}

void BulletinBoardView::setUnread(int count) {
    // An unchanged count emits nothing, so the menu entry is not retitled for nothing.
    if (count == unread)
        return;
    unread = count;
    Q_EMIT unreadChanged(unread);
}

BulletinBoardView* attachBulletinBoard(QMainWindow& window, Station& station) {
    // The board has the main window as parent and is deleted with it.
    auto* board = new BulletinBoardView(station, &window);
    auto* open = new QAction(board->menuText(), &window);
    open->setObjectName(QStringLiteral("menuBulletins"));
    QMenuBar* bar = window.menuBar();
    const QMenu* help = bar->findChild<QMenu*>(QStringLiteral("menuHelp"));
    // The entry goes before the Help menu when one named menuHelp is found anywhere under the bar,
    // and at the end of the bar otherwise.
    bar->insertAction(help ? help->menuAction() : nullptr, open);
    QObject::connect(open, &QAction::triggered, board, [board] {
        // show, raise and activate together also bring an already open board to the front.
        board->show();
        board->raise();
        board->activateWindow();
    });
    // The action is the context, so the connection ends when the action is deleted.
    QObject::connect(board, &BulletinBoardView::unreadChanged, open,
                     [open, board] { open->setText(board->menuText()); });
    return board;
}
