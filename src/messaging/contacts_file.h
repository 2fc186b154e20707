#pragma once
// contacts.lst: one line for each live contact, in slot order, with three fields (call
// sign, name, picture file name), each in double quotes and separated by commas, UTF-8
// text, CR LF line ends. It is read as a stream of fields, three to a contact: a field
// that begins with a double quote runs to the next double quote (or the line end), and
// commas and line ends separate fields.
#include "messaging/contact_table.h"

#include <QStringList>

class ContactsFile {
public:
    static constexpr const char* fileName = "contacts.lst";

    // What the file format cannot hold replaced: a double quote by an apostrophe, a line
    // break by a blank.
    static QString cleanField(const QString& text);
    static QString formatLine(const Contact& contact);

    // Fills `table` anew from the file at `path`; a missing file gives an empty table.
    // Whatever does not fit (contacts beyond the table's room, an incomplete last
    // contact) is not loaded but kept, and save() writes it back after the live
    // contacts. Returns a status text when something was not loaded, else nothing.
    QString load(const QString& path, ContactTable& table);
    // The same for the file's lines, already read.
    QString readLines(const QStringList& lines, ContactTable& table);

    // Replaces the file atomically with the table's live contacts in slot order,
    // followed by what load() kept. A file that exists but could not be read is never
    // replaced, so what it holds is not lost. Returns an error text, empty on success.
    QString save(const QString& path, const ContactTable& table) const;
    // The lines that save() writes.
    QStringList linesToSave(const ContactTable& table) const;

private:
    QStringList unloadedLines;
    bool unreadable = false;
};
