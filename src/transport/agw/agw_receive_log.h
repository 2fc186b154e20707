#pragma once
// The AGW receive log "vandrel.err": one line for each received frame that could not be
// decoded. Bounded: the frame data in a line is cut at 512 bytes, and once the file holds
// 1 MiB nothing more is appended (the user is told once), so a misbehaving engine cannot
// fill the disk.
#include "base/line_appender.h"

#include <QByteArray>
#include <QString>

class AgwReceiveLog {
public:
    static constexpr qint64 maxFileBytes = 1024 * 1024;
    static constexpr qsizetype maxDataBytes = 512;

    // Lines kept in memory while the file cannot be written (a full disk).
    static constexpr qsizetype maxUnwrittenLines = 1000;

    explicit AgwReceiveLog(QString path) : lines(std::move(path), maxUnwrittenLines) {}

    // Appends the line for one failure. Returns a text for the status line when the log
    // cannot be written or has just become full; empty otherwise.
    QString record(const QString& description, const QByteArray& frameData);

    // The line: "AGW-Winsock error:" directly followed by the description and the frame
    // data, as one double-quoted field. Control bytes and quotes in the data are written
    // as <0xNN> so that the line stays one line.
    static QString lineFor(const QString& description, const QByteArray& frameData);

    const QString& path() const { return lines.path(); }

private:
    LineAppender lines;
    bool fullReported = false;
    bool errorReported = false;
};
