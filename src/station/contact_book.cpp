#include "station/contact_book.h"

#include "station/status_board.h"

ContactBook::ContactBook(const DataFolder& folder, const Clock& clock, StatusBoard& status,
                         QObject* parent)
    : QObject(parent), folder(folder), clock(clock), status(status) {}

Words ContactBook::addContactWords(const QString& callsign, const QString& name,
                                   const QString& photo) {
    const QString call = ContactsFile::cleanField(callsign);
    if (call.trimmed().isEmpty())
        return blankCallsignRefusal();
    const QString picture = pictureFileName(ContactsFile::cleanField(photo));
    switch (contacts.add(call, ContactsFile::cleanField(name), picture)) {
    case ContactTable::AddResult::TableFull:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Maximum Contacts Reached, Unable to add %1"),
                          {Words::plain(call)});
    case ContactTable::AddResult::AlreadyAdded:
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 has already been added"),
                          {Words::plain(call)});
    case ContactTable::AddResult::Added:
        break;
    }
    Q_EMIT contactsChanged();
    saveContacts();
    return {};
}

void ContactBook::deleteContact(const QString& callsign) {
    if (!contacts.remove(callsign))
        return;
    Q_EMIT contactsChanged();
    saveContacts();
}

void ContactBook::stationHeard(const QString& callsign) {
    // Nearly every station heard is no contact: the time (which costs more than all the
    // rest of a received line) is taken only for those that are.
    if (contacts.findContact(callsign) < 0)
        return;
    if (contacts.markHeard(callsign, clock.now()))
        Q_EMIT contactsChanged();
}

void ContactBook::loadContacts() {
    const QString report = contactsFile.load(folder.file(ContactsFile::fileName), contacts);
    if (!report.isEmpty())
        status.setStatus(report);
    Q_EMIT contactsChanged();
}

void ContactBook::saveContacts() {
    const QString path = folder.file(ContactsFile::fileName);
    const QString error = contactsFile.save(path, contacts);
    // The table in memory stays as it is; it is saved again at the next chance.
    unsaved = !error.isEmpty();
    if (unsaved)
        status.tell(Words::say(QT_TRANSLATE_NOOP("Words", "Cannot save the contacts to %1: %2 (the "
                                                          "file is left as it was; the contacts "
                                                          "are kept and saved at the next chance)"),
                               {Words::plain(path), Words::plain(error)}));
}

void ContactBook::saveIfUnsaved() {
    if (unsaved)
        saveContacts();
}

QList<ContactRow> ContactBook::rows() const {
    const QDateTime now = clock.now();
    QList<ContactRow> rows;
    for (const Contact& contact : contacts.liveContacts())
        rows.append(
            {contact.callsign, contact.name, contact.photo, ContactTable::isPresent(contact, now)});
    return rows;
}
