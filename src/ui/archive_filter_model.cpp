/*
 * Sits between the archive table and the grid. It asks the table whether each row matches the
 * search and how two cells compare.
 */
#include "ui/archive_filter_model.h"

ArchiveFilterModel::ArchiveFilterModel(ArchiveTableModel* archive, QObject* parent)
    : QSortFilterProxyModel(parent), table(archive) {
    setSourceModel(archive);
}

void ArchiveFilterModel::setSearchText(const QString& text) {
    // The same text again skips the refilter. A new text builds the ArchiveSearch once, and every
    // row is then tested against it.
    if (text == searched)
        return;
    searched = text;
    search = ArchiveSearch(text);
    invalidateRowsFilter();
}

bool ArchiveFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // The table is flat, so any row under a valid parent is refused.
    return !sourceParent.isValid() && table->rowMatches(sourceRow, search);
}

bool ArchiveFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Letter case aside, byte by byte: call signs and dates are plain ASCII.
    return table->sortKey(left.row(), left.column())
               .compare(table->sortKey(right.row(), right.column()), Qt::CaseInsensitive) < 0;
}
