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

QString replace(const QString& path, const QStringList& lines, Access access) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
#ifdef Q_OS_UNIX
    // Set on the temporary file before any byte is in it; the rename carries the mode
    // over the old file, whatever mode that one had.
    if (access == Access::OwnerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
#else
    Q_UNUSED(access);
#endif
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toBytes(line);
        bytes += "\r\n";
    }
    // QSaveFile buffers: a write that fails for lack of space shows only at the flush,
    // and commit() alone would still rename the short file over the old one. Each step is
    // checked, and on any failure the temporary file is dropped and the old file stays.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString append(const QString& path, const QString& line) {
    return append(path, QStringList{line});
}

QString append(const QString& path, const QStringList& lines) {
    // Unbuffered: every write reaches the system at once, so its failure is seen here and
    // nothing is left in a buffer to be written after the file is cut back.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    const qint64 oldSize = file.size();
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toBytes(line);
        bytes += "\r\n";
    }
    // A last line cut short (a write that was interrupted) is ended first, so that the
    // new line does not run on from it.
    if (!file.isSequential() && oldSize > 0 && file.seek(oldSize - 1) && file.read(1) != "\n")
        bytes.prepend("\r\n");
    const qint64 written = file.write(bytes);
    if (written == bytes.size() && file.flush())
        return {};
    // A write cut short by a full disk or a size limit may end without an error of its
    // own: the count tells.
    const QString error = file.error() != QFileDevice::NoError
                              ? file.errorString()
                              : QStringLiteral("only %1 of %2 bytes could be written (disk full?)")
                                    .arg(qMax<qint64>(written, 0))
                                    .arg(bytes.size());
    // Whatever part of the lines did reach the disk is taken back: the file stays as it
    // was, and the caller can write the same lines again later.
    file.resize(oldSize);
    return error;
}

} // namespace linefile
