#pragma once
// A station on its own data folder in a temporary directory, with a clock that stands
// still, and helpers for the bytes of contacts.lst.
#include "station/station.h"
#include "temp_folder.h"

#include <memory>

struct ContactsFixture {
    TempFolder dir;
    ManualClock clock{QDateTime(QDate(2024, 5, 1), QTime(12, 0))};
    std::unique_ptr<Station> station = startStation();

    QString path() const { return dir.file(QStringLiteral("contacts.lst")); }

    // A new start of the program on the same folder.
    std::unique_ptr<Station> startStation() {
        auto started = std::make_unique<Station>(dir.folder(), &clock);
        started->contacts().loadContacts();
        return started;
    }
    void restart() { station = startStation(); }

    QByteArray fileBytes() const { return dir.read(QStringLiteral("contacts.lst")); }
    void writeFile(const QByteArray& bytes) const {
        dir.write(QStringLiteral("contacts.lst"), bytes);
    }
};

// "call|name|photo" for each live contact, in slot order.
inline QStringList liveContacts(const Station& station) {
    QStringList live;
    for (const Contact& c : station.contacts().contactTable().liveContacts())
        live.append(c.callsign + QLatin1Char('|') + c.name + QLatin1Char('|') + c.photo);
    return live;
}

inline QByteArray contactLine(const QString& callsign, const QString& name = QStringLiteral("Name"),
                              const QString& photo = QStringLiteral("noimage.jpg")) {
    return QStringLiteral("\"%1\",\"%2\",\"%3\"\r\n").arg(callsign, name, photo).toLatin1();
}

// The contact rows as "Y CALL" (present) or "- CALL", in slot order.
inline QStringList presenceMarks(const Station& station) {
    QStringList marks;
    for (const ContactRow& row : station.contacts().rows())
        marks.append((row.present ? QStringLiteral("Y ") : QStringLiteral("- ")) + row.callsign);
    return marks;
}
