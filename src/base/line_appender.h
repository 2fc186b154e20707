#pragma once
// Appends lines to one file and keeps, in memory, every line that could not be written
// (a full disk, a size limit, a folder gone read-only) so that it goes out, in its order,
// ahead of the next line or at the next retry. The file itself never holds part of a line.
#include <QString>
#include <QStringList>

class LineAppender {
public:
    // Lines kept at most while the file cannot be written; beyond it the oldest go.
    static constexpr qsizetype defaultMaxWaiting = 10000;

    explicit LineAppender(QString path, qsizetype maxWaiting = defaultMaxWaiting);

    // Appends `line` after those still waiting. Returns an error text, empty when every
    // line is now in the file.
    QString append(const QString& line);
    // Writes the lines still waiting. Returns an error text, empty when none waits.
    QString retry();

    qsizetype waitingCount() const { return waiting.size(); }
    // Lines dropped, oldest first, because too many waited.
    qsizetype droppedCount() const { return dropped; }
    const QString& path() const { return filePath; }
    // The file can be found under another spelling later (a data folder that matches
    // names without regard to case); the lines still waiting go there.
    void setPath(const QString& path) { filePath = path; }

private:
    QString filePath;
    qsizetype maxWaiting;
    QStringList waiting;
    qsizetype dropped = 0;
};
