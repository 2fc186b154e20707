/*
 * Presents the station's bulletin board as a read-only table of five columns. Each call reads the
 * board's entries afresh and nothing is cached, so the table shows a change only after refresh
 * resets it. The board is reached through a QPointer, and every row count goes through rowCount,
 * which gives zero once that pointer is null.
 */
#include "ui/bulletin_table_model.h"

#include "station/station_bulletins.h"
#include "ui/time_style.h"

#include <QLocale>

namespace {
// The date as the window's language writes it, and the time of day as TIME_FORMAT says.
QString timeText(const QDateTime& when) {
    // Converted first so that the date and the time both belong to the same local moment.
    const QDateTime local = when.toLocalTime();
    return QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           timestyle::shortTime(local.time());
}
} // namespace

BulletinTableModel::BulletinTableModel(const StationBulletins& bulletins, QObject* parent)
    : QAbstractTableModel(parent), bulletins(&bulletins) {
    // Drawn empty from the moment the bulletins go.
    connect(&bulletins, &QObject::destroyed, this, &BulletinTableModel::refresh);
}

int BulletinTableModel::rowCount(const QModelIndex& parent) const {
    // Nothing hangs below a row, so any valid parent has no children.
    return parent.isValid() || !bulletins ? 0 : int(bulletins->board().entries().size());
}

int BulletinTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const BulletinEntry& BulletinTableModel::entryAt(int row) const {
    // row must be below rowCount(); data and the board's rowClicked check that before calling.
    return bulletins->board().entries().at(size_t(row));
}

QVariant BulletinTableModel::data(const QModelIndex& index, int role) const {
    // The check against rowCount also covers bulletins that are gone, since the count is then
    // zero.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const BulletinEntry& entry = entryAt(index.row());
    switch (index.column()) {
    case Sender:
        return entry.sender;
    case Id:
        // The Id column shows the entry's addressee as a whole.
        return entry.address.addressee();
    case Text:
        return entry.text;
    case Time:
        return timeText(entry.heard);
    case NextSend:
        // Bulletins with no next sending leave the cell blank.
        return entry.nextSend ? timeText(*entry.nextSend) : QString();
    default:
        return {};
    }
}

QVariant BulletinTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Sender:
        return tr("Sender");
    case Id:
        return tr("Bulletin");
    case Text:
        return tr("Text", "a bulletin's text");
    case Time:
        return tr("Time");
    case NextSend:
        return tr("Next sending");
    default:
        return {};
    }
}

void BulletinTableModel::refresh() {
    // A reset with nothing between has every view ask for every row and cell again.
    beginResetModel();
    endResetModel();
}
