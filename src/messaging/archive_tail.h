#pragma once
// The newest records of the message archive, read from the end of the file in blocks:
// restoring the last few hundred lines costs the same for an archive of ten records or
// of millions.
#include "messaging/archive_reader.h"

#include <QString>
#include <vector>

namespace archivetail {

// Bytes read at a time, walking back from the end.
inline constexpr qint64 blockBytes = 64 * 1024;

struct Tail {
    std::vector<ArchiveRecord> records; // oldest first
    QString error;                      // why the file could not be read; empty when it was
};

// The last `count` records of the archive at `path` (fewer when it holds fewer). Blank
// lines are skipped; a line longer than ArchiveReader::maxLineBytes is cut, and one
// longer than a block is skipped. A missing file holds no records and is no error.
Tail readLastRecords(const QString& path, int count);

} // namespace archivetail
