#include "console/session_admission.h"

#include <algorithm>

Admission admitConnection(const QList<AdmittedSession>& open, const QString& source,
                          const AdmissionLimits& limits, quint32 random) {
    const auto waitingFromSource =
        std::count_if(open.cbegin(), open.cend(), [&](const AdmittedSession& session) {
            return !session.loggedOn && session.source == source;
        });
    const bool sourceAtLimit = waitingFromSource >= limits.maxWaitingPerSource;
    if (!sourceAtLimit && open.size() < limits.maxOpenSessions)
        return {};
    QList<qsizetype> candidates;
    for (qsizetype i = 0; i < open.size(); ++i) {
        const AdmittedSession& session = open.at(i);
        if (!session.loggedOn && session.connectedFor >= limits.graceBeforeReplace &&
            (!sourceAtLimit || session.source == source))
            candidates.append(i);
    }
    if (!candidates.isEmpty())
        return {
            Admission::Verdict::Replace, candidates.at(random % quint32(candidates.size())), {}};
    return {Admission::Verdict::Refuse, -1,
            sourceAtLimit ? QStringLiteral("Too many sessions from your address have not logged "
                                           "on, try again later")
                          : QStringLiteral("Too many sessions open, try again later")};
}
