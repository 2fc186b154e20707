/*
 * Reads and writes contacts.lst. readLines() splits the text into fields and fills the table with
 * them in groups of three. It also records where the part that did not fit begins, so that save()
 * writes those lines back unchanged after the live contacts. save() depends on the unloadedLines
 * and unreadable values left by the last load() or readLines().
 */
#include "messaging/contacts_file.h"

#include "base/line_file.h"
#include "base/text_bytes.h"

#include <QFileInfo>

namespace {

const QChar quote = QLatin1Char('"');
const QChar comma = QLatin1Char(',');

// A field's place in the split lines; a line of -1 means no place, which stands for "everything
// was loaded".
struct FieldPosition {
    qsizetype line = -1;
    qsizetype column = 0;
};

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The file's lines with a lone carriage return counted as a line end too.
QStringList splitAtCarriageReturns(const QStringList& lines) {
    // Example: "a\rb" becomes the two lines "a" and "b"; an empty piece is later skipped as a
    // blank line.
    QStringList split;
    for (const QString& line : lines)
        split += line.split(QLatin1Char('\r'));
    return split;
}

// Calls `field(text, position)` for every field of `lines`, in order. A blank line holds
// no field; a comma at a line's end is followed by an empty field.
template <typename OnField> void forEachField(const QStringList& lines, OnField&& field) {
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QString& s = lines.at(l);
        if (s.trimmed().isEmpty())
            continue;
        qsizetype pos = 0;
        while (true) {
            // The start is taken before the leading blanks are skipped, so a kept remainder begins
            // with those blanks.
            const FieldPosition start{l, pos};
            while (pos < s.size() && isBlank(s.at(pos)))
                ++pos;
            qsizetype next = -1;
            QString text;
            if (pos < s.size() && s.at(pos) == quote) {
                const qsizetype close = s.indexOf(quote, pos + 1);
                // With no closing quote the field runs to the line end, and next stays -1, which
                // ends the line.
                text = s.mid(pos + 1, close < 0 ? -1 : close - pos - 1);
                if (close >= 0) {
                    // Anything between the closing quote and the next comma is ignored.
                    const qsizetype separator = s.indexOf(comma, close + 1);
                    next = separator < 0 ? -1 : separator + 1;
                }
            } else {
                const qsizetype separator = s.indexOf(comma, pos);
                // Unquoted fields are trimmed, while quoted ones keep their inner blanks: "A, B"
                // gives "A" and then "B".
                text = s.mid(pos, separator < 0 ? -1 : separator - pos).trimmed();
                next = separator < 0 ? -1 : separator + 1;
            }
            field(ContactsFile::cleanField(text), start);
            if (next < 0)
                break;
            pos = next;
        }
    }
}

QStringList linesFrom(const QStringList& lines, FieldPosition from) {
    if (from.line < 0)
        return {};
    // The first unloaded line is kept from the field's column on, so the fields before it that did
    // fit are not written twice.
    QStringList kept{lines.at(from.line).mid(from.column)};
    kept += lines.mid(from.line + 1);
    return kept;
}

QString unloadedReport(int unloadedFields) {
    // Whole contacts beyond the table come in threes, and any remainder is a partial contact: 7
    // extra fields give 2 more contacts and 1 stray field.
    const int moreContacts = unloadedFields / 3;
    const int strayFields = unloadedFields % 3;
    QStringList sentences;
    if (moreContacts > 0)
        sentences += QStringLiteral("contacts.lst holds %1 contacts: the first %2 are listed, the "
                                    "others stay in the file")
                         .arg(ContactTable::slotCount + moreContacts)
                         .arg(ContactTable::slotCount);
    if (strayFields > 0)
        sentences += QStringLiteral("The last contact in contacts.lst has only %1 of its 3 "
                                    "fields and is skipped")
                         .arg(strayFields);
    return sentences.join(QStringLiteral(". "));
}

} // namespace

QString ContactsFile::cleanField(const QString& text) {
    QString clean = fromBytes(toBytes(text)); // what UTF-8 cannot hold (a lone half) goes
    // A double quote inside a field would end that field early on reading, so it becomes an
    // apostrophe.
    clean.replace(quote, QLatin1Char('\''));
    clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return clean;
}

QString ContactsFile::formatLine(const Contact& contact) {
    const QString separator = QStringLiteral("\",\"");
    return quote + cleanField(contact.callsign) + separator + cleanField(contact.name) + separator +
           cleanField(contact.photo) + quote;
}

QString ContactsFile::load(const QString& path, ContactTable& table) {
    table.clear();
    unloadedLines.clear();
    // The flag is reset before the existence check, so a missing file leaves save() free to create
    // it.
    unreadable = false;
    if (!QFileInfo::exists(path))
        return {};
    const linefile::ReadResult file = linefile::read(path);
    if (!file.error.isEmpty()) {
        // Only a read error sets this; save() then refuses to write until a later load() reads the
        // file.
        unreadable = true;
        return QStringLiteral("Cannot read the contacts file %1: %2; it is left as it is")
            .arg(path, file.error);
    }
    return readLines(file.lines, table);
}

QString ContactsFile::readLines(const QStringList& fileLines, ContactTable& table) {
    // These are cleared here as well, since readLines() can be called without load(); unreadable
    // keeps its value.
    table.clear();
    unloadedLines.clear();
    const QStringList lines = splitAtCarriageReturns(fileLines);

    QStringList fields;          // of the contact being read
    FieldPosition contactStart;  // where it begins
    FieldPosition unloadedStart; // the first field that does not fit
    int unloadedFields = 0;
    forEachField(lines, [&](const QString& text, FieldPosition at) {
        // The overflow point is fixed only between contacts, at the first field of the first
        // contact that finds the table full; every field after it is only counted.
        if (unloadedStart.line < 0 && fields.isEmpty() && table.isFull())
            unloadedStart = at;
        if (unloadedStart.line >= 0) {
            ++unloadedFields;
            return;
        }
        if (fields.isEmpty())
            contactStart = at;
        fields.append(text);
        if (fields.size() == 3) {
            table.append(fields.at(0), fields.at(1), fields.at(2));
            fields.clear();
        }
    });
    // Leftover fields mean the last contact is incomplete, and the table cannot have been full
    // when it began, so its own start and its own field count replace the overflow values.
    if (!fields.isEmpty()) {
        unloadedStart = contactStart;
        unloadedFields = int(fields.size());
    }
    unloadedLines = linesFrom(lines, unloadedStart);
    return unloadedReport(unloadedFields);
}

QString ContactsFile::save(const QString& path, const ContactTable& table) const {
    if (unreadable)
        return QStringLiteral("the file could not be read at start-up and is left as it was");
    return linefile::replace(path, linesToSave(table));
}

QStringList ContactsFile::linesToSave(const ContactTable& table) const {
    QStringList lines;
    for (const Contact& contact : table.liveContacts())
        lines.append(formatLine(contact));
    // Live contacts come first, then the kept lines, so a save does not drop contacts that did not
    // fit.
    return lines + unloadedLines;
}
