// The station's contacts: the table, contacts.lst, presence and the chosen addressee.
#include "station/station.h"

QString Station::addContact(const QString& callsign, const QString& name, const QString& photo) {
    const QString call = ContactsFile::cleanField(callsign);
    if (call.trimmed().isEmpty())
        return blankCallsignRefusal();
    const QString picture = pictureFileName(ContactsFile::cleanField(photo));
    switch (contacts.add(call, ContactsFile::cleanField(name), picture)) {
    case ContactTable::AddResult::TableFull:
        return QStringLiteral("Maximum Contacts Reached, Unable to add ") + call;
    case ContactTable::AddResult::AlreadyAdded:
        return call + QStringLiteral(" has already been added");
    case ContactTable::AddResult::Added:
        break;
    }
    refreshContactList();
    saveContacts();
    return {};
}

void Station::deleteContact(const QString& callsign) {
    if (!contacts.remove(callsign))
        return;
    refreshContactList();
    saveContacts();
}

void Station::contactHeard(const QString& callsign) {
    // Nearly every station heard is no contact: the time (which costs more than all the
    // rest of a received line) is taken only for those that are.
    if (contacts.findContact(callsign) < 0)
        return;
    if (contacts.markHeard(callsign, clock().now()))
        refreshContactList();
}

void Station::loadContacts() {
    const QString report = contactsFile.load(dataFolder.file(ContactsFile::fileName), contacts);
    if (!report.isEmpty())
        setStatus(report);
}

void Station::saveContacts() {
    const QString path = dataFolder.file(ContactsFile::fileName);
    const QString error = contactsFile.save(path, contacts);
    // The table in memory stays as it is; it is saved again at the next chance.
    contactsUnsaved = !error.isEmpty();
    if (contactsUnsaved)
        setStatus(QStringLiteral("Cannot save the contacts to %1: %2 (the file is left as it "
                                 "was; the contacts are kept and saved at the next chance)")
                      .arg(path, error));
}

QStringList Station::contactListEntries() const {
    const QDateTime now = clock().now();
    QStringList entries;
    for (const Contact& contact : contacts.liveContacts()) {
        const bool present = ContactTable::isPresent(contact, now);
        entries.append((present ? QStringLiteral("Y ") : QStringLiteral("- ")) + contact.callsign);
    }
    return entries;
}

bool Station::selectContact(const QString& callsign) {
    const qint16 index = contacts.findContact(callsign);
    if (index < 0)
        return false;
    chosenContact = contacts.slot(index);
    return true;
}
