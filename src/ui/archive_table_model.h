#pragma once
// The archive as a four-column table: date and time, sender, addressee, message text.
// With no records it shows one empty row under the headers.
#include "messaging/archive_reader.h"

#include <QAbstractTableModel>

class ArchiveTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ArchiveTableModel(ArchiveReader archive, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const ArchiveReader& archive() const { return records; }
    // The date and time as the user's locale writes a short date with the time of day;
    // a first field that is no date is shown as it was read.
    static QString dateTimeText(const ArchiveRecord& record);

private:
    const ArchiveRecord& recordAt(int row) const;

    ArchiveReader records;
    // A row's fields are read once for all its columns.
    mutable int cachedRow = -1;
    mutable ArchiveRecord cached;
};
