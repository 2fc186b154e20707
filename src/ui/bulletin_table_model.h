#pragma once
// The bulletin board as a table: sender, id, text, time heard (or sent), and for the
// user's own bulletins the time of the next transmission. The latest stand first.
#include <QAbstractTableModel>
#include <QPointer>

class StationBulletins;
struct BulletinEntry;

class BulletinTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Sender, Id, Text, Time, NextSend, ColumnCount };

    explicit BulletinTableModel(const StationBulletins& bulletins, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The line of `row`, which must be below rowCount().
    const BulletinEntry& entryAt(int row) const;
    // Draws the board again (it changed).
    void refresh();

private:
    // The main window's station goes before the window's children: the table is then
    // empty rather than reading what is gone.
    QPointer<const StationBulletins> bulletins;
};
