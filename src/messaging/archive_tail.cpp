#include "messaging/archive_tail.h"

#include <QFile>
#include <algorithm>

namespace archivetail {

namespace {
bool isBlank(QByteArrayView line) {
    return std::all_of(line.begin(), line.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
    });
}
} // namespace

Tail readLastRecords(const QString& path, int count) {
    Tail tail;
    QFile file(path);
    if (count <= 0 || !file.exists())
        return tail;
    if (!file.open(QIODevice::ReadOnly)) {
        tail.error = QStringLiteral("Cannot read the archive %1: %2").arg(path, file.errorString());
        return tail;
    }
    std::vector<QByteArray> newestFirst;
    const auto keep = [&](QByteArrayView line) {
        if (!isBlank(line))
            newestFirst.push_back(
                line.first(std::min(line.size(), ArchiveReader::maxLineBytes)).toByteArray());
    };

    qint64 position = file.size();
    QByteArray start;      // the bytes before the first line end found so far: a line's end
    bool skipping = false; // `start` outgrew a block: that line is dropped
    while (position > 0 && int(newestFirst.size()) < count) {
        const qint64 length = std::min(blockBytes, position);
        position -= length;
        QByteArray block(length, Qt::Uninitialized);
        if (!file.seek(position) || file.read(block.data(), length) != length) {
            tail.error =
                QStringLiteral("Cannot read the archive %1: %2").arg(path, file.errorString());
            break;
        }
        block += start;
        qsizetype end = block.size();
        for (qsizetype lineEnd = block.lastIndexOf('\n', end - 1);
             lineEnd >= 0 && int(newestFirst.size()) < count;
             lineEnd = end > 0 ? block.lastIndexOf('\n', end - 1) : -1) {
            if (!skipping)
                keep(QByteArrayView(block).sliced(lineEnd + 1, end - lineEnd - 1));
            skipping = false;
            end = lineEnd;
        }
        start = block.first(end);
        if (start.size() > blockBytes) {
            start.clear();
            skipping = true;
        }
    }
    if (position == 0 && !skipping && int(newestFirst.size()) < count && tail.error.isEmpty())
        keep(start); // the file's first line

    tail.records.reserve(newestFirst.size());
    for (auto line = newestFirst.rbegin(); line != newestFirst.rend(); ++line)
        tail.records.push_back(ArchiveReader::parseLine(*line));
    return tail;
}

} // namespace archivetail
