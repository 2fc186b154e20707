/*
 * Shows the archive's records as four columns (date, from, to and text) over an ArchiveReader that
 * holds them. An empty archive still shows one blank row, and readAppended turns that row into the
 * first record when records arrive. A one-record cache and per-column key spans are filled lazily,
 * and both are dropped when the archive is read anew. Searches compare raw field bytes when the
 * searched text is ASCII, and decoded text otherwise.
 */
#include "ui/archive_table_model.h"

#include "base/text_bytes.h"

#include <QLocale>
#include <algorithm>
#include <limits>

namespace {
// Lowers only A to Z. Bytes of 0x80 and above pass unchanged, so they never equal a byte of an
// ASCII needle.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool containsIgnoringAsciiCase(QByteArrayView haystack, QByteArrayView lowerNeedle) {
    const auto found =
        std::search(haystack.begin(), haystack.end(), lowerNeedle.begin(), lowerNeedle.end(),
                    [](char h, char n) { return asciiLower(h) == n; });
    // An empty needle counts as found even in an empty field, where std::search returns end.
    return found != haystack.end() || lowerNeedle.isEmpty();
}
} // namespace

ArchiveSearch::ArchiveSearch(const QString& text) : needle(text) {
    // Any code unit of 0x80 or more, as in "é", clears ascii. Every search then takes the slower
    // decoding path.
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        lowerAscii = text.toLatin1().toLower();
}

bool ArchiveSearch::foundIn(QByteArrayView field) const {
    if (ascii)
        return containsIgnoringAsciiCase(field, lowerAscii);
    // Decodes the field on each call, then compares in Unicode, letter case aside.
    return fromBytes(field.data(), field.size()).contains(needle, Qt::CaseInsensitive);
}

ArchiveTableModel::ArchiveTableModel(ArchiveReader archive, QObject* parent)
    : QAbstractTableModel(parent), records(std::move(archive)) {}

int ArchiveTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Capped at int's range because Qt counts rows in int. Zero records still give one blank row.
    const qsizetype rows = std::min<qsizetype>(records.size(), std::numeric_limits<int>::max());
    return rows == 0 ? 1 : int(rows);
}

int ArchiveTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QString ArchiveTableModel::dateTimeText(const ArchiveRecord& record) {
    if (!record.when.isValid())
        return record.stamp;
    // A time that did not parse shows its stamp as stored; a parsed one uses the locale's short
    // format.
    return QLocale().toString(record.when, QLocale::ShortFormat);
}

const ArchiveRecord& ArchiveTableModel::recordAt(int row) const {
    if (row != cachedRow) {
        // Keeps a copy of the last record read, so the columns of one row cost one read. The
        // returned reference holds only until a different row is asked for.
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
    // Reached by the blank row 0 of an empty archive, which shows empty text.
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
    static const char* const headers[] = {QT_TR_NOOP("Date/Time"), QT_TR_NOOP("From"),
                                          QT_TR_NOOP("To"), QT_TR_NOOP("Message")};
    if (section < 0 || section >= 4)
        return {};
    // tr runs at call time, so the headers follow the current translation.
    return tr(headers[section]);
}

void ArchiveTableModel::forgetCaches() {
    // -1 matches no row, so the next recordAt reads the record afresh.
    cachedRow = -1;
    for (std::vector<Span>& column : keys)
        column.clear();
}

ArchiveReader::Growth ArchiveTableModel::readAppended(const QString& path) {
    const int before = int(records.size());
    const ArchiveReader::Growth growth = records.readAppended(path);
    switch (growth) {
    case ArchiveReader::Growth::None:
        break;
    case ArchiveReader::Growth::Appended: {
        const int after = rowCount();
        // The blank row already exists, so it is changed in place and only the rows after it are
        // inserted. For 0 records growing to 3, row 0 changes and rows 1 to 2 are inserted.
        if (before == 0) {
            // The empty row becomes the first record.
            cachedRow = -1;
            Q_EMIT dataChanged(index(0, 0), index(0, columnCount() - 1));
            if (after > 1) {
                beginInsertRows({}, 1, after - 1);
                endInsertRows();
            }
        } else {
            // Old records keep their rows, so only the new ones are inserted. For 5 records
            // growing to 8, rows 5 to 7 are inserted.
            beginInsertRows({}, before, after - 1);
            endInsertRows();
        }
        break;
    }
    case ArchiveReader::Growth::Replaced:
        // A replaced file resets everything. The reader is read from scratch and both caches are
        // forgotten before endResetModel lets views ask again.
        beginResetModel();
        records = ArchiveReader::read(path);
        forgetCaches();
        endResetModel();
        break;
    }
    return growth;
}

QByteArrayView ArchiveTableModel::sortKey(int row, int column) const {
    // An out-of-range cell sorts as empty, and so does every cell of a column with no keys vector.
    if (row < 0 || row >= records.size() || column < 0 || column >= int(keys.size()))
        return {};
    std::vector<Span>& spans = keys[size_t(column)];
    const QByteArrayView all = records.text();
    // Spans are offsets into the reader's text, not pointers, so they do not depend on where that
    // text lies. One pass fills every row not yet seen, up to the last record.
    for (qsizetype r = qsizetype(spans.size()); r < records.size(); ++r) {
        const QByteArrayView field = records.field(r, column);
        if (field.isEmpty())
            spans.push_back({0, 0});
        else
            spans.push_back({qint32(field.data() - all.data()), qint32(field.size())});
    }
    // An empty field stores {0, 0}, which slices to an empty view.
    const Span span = spans[size_t(row)];
    return all.sliced(span.start, span.length);
}

bool ArchiveTableModel::rowMatches(int row, const ArchiveSearch& search) const {
    // An empty search accepts every row. A non-empty search hides the blank row of an empty
    // archive, since that row is past the records.
    if (search.isEmpty())
        return true;
    if (row < 0 || row >= records.size())
        return false;
    const ArchiveReader::FieldBytes fields = records.fields(row);
    // Fields 1 to 3 are matched: sender, addressee and text. The date in field 0 is never
    // searched.
    return search.foundIn(fields[1]) || search.foundIn(fields[2]) || search.foundIn(fields[3]);
}
