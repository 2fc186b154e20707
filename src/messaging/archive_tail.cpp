/*
 * Reads archive records backwards from a file position, one block of blockBytes at a time.
 * readRecordsBefore carries the unfinished start of each block into the earlier one, cuts lines at
 * newlines from the back and filters them through `accept`. Records are gathered newest first and
 * reversed before they are returned. `next` tells the caller where an earlier page resumes.
 * readLastRecords runs the same walk from the end, with no filter and no byte limit.
 */
#include "messaging/archive_tail.h"

#include <QFile>
#include <algorithm>
#include <limits>

namespace archivetail {

namespace {
bool isBlank(QByteArrayView line) {
    return std::all_of(line.begin(), line.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
    });
}

QString readError(const QString& path, const QFile& file) {
    return QStringLiteral("Cannot read the archive %1: %2").arg(path, file.errorString());
}
} // namespace

Page readRecordsBefore(const QString& path, qint64 before, int count,
                       const std::function<bool(const ArchiveRecord&)>& accept, qint64 maxBytes) {
    Page page;
    QFile file(path);
    if (count <= 0 || !file.exists())
        return page;
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = readError(path, file);
        return page;
    }
    std::vector<ArchiveRecord> newestFirst;
    const auto full = [&] { return int(newestFirst.size()) >= count; };
    // Takes the line that begins at `at` when `accept` wants it.
    const auto take = [&](QByteArrayView line, qint64 at) {
        if (isBlank(line))
            return;
        ArchiveRecord record = ArchiveReader::parseLine(
            line.first(std::min(line.size(), ArchiveReader::maxLineBytes)));
        record.at = at;
        if (!accept || accept(record))
            newestFirst.push_back(std::move(record));
    };

    // A `before` past the end is clamped to the file size.
    qint64 position = before < 0 ? file.size() : std::min(before, file.size());
    qint64 scanned = 0;
    QByteArray start;      // the bytes before the first line end found so far: a line's end
    bool skipping = false; // `start` outgrew a block: that line is dropped
    page.next = position;
    while (position > 0 && !full() && scanned < maxBytes) {
        const qint64 length = std::min(blockBytes, position);
        position -= length;
        scanned += length;
        QByteArray block(length, Qt::Uninitialized);
        if (!file.seek(position) || file.read(block.data(), length) != length) {
            page.error = readError(path, file);
            break;
        }
        // The carried bytes finish this block's last line, so every slice after a newline is a
        // whole line.
        block += start;
        qsizetype end = block.size();
        for (qsizetype lineEnd = block.lastIndexOf('\n', end - 1); lineEnd >= 0 && !full();
             lineEnd = end > 0 ? block.lastIndexOf('\n', end - 1) : -1) {
            if (!skipping)
                take(QByteArrayView(block).sliced(lineEnd + 1, end - lineEnd - 1),
                     position + lineEnd + 1);
            // Only the piece of the overlong line is dropped; the earlier lines of this block are
            // taken.
            skipping = false;
            end = lineEnd;
        }
        // The last record taken, or the start of the line not yet whole, is where an
        // earlier page goes on.
        page.next = full() ? newestFirst.back().at : position + end;
        start = block.first(end);
        // A line that began more than a block earlier cannot be finished within a block, so its
        // beginning is dropped as well.
        if (start.size() > blockBytes) {
            start.clear();
            skipping = true;
        }
    }
    // At the start of the file, `start` holds the first line, which has no newline before it.
    if (position == 0 && !full() && page.error.isEmpty()) {
        if (!skipping)
            take(start, 0); // the file's first line
        page.next = full() ? newestFirst.back().at : 0;
    }

    page.records.reserve(newestFirst.size());
    std::move(newestFirst.rbegin(), newestFirst.rend(), std::back_inserter(page.records));
    return page;
}

Tail readLastRecords(const QString& path, int count) {
    // The largest qint64 as maxBytes lets the walk read the whole file if needed.
    Page page = readRecordsBefore(path, -1, count, {}, std::numeric_limits<qint64>::max());
    return Tail{std::move(page.records), std::move(page.error)};
}

} // namespace archivetail
