#pragma once
// Reading the message archive for display: every record of the file, oldest first.
// A damaged or hand-edited line gives what could be read of it; nothing in the file can
// stop the reading. The file's bytes are kept as they are and a record is cut into its
// fields only when asked for, so that a large archive opens quickly.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

// One record as shown: when it was written (invalid when the first field is no date, then
// `stamp` holds that field's text as read), sender, addressee and message text; where
// the record begins in the file, when it was read from there (-1 when not known).
struct ArchiveRecord {
    QDateTime when;
    QString stamp;
    QString from;
    QString to;
    QString text;
    qint64 at = -1;
};

class ArchiveReader {
public:
    // More than this is not kept: the newest part of a larger file is shown. Limits above
    // 1 GiB are taken as 1 GiB.
    static constexpr qint64 defaultMaxBytes = qint64(256) * 1024 * 1024;
    static constexpr qsizetype defaultMaxRecords = 4'000'000;
    // A line longer than this is cut: no record the program writes comes near it.
    static constexpr qsizetype maxLineBytes = 4096;

    // Reads the archive at `path`. A missing file is an empty archive, not an error.
    static ArchiveReader read(const QString& path, qint64 maxBytes = defaultMaxBytes,
                              qsizetype maxRecords = defaultMaxRecords);
    // The records of archive text held in memory.
    static ArchiveReader parse(QByteArray bytes, qsizetype maxRecords = defaultMaxRecords);

    qsizetype size() const { return qsizetype(lines.size()); }
    ArchiveRecord record(qsizetype row) const;
    // The bytes of the fields of a record as the file holds them, quotes left out: 0 the
    // date and time, 1 the sender, 2 the addressee, 3 the text. Valid until the reader
    // changes.
    using FieldBytes = std::array<QByteArrayView, 4>;
    FieldBytes fields(qsizetype row) const;
    QByteArrayView field(qsizetype row, int column) const;
    // All the bytes read, which every field lies in.
    QByteArrayView text() const { return bytes; }

    // Takes in the records appended to the file at `path` since it was read: only whole
    // lines, so that a record being written is taken once it is complete.
    enum class Growth {
        None,     // nothing new
        Appended, // records were added at the end
        Replaced, // the file is no longer the one read (shorter, gone, or too large to add
                  // to): read it anew
    };
    Growth readAppended(const QString& path);
    // Older records were left out to stay within the limits.
    bool truncated() const { return olderLeftOut; }
    // Why the file could not be read; empty when it was.
    const QString& error() const { return readError; }

    // The fields of one archive line.
    static ArchiveRecord parseLine(QByteArrayView line);

private:
    struct Line {
        qint32 start;
        qint32 length;
    };
    void indexLines(qsizetype from, qsizetype maxRecords);

    QByteArray bytes;
    std::vector<Line> lines;
    // Where the file was read up to, and the limits it was read with.
    qint64 fileEnd = 0;
    qint64 byteLimit = defaultMaxBytes;
    qsizetype recordLimit = defaultMaxRecords;
    bool olderLeftOut = false;
    QString readError;
};
