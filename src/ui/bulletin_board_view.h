#pragma once
// The Bulletins window: the board (latest first), a form to send a bulletin of the user's
// or cancel its repeats, and the groups shown. It counts the bulletins that arrive while
// it is hidden; showing it marks them read. It never plays a sound or pops anything up.
#include <QWidget>

class Station;
class BulletinTableModel;
class QMainWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class BulletinBoardView : public QWidget {
    Q_OBJECT
public:
    explicit BulletinBoardView(Station& station, QWidget* parent = nullptr);

    // The text of the menu entry that opens the board: "&Bulletins", with the unread count.
    QString menuText() const;

    void sendClicked();
    void cancelClicked();
    void applyGroups();

Q_SIGNALS:
    void unreadChanged(int count);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void bulletinArrived();
    void rowClicked(const QModelIndex& index);
    void setUnread(int count);

    Station& station;
    BulletinTableModel* model = nullptr;
    QTableView* table = nullptr;
    QLineEdit* idEdit = nullptr;
    QLineEdit* textEdit = nullptr;
    QLineEdit* groupsEdit = nullptr;
    QPushButton* sendButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* problem = nullptr;
    int unread = 0;
};

// Makes the board for `window`'s station and adds the "Bulletins" entry to its menu bar
// (before Help), which opens the board and shows the unread count.
BulletinBoardView* attachBulletinBoard(QMainWindow& window, Station& station);
