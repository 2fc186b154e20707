#include "messaging/archive_reader.h"

#include "base/text_bytes.h"

#include <QFile>
#include <algorithm>
#include <array>

namespace {

constexpr qint64 largestMaxBytes = qint64(1) << 30;

bool isBlank(QByteArrayView line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// Cuts a line into fields the way the archive was written: fields end at a comma; a field
// that begins with a double quote (or, for the first, a "#") runs to the matching closing
// character, and whatever stands between that and the next comma is dropped. Blanks
// around an unquoted field are not part of it. Fields that are missing stay empty.
struct Fields {
    std::array<QByteArrayView, 4> text;
};

Fields splitFields(QByteArrayView line) {
    Fields fields;
    const qsizetype n = line.size();
    qsizetype pos = 0;
    for (qsizetype i = 0; i < qsizetype(fields.text.size()) && pos < n; ++i) {
        while (pos < n && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        if (pos >= n)
            break;
        const char first = line[pos];
        const bool delimited = first == '"' || (i == 0 && first == '#');
        qsizetype end = 0;
        if (delimited) {
            end = line.indexOf(first, pos + 1);
            if (end < 0)
                end = n;
            fields.text[i] = line.sliced(pos + 1, end - pos - 1);
        } else {
            end = line.indexOf(',', pos);
            if (end < 0)
                end = n;
            fields.text[i] = line.sliced(pos, end - pos).trimmed();
        }
        const qsizetype comma = line.indexOf(',', end);
        pos = comma < 0 ? n : comma + 1;
    }
    return fields;
}

QDateTime parseStamp(const QString& text) {
    const QDateTime withTime = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (withTime.isValid())
        return withTime;
    // Records written at exactly midnight carry the date alone.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.startOfDay() : QDateTime();
}

QString asText(QByteArrayView bytes) {
    return fromBytes(bytes.data(), bytes.size());
}

} // namespace

ArchiveRecord ArchiveReader::parseLine(QByteArrayView line) {
    const Fields fields = splitFields(line);
    ArchiveRecord record;
    record.stamp = asText(fields.text[0]);
    record.when = parseStamp(record.stamp);
    record.from = asText(fields.text[1]);
    record.to = asText(fields.text[2]);
    record.text = asText(fields.text[3]);
    return record;
}

ArchiveRecord ArchiveReader::record(qsizetype row) const {
    if (row < 0 || row >= size())
        return {};
    const Line& line = lines[size_t(row)];
    return parseLine(QByteArrayView(bytes).sliced(line.start, line.length));
}

ArchiveReader::FieldBytes ArchiveReader::fields(qsizetype row) const {
    if (row < 0 || row >= size())
        return {};
    const Line& line = lines[size_t(row)];
    return splitFields(QByteArrayView(bytes).sliced(line.start, line.length)).text;
}

QByteArrayView ArchiveReader::field(qsizetype row, int column) const {
    return column < 0 || column > 3 ? QByteArrayView() : fields(row)[size_t(column)];
}

void ArchiveReader::indexLines(qsizetype from, qsizetype maxRecords) {
    const QByteArrayView all(bytes);
    maxRecords = std::max<qsizetype>(maxRecords, 1);
    qsizetype start = from;
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        const QByteArrayView line = all.sliced(start, std::min(end - start, maxLineBytes));
        if (!isBlank(line)) {
            // Only the newest records are kept; the list is trimmed in large steps so
            // that keeping them costs no more than twice the limit.
            if (qsizetype(lines.size()) >= 2 * maxRecords) {
                lines.erase(lines.begin(), lines.begin() + maxRecords);
                olderLeftOut = true;
            }
            lines.push_back({qint32(start), qint32(line.size())});
        }
        start = end + 1;
    }
    if (qsizetype(lines.size()) > maxRecords) {
        lines.erase(lines.begin(), lines.end() - maxRecords);
        olderLeftOut = true;
    }
}

ArchiveReader ArchiveReader::parse(QByteArray bytes, qsizetype maxRecords) {
    ArchiveReader archive;
    archive.bytes = std::move(bytes);
    archive.recordLimit = maxRecords;
    archive.indexLines(0, maxRecords);
    return archive;
}

ArchiveReader::Growth ArchiveReader::readAppended(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Still no file (or still none that can be read) is no change.
        return fileEnd == 0 && lines.empty() ? Growth::None : Growth::Replaced;
    }
    const qint64 fileSize = file.size();
    if (fileSize == fileEnd)
        return Growth::None;
    // A shorter file is another file; one grown past the limits is read anew for its
    // newest records.
    if (fileSize < fileEnd ||
        fileSize - fileEnd + bytes.size() > std::min(byteLimit, largestMaxBytes))
        return Growth::Replaced;
    if (!file.seek(fileEnd))
        return Growth::Replaced;
    const QByteArray more = file.read(fileSize - fileEnd);
    if (file.error() != QFileDevice::NoError)
        return Growth::Replaced;
    const qsizetype complete = more.lastIndexOf('\n') + 1;
    if (complete == 0)
        return Growth::None;
    const QByteArrayView added = QByteArrayView(more).first(complete);
    // Older records would have to make room, which moves every row.
    if (size() + added.count('\n') > std::max<qsizetype>(recordLimit, 1))
        return Growth::Replaced;
    const qsizetype before = size();
    const qsizetype from = bytes.size();
    bytes.append(added);
    fileEnd += complete;
    indexLines(from, recordLimit);
    return size() > before ? Growth::Appended : Growth::None;
}

ArchiveReader ArchiveReader::read(const QString& path, qint64 maxBytes, qsizetype maxRecords) {
    maxBytes = std::clamp<qint64>(maxBytes, 1, largestMaxBytes);
    // A reader of no records (no file, or one that cannot be read) keeps the limits for
    // what is appended later.
    ArchiveReader none;
    none.byteLimit = maxBytes;
    none.recordLimit = maxRecords;
    QFile file(path);
    if (!file.exists())
        return none;
    if (!file.open(QIODevice::ReadOnly)) {
        none.readError = file.errorString();
        return none;
    }
    const qint64 size = file.size();
    const bool tooLarge = size > maxBytes;
    const qint64 start = tooLarge ? size - maxBytes : 0;
    if (tooLarge)
        file.seek(start);
    QByteArray bytes = file.read(maxBytes);
    const qint64 end = start + bytes.size();
    if (file.error() != QFileDevice::NoError) {
        none.readError = file.errorString();
        return none;
    }
    if (tooLarge) {
        // The first line read is most likely the tail of an older one.
        const qsizetype firstEnd = bytes.indexOf('\n');
        bytes.remove(0, firstEnd < 0 ? bytes.size() : firstEnd + 1);
    }
    ArchiveReader archive = parse(std::move(bytes), maxRecords);
    archive.olderLeftOut = archive.olderLeftOut || tooLarge;
    archive.fileEnd = end;
    archive.byteLimit = maxBytes;
    return archive;
}
