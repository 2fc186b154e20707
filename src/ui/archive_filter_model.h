#pragma once
// What the archive viewer's grid shows of the archive: the rows that hold the searched
// text, sorted by the column the user chose (file order until one is chosen; rows with
// equal keys stay in file order).
#include "ui/archive_table_model.h"

#include <QSortFilterProxyModel>

class ArchiveFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ArchiveFilterModel(ArchiveTableModel* archive, QObject* parent = nullptr);

    // Shows only the rows whose sender, addressee or text holds `text`, letter case
    // aside; an empty text shows every row.
    void setSearchText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ArchiveTableModel* table;
    QString searched;
    ArchiveSearch search;
};
