#include "station/archive_writer.h"

#include "messaging/message_archive.h"
#include "station/status_board.h"

#include <QFileInfo>

ArchiveWriter::ArchiveWriter(const DataFolder& folder, const Clock& clock, StatusBoard& status)
    : folder(folder), clock(clock), status(status),
      lines(folder.file(QLatin1String(messagearchive::fileName))) {}

void ArchiveWriter::archiveMessage(const QString& sender, const QString& addressee,
                                   const QString& text) {
    // The file may have been found under another spelling since the last record.
    lines.setPath(path());
    reportError(lines.append(messagearchive::record(clock.now(), sender, addressee, text)));
}

void ArchiveWriter::writeWaiting() {
    if (lines.waitingCount() > 0)
        reportError(lines.retry());
}

qint64 ArchiveWriter::nextRecordAt() const {
    if (lines.waitingCount() > 0)
        return -1;
    const QFileInfo file(path());
    return file.exists() ? file.size() : 0;
}

QString ArchiveWriter::path() const {
    return folder.file(QLatin1String(messagearchive::fileName));
}

void ArchiveWriter::reportError(const QString& error) {
    if (error.isEmpty())
        return;
    status.tell(Words::say(QT_TRANSLATE_NOOP("Words", "Cannot write the archive %1: %2 (%3 "
                                                      "record(s) kept to write later)"),
                           {Words::plain(lines.path()), Words::plain(error),
                            Words::plain(QString::number(lines.waitingCount()))}));
}
