/*
 * Every lookup scans slots 0 to count-1 of the fixed array and skips slots whose inUse flag is
 * off; count only grows, until clear() sets it back to zero.
 */
#include "messaging/contact_table.h"

qint16 ContactTable::findContact(const QString& callsign) const {
    for (int i = 0; i < count; ++i) {
        const Contact& contact = contacts[size_t(i)];
        if (contact.inUse && contact.callsign == callsign)
            return qint16(i);
    }
    return -1;
}

ContactTable::AddResult ContactTable::add(const QString& callsign, const QString& name,
                                          const QString& photo) {
    if (isFull())
        return AddResult::TableFull;
    // The full check comes before the duplicate check, so a full table reports TableFull even for
    // a call sign that is already present.
    if (findContact(callsign) >= 0)
        return AddResult::AlreadyAdded;
    append(callsign, name, photo);
    return AddResult::Added;
}

bool ContactTable::append(const QString& callsign, const QString& name, const QString& photo) {
    if (isFull())
        return false;
    contacts[size_t(count)] = Contact{callsign, name, photo, true, QDateTime()};
    ++count;
    return true;
}

bool ContactTable::remove(const QString& callsign) {
    const qint16 index = findContact(callsign);
    if (index < 0)
        return false;
    // Only the flag is cleared: the slot keeps its fields and count is unchanged, so the slot is
    // never handed out again.
    contacts[size_t(index)].inUse = false;
    return true;
}

bool ContactTable::markHeard(const QString& callsign, const QDateTime& now) {
    const qint16 index = findContact(callsign);
    if (index < 0)
        return false;
    contacts[size_t(index)].lastHeard = now;
    return true;
}

void ContactTable::clear() {
    contacts.fill(Contact());
    count = 0;
}

QList<Contact> ContactTable::liveContacts() const {
    QList<Contact> live;
    for (int i = 0; i < count; ++i) {
        if (contacts[size_t(i)].inUse)
            live.append(contacts[size_t(i)]);
    }
    return live;
}

bool ContactTable::isPresent(const Contact& contact, const QDateTime& now) {
    // Present means heard within the last 30 minutes, strictly: a contact heard exactly 1800
    // seconds before `now` is no longer present, and a null time never is.
    return contact.lastHeard.isValid() && contact.lastHeard > now.addSecs(-presenceSecs);
}
