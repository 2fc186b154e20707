#include "base/line_file.h"

#include "base/text_bytes.h"

#include <QFile>
#include <QSaveFile>

namespace linefile {

QStringList splitLines(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool lastWithoutEnd = end < 0;
        if (lastWithoutEnd)
            end = bytes.size();
        qsizetype length = end - start;
        if (length > 0 && bytes.at(start + length - 1) == '\r')
            --length;
        lines.append(fromBytes(bytes.constData() + start, length));
        start = end + 1;
    }
    return lines;
}

ReadResult read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    if (file.size() > maxFileBytes)
        return {{}, QStringLiteral("file is larger than %1 bytes").arg(maxFileBytes)};
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (bytes.size() > maxFileBytes)
        return {{}, QStringLiteral("file is larger than %1 bytes").arg(maxFileBytes)};
    return {splitLines(bytes), {}};
}

QString replace(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toBytes(line);
        bytes += "\r\n";
    }
    // A buffered write can fail only at the flush (a full disk), and commit() may then
    // still replace the old file: both are checked before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString append(const QString& path, const QString& line) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return file.errorString();
    QByteArray bytes = toBytes(line) + "\r\n";
    // A last line cut short (a write that was interrupted) is ended first, so that the
    // new line does not run on from it.
    if (!file.isSequential() && file.size() > 0 && file.seek(file.size() - 1) &&
        file.read(1) != "\n")
        bytes.prepend("\r\n");
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return {};
}

} // namespace linefile
