#pragma once
// Records of the message archive read from the end of the file backwards, in blocks:
// restoring the last few hundred lines, or paging back through one conversation, costs
// the same for an archive of ten records or of millions.
#include "messaging/archive_reader.h"

#include <QString>
#include <functional>
#include <vector>

namespace archivetail {

// Bytes read at a time, walking back from the end.
inline constexpr qint64 blockBytes = 64 * 1024;
// Bytes one page of earlier records reads at most: a conversation whose lines are rare in
// a large archive is paged back over several requests, none of which reads the whole file.
inline constexpr qint64 pageScanBytes = 2 * 1024 * 1024;

struct Tail {
    std::vector<ArchiveRecord> records; // oldest first
    QString error;                      // why the file could not be read; empty when it was
};

// The last `count` records of the archive at `path` (fewer when it holds fewer). Blank
// lines are skipped; a line longer than ArchiveReader::maxLineBytes is cut, and one
// longer than a block is skipped. A missing file holds no records and is no error.
Tail readLastRecords(const QString& path, int count);

// A page of records read backwards from a position of the file.
struct Page {
    std::vector<ArchiveRecord> records; // oldest first, each with its position (`at`)
    qint64 next = 0; // the records before this position are not read yet: 0 at the start
    QString error;   // why the file could not be read; empty when it was
};

// Up to `count` of the records that begin before byte `before` (the end of the file when
// negative) and that `accept` takes, reading at most `maxBytes` of the file (more only
// to finish a line). Each record carries the position of its first byte.
Page readRecordsBefore(const QString& path, qint64 before, int count,
                       const std::function<bool(const ArchiveRecord&)>& accept,
                       qint64 maxBytes = pageScanBytes);

} // namespace archivetail
