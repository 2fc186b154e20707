#pragma once
// Whether a new connection to the console is taken, and whom it may push out. No source
// can push out a session of another source that is typing or has logged on:
// - A source (see source_address.h) has at most a few sessions that have not logged on.
// - When the source has that many, or when the console is full, the newcomer takes the
//   place of the oldest session not logged on that has sent nothing for a while (of its
//   own source only, when the source is at its limit); without one it is refused.
// A session that is typing thus keeps its place until the log-on time limit closes it, and
// a logged-on session is never pushed out. Pure: the server gives the open sessions.
#include <QList>
#include <QString>
#include <chrono>

struct AdmissionLimits {
    int maxOpenSessions = 32;
    int maxWaitingPerSource = 4;
    // A session not logged on that has sent nothing for this long may make room.
    std::chrono::milliseconds quietBeforeReplace{10000};
};

// An open session as admission sees it, in the order the sessions arrived.
struct AdmittedSession {
    QString source;
    bool loggedOn = false;
    std::chrono::milliseconds quietFor{0};
};

struct Admission {
    enum class Verdict { Admit, Replace, Refuse };
    Verdict verdict = Verdict::Admit;
    qsizetype replaced = -1; // for Replace: the index of the session that makes room
    QString refusal;         // for Refuse: what the newcomer is told
};

// `open`: the open sessions, oldest first; `source`: the newcomer's.
Admission admitConnection(const QList<AdmittedSession>& open, const QString& source,
                          const AdmissionLimits& limits);
