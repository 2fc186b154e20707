#include "messaging/waiting_file.h"

#include "messaging/compose.h"
#include "messaging/outbox.h"

namespace waitingfile {
namespace {
const QChar tab(u'\t');

// Tabs and line ends would break the line: every control character becomes a blank.
QString field(QString text) {
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return text;
}

bool isCall(const QString& call) {
    if (call.isEmpty() || call.size() > 9)
        return false;
    for (QChar c : call) {
        if (c.unicode() <= u' ' || c.unicode() >= 0x7F)
            return false;
    }
    return true;
}

std::optional<Entry> parseLine(const QString& line) {
    if (line.size() > maxLineLength)
        return std::nullopt;
    const QStringList fields = line.split(tab);
    if (fields.size() != 4)
        return std::nullopt;
    bool numberOk = false;
    bool triesOk = false;
    Entry entry;
    const int seqNum = fields.at(0).toInt(&numberOk);
    entry.tries = fields.at(1).toInt(&triesOk);
    entry.toCall = fields.at(2);
    entry.message = fields.at(3);
    if (!numberOk || seqNum < 0 || seqNum > 32767 || !triesOk || entry.tries < 0 ||
        entry.tries > Outbox::maxResends + 1 || !isCall(entry.toCall) ||
        utf8Length(entry.message) > longestMessageText ||
        cleanTypedText(entry.message) != entry.message)
        return std::nullopt;
    entry.seqNum = qint16(seqNum);
    return entry;
}
} // namespace

QString formatLine(const Entry& entry) {
    return QString::number(entry.seqNum) + tab + QString::number(entry.tries) + tab +
           field(entry.toCall) + tab + field(entry.message);
}

QStringList formatLines(const QList<Entry>& entries) {
    QStringList lines;
    for (const Entry& entry : entries)
        lines.append(formatLine(entry));
    return lines;
}

QList<Entry> parseLines(const QStringList& lines, qsizetype maxEntries, int* skipped) {
    QList<Entry> entries;
    int left = 0;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const std::optional<Entry> entry =
            entries.size() < maxEntries ? parseLine(line) : std::nullopt;
        if (entry)
            entries.append(*entry);
        else
            ++left;
    }
    if (skipped)
        *skipped = left;
    return entries;
}

} // namespace waitingfile
