/*
 * Keeps unwritten lines in a bounded list, and every append tries to write that whole list out
 * through linefile::append.
 */
#include "base/line_appender.h"

#include "base/line_file.h"

LineAppender::LineAppender(QString path, qsizetype maxWaiting)
    : filePath(std::move(path)), maxWaiting(qMax<qsizetype>(maxWaiting, 1)) {}

QString LineAppender::append(const QString& line) {
    waiting.append(line);
    // With maxWaiting 3 and a fourth line waiting, the oldest line is dropped and counted.
    if (waiting.size() > maxWaiting) {
        const qsizetype excess = waiting.size() - maxWaiting;
        waiting.remove(0, excess);
        dropped += excess;
    }
    return retry();
}

QString LineAppender::retry() {
    if (waiting.isEmpty())
        return {};
    const QString error = linefile::append(filePath, waiting);
    if (error.isEmpty())
        waiting.clear();
    return error;
}
