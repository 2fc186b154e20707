#pragma once
// pending.lst: the messages still waiting for their ack, kept so that a restart resumes
// them with their numbers and their tries so far. One line a message, fields separated
// by a tab: number, copies sent so far, addressee, text (UTF-8, CR LF). The file is read
// as hostile input: a line that is too long or malformed is skipped, and no more
// messages are taken than the pending table holds.
#include <QList>
#include <QString>
#include <QStringList>

namespace waitingfile {

inline constexpr const char* fileName = "pending.lst";
// No line the program writes comes near this.
inline constexpr qsizetype maxLineLength = 512;

struct Entry {
    qint16 seqNum = 0;
    int tries = 0;
    QString toCall;
    QString message;
};

QString formatLine(const Entry& entry);
QStringList formatLines(const QList<Entry>& entries);
// The entries of the file's lines, at most `maxEntries`; `skipped` counts the lines left
// out.
QList<Entry> parseLines(const QStringList& lines, qsizetype maxEntries, int* skipped = nullptr);

} // namespace waitingfile
