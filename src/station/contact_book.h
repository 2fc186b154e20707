#pragma once
// The user's contacts: the table behind contacts.lst, which of them were heard lately,
// and the rows the faces draw. Changes are saved at once; a save a full disk refuses is
// tried again at the next chance.
#include "base/clock.h"
#include "base/data_folder.h"
#include "messaging/contact_table.h"
#include "messaging/contacts_file.h"

#include <QList>
#include <QObject>

class StatusBoard;

// One contact as a face shows it.
struct ContactRow {
    QString callsign;
    QString name;
    QString photo;
    bool present = false; // heard within ContactTable::presenceSecs
};

class ContactBook : public QObject {
    Q_OBJECT
public:
    ContactBook(const DataFolder& folder, const Clock& clock, StatusBoard& status,
                QObject* parent = nullptr);

    void loadContacts();
    void saveContacts();
    // Saves again when an earlier save failed.
    void saveIfUnsaved();

    // Adds a contact and saves the file. Returns the refusal to show the user, or nothing
    // when the contact was added.
    QString addContact(const QString& callsign, const QString& name, const QString& photo) {
        return addContactWords(callsign, name, photo).english();
    }
    // The refusal as a sentence, for a face that translates it.
    Words addContactWords(const QString& callsign, const QString& name, const QString& photo);
    void deleteContact(const QString& callsign);
    // A station was heard: a contact among them is present from now on.
    void stationHeard(const QString& callsign);

    // Presence runs out with time: the faces draw the rows again.
    void refreshPresence() { Q_EMIT contactsChanged(); }

    qint16 findContact(const QString& callsign) const { return contacts.findContact(callsign); }
    // The live contacts in slot order, with their presence now.
    QList<ContactRow> rows() const;
    const ContactTable& contactTable() const { return contacts; }

Q_SIGNALS:
    // The rows changed (a contact added, deleted, heard, or presence ran out): draw again.
    void contactsChanged();

private:
    const DataFolder& folder;
    const Clock& clock;
    StatusBoard& status;
    ContactTable contacts;
    ContactsFile contactsFile;
    bool unsaved = false;
};
