#pragma once
// Reading and replacing the program's small text files: UTF-8 text (read as Latin-1 when
// a line is not valid UTF-8), CR LF line ends
// written, CR LF or LF accepted on reading. Reads are bounded so that a huge or
// hostile file cannot exhaust memory; replacement is atomic.
#include <QString>
#include <QStringList>

namespace linefile {

// Files larger than this are refused rather than read into memory.
inline constexpr qint64 maxFileBytes = 8 * 1024 * 1024;

struct ReadResult {
    QStringList lines;
    QString error; // empty on success
};

// The lines of the file, without their line ends. A last line without a line end is a
// line; a file that ends in a line end has no empty line after it.
ReadResult read(const QString& path);

// Splits text the same way as read().
QStringList splitLines(const QByteArray& bytes);

// Who may read a file written whole: as the system's defaults say (the umask), or its
// owner alone (a file that holds secrets; on Unix mode 0600, an older file's mode too).
enum class Access { Default, OwnerOnly };

// Writes the lines, each ended by CR LF, to a temporary file beside `path` and renames it
// over `path` only once it is completely written and flushed. Returns an error text,
// empty on success; on failure the old file at `path` is left whole.
QString replace(const QString& path, const QStringList& lines, Access access = Access::Default);

// Appends one line ended by CR LF, creating the file when missing; a last line without its
// line end is ended first. Returns an error text; on failure (a full disk, a file size
// limit) the file is cut back to what it held, so no part of the line stays in it.
QString append(const QString& path, const QString& line);
// The same for several lines, written in one piece: all of them or none.
QString append(const QString& path, const QStringList& lines);

} // namespace linefile
