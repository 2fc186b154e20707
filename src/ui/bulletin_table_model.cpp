#include "ui/bulletin_table_model.h"

#include "station/station_bulletins.h"

namespace {
QString timeText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
} // namespace

BulletinTableModel::BulletinTableModel(const StationBulletins& bulletins, QObject* parent)
    : QAbstractTableModel(parent), bulletins(&bulletins) {
    // Drawn empty from the moment the bulletins go.
    connect(&bulletins, &QObject::destroyed, this, &BulletinTableModel::refresh);
}

int BulletinTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !bulletins ? 0 : int(bulletins->board().entries().size());
}

int BulletinTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const BulletinEntry& BulletinTableModel::entryAt(int row) const {
    return bulletins->board().entries().at(size_t(row));
}

QVariant BulletinTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const BulletinEntry& entry = entryAt(index.row());
    switch (index.column()) {
    case Sender:
        return entry.sender;
    case Id:
        return entry.address.addressee();
    case Text:
        return entry.text;
    case Time:
        return timeText(entry.heard);
    case NextSend:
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
    beginResetModel();
    endResetModel();
}
