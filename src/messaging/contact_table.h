#pragma once
// The contacts in memory: a fixed table of slots filled in order. A deleted slot keeps
// its fields and is not filled again before the table is loaded anew, so the count of
// slots handed out, not the count of live contacts, decides when the table is full.
#include "messaging/contact.h"

#include <QList>
#include <array>

class ContactTable {
public:
    static constexpr int slotCount = 101;
    // A contact heard less than this long ago counts as present.
    static constexpr qint64 presenceSecs = 30 * 60;

    enum class AddResult { Added, TableFull, AlreadyAdded };

    // The lowest live slot whose call sign equals `callsign` exactly, or -1.
    qint16 findContact(const QString& callsign) const;
    // Refuses when every slot has been handed out (checked first), then when a live
    // contact already has the call sign; else fills the next slot.
    AddResult add(const QString& callsign, const QString& name, const QString& photo);
    // Fills the next slot whatever the call sign; false when no slot is left. Loading
    // uses this: a file may hold a call sign twice.
    bool append(const QString& callsign, const QString& name, const QString& photo);
    // Marks the contact's slot not live. False when no live contact has the call sign.
    bool remove(const QString& callsign);
    // Records that the station was heard at `now`. False when it is no contact.
    bool markHeard(const QString& callsign, const QDateTime& now);
    // Frees every slot.
    void clear();

    qint16 contactCount() const { return count; }
    bool isFull() const { return count >= slotCount; }
    const Contact& slot(int index) const { return contacts.at(size_t(index)); }
    QList<Contact> liveContacts() const;

    static bool isPresent(const Contact& contact, const QDateTime& now);

private:
    std::array<Contact, slotCount> contacts;
    qint16 count = 0;
};
