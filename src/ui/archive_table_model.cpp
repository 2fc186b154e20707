#include "ui/archive_table_model.h"

#include <QLocale>
#include <limits>

ArchiveTableModel::ArchiveTableModel(ArchiveReader archive, QObject* parent)
    : QAbstractTableModel(parent), records(std::move(archive)) {}

int ArchiveTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    const qsizetype rows = std::min<qsizetype>(records.size(), std::numeric_limits<int>::max());
    return rows == 0 ? 1 : int(rows);
}

int ArchiveTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QString ArchiveTableModel::dateTimeText(const ArchiveRecord& record) {
    if (!record.when.isValid())
        return record.stamp;
    return QLocale().toString(record.when, QLocale::ShortFormat);
}

const ArchiveRecord& ArchiveTableModel::recordAt(int row) const {
    if (row != cachedRow) {
        cached = records.record(row);
        cachedRow = row;
    }
    return cached;
}

QVariant ArchiveTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (index.row() >= records.size())
        return QString();
    const ArchiveRecord& record = recordAt(index.row());
    switch (index.column()) {
    case 0:
        return dateTimeText(record);
    case 1:
        return record.from;
    case 2:
        return record.to;
    case 3:
        return record.text;
    default:
        return {};
    }
}

QVariant ArchiveTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    static const char* const headers[] = {"Date/Time", "From", "To", "Message"};
    if (section < 0 || section >= 4)
        return {};
    return QString::fromLatin1(headers[section]);
}
