#pragma once
// Whether a new connection to the browser face is taken, and whom it may push out, so that
// no single source (see station/source_address.h) can fill the server and the owner always
// finds a way in:
// - A source holds at most maxPerSource connections. A newcomer of a source at its limit
//   takes the place of that source's oldest idle connection (open between requests), or is
//   refused when all of them are busy.
// - When the server is full, a newcomer takes the place of a connection of the source that
//   holds the most, its oldest idle one first, as long as that source holds more than the
//   newcomer's own; else of its own oldest idle one; else it is refused.
// Pure: the server gives the open connections.
#include <QList>
#include <QString>

struct WebAdmissionLimits {
    int maxOpen = 512;
    int maxPerSource = 32;
};

// An open connection as admission sees it, in the order the connections arrived.
struct OpenConnection {
    QString source;
    bool idle = false; // between requests: nothing of a request read, no answer owed
};

struct WebAdmission {
    enum class Verdict { Admit, Replace, Refuse };
    Verdict verdict = Verdict::Admit;
    qsizetype replaced = -1; // for Replace: the index of the connection that makes room
};

WebAdmission admitWebConnection(const QList<OpenConnection>& open, const QString& source,
                                const WebAdmissionLimits& limits);
