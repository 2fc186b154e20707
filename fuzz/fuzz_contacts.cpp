// The contacts file reader on any bytes. Besides crashes it checks that nothing is lost
// in a save: the saved lines load back as the same contacts and save again as the same
// lines (blank lines aside, which hold no field).
#include "base/line_file.h"
#include "messaging/contacts_file.h"

#include <cstdint>
#include <cstdlib>

namespace {

QStringList contactsOf(const ContactTable& table) {
    QStringList all;
    for (const Contact& c : table.liveContacts())
        all << c.callsign << c.name << c.photo;
    return all;
}

QStringList withoutBlankLines(QStringList lines) {
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    ContactsFile file;
    ContactTable table;
    file.readLines(linefile::splitLines(bytes), table);
    if (table.contactCount() > ContactTable::slotCount)
        std::abort();
    const QStringList saved = file.linesToSave(table);

    ContactsFile again;
    ContactTable reloaded;
    again.readLines(saved, reloaded);
    if (contactsOf(reloaded) != contactsOf(table))
        std::abort();
    if (withoutBlankLines(again.linesToSave(reloaded)) != withoutBlankLines(saved))
        std::abort();
    return 0;
}
