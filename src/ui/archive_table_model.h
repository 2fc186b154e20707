#pragma once
// The archive as a four-column table: date and time, sender, addressee, message text.
// With no records it shows one empty row under the headers. Records appended to the
// file while it is shown join the table at its end.
#include "messaging/archive_reader.h"

#include <QAbstractTableModel>
#include <array>
#include <vector>

// What the search box asks for: rows whose sender, addressee or text holds it, letter
// case aside.
class ArchiveSearch {
public:
    explicit ArchiveSearch(const QString& text = {});
    bool isEmpty() const { return needle.isEmpty(); }
    bool foundIn(QByteArrayView field) const;

private:
    QString needle;
    QByteArray lowerAscii; // the needle in lower case when it is plain ASCII
    bool ascii = true;
};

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

    // Takes in what was appended to the archive at `path`; a file that was replaced is
    // read anew (the model is reset).
    ArchiveReader::Growth readAppended(const QString& path);

    // What a column is sorted by: the field as written (the date and time are written
    // year first, so they sort in time order). Empty for the empty row.
    QByteArrayView sortKey(int row, int column) const;
    // Whether the row's sender, addressee or text holds what is searched for.
    bool rowMatches(int row, const ArchiveSearch& search) const;

private:
    const ArchiveRecord& recordAt(int row) const;
    void forgetCaches();

    ArchiveReader records;
    // A row's fields are read once for all its columns.
    mutable int cachedRow = -1;
    mutable ArchiveRecord cached;
    // Sort keys, found once a column is first sorted: where each row's field lies in the
    // archive's bytes.
    struct Span {
        qint32 start;
        qint32 length;
    };
    mutable std::array<std::vector<Span>, 4> keys;
};
