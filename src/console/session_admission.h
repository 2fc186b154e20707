#pragma once
// Whether a new connection to the console is taken, and whom it may push out. A session
// that has not logged on holds its place for a fixed time whatever it sends (a byte is no
// log-on attempt), and a logged-on session is never pushed out:
// - A source (see source_address.h) has at most a few sessions that have not logged on.
// - When the source has that many, or when the console is full, the newcomer takes the
//   place of a session not logged on that connected a while ago (of its own source only,
//   when the source is at its limit), picked at random as OpenSSH's MaxStartups drops
//   at random: strangers holding every place cannot tell which of theirs goes, and the
//   owner gets in at once. Without such a session the newcomer is refused.
// A new session keeps its place for that while: time enough to log on. Pure: the server
// gives the open sessions and the random number.
#include <QList>
#include <QString>
#include <chrono>

struct AdmissionLimits {
    int maxOpenSessions = 32;
    int maxWaitingPerSource = 4;
    // A session not logged on that connected this long ago may make room.
    std::chrono::milliseconds graceBeforeReplace{5000};
};

// An open session as admission sees it, in the order the sessions arrived.
struct AdmittedSession {
    QString source;
    bool loggedOn = false;
    std::chrono::milliseconds connectedFor{0};
};

struct Admission {
    enum class Verdict { Admit, Replace, Refuse };
    Verdict verdict = Verdict::Admit;
    qsizetype replaced = -1; // for Replace: the index of the session that makes room
    QString refusal;         // for Refuse: what the newcomer is told
};

// `open`: the open sessions, oldest first; `source`: the newcomer's; `random`: any number,
// which picks among the sessions that may make room.
Admission admitConnection(const QList<AdmittedSession>& open, const QString& source,
                          const AdmissionLimits& limits, quint32 random);
