#pragma once
// The directory of well-known APRS services (weather, e-mail and SMS gateways, lookups,
// group servers ...), built into the program from resources/services.txt: what each does
// and how to write to it, offered when the user writes to a new station.
#include "base/words.h"

#include <QList>
#include <QString>

struct ServiceEntry {
    QString call; // the addressee to write to
    QString what; // what it does
    QString how;  // how to write to it
    // It answers without acking: messages to it go out once, unnumbered, and are not
    // resent (marked "| no ack" at the end of its line).
    bool noAck = false;

    // What it does, in the reader's language where the built-in file's description is
    // translated (a description of another file is shown as written).
    Words whatWords() const;
};

// Every service of the built-in file, in its order.
const QList<ServiceEntry>& knownServices();
// Reads the lines of a services file ("CALL | what | how", the last field the rest of the
// line but for a closing "| no ack"; "#" lines and blank lines are comments). A line without three
// fields or with an addressee that cannot be written to is left out.
QList<ServiceEntry> readServiceLines(const QStringList& lines);
// The service whose call is `call` (letter case ignored), or nullptr.
const ServiceEntry* serviceFor(const QString& call);
