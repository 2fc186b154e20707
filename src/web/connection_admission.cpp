#include "web/connection_admission.h"

#include <QHash>

namespace {
// The oldest connection of `source` (its oldest idle one when `idleOnly`), or -1.
qsizetype oldestOf(const QList<OpenConnection>& open, const QString& source, bool idleOnly) {
    for (qsizetype i = 0; i < open.size(); ++i)
        if (open.at(i).source == source && (open.at(i).idle || !idleOnly))
            return i;
    return -1;
}

WebAdmission replaceOrRefuse(qsizetype index) {
    if (index < 0)
        return {WebAdmission::Verdict::Refuse, -1};
    return {WebAdmission::Verdict::Replace, index};
}
} // namespace

WebAdmission admitWebConnection(const QList<OpenConnection>& open, const QString& source,
                                const WebAdmissionLimits& limits) {
    QHash<QString, int> perSource;
    for (const OpenConnection& connection : open)
        ++perSource[connection.source];
    const int own = perSource.value(source);
    if (own >= limits.maxPerSource)
        return replaceOrRefuse(oldestOf(open, source, true));
    if (open.size() < limits.maxOpen)
        return {};
    // Full: the source holding the most gives way (the first to arrive among equals).
    QString largest;
    int most = 0;
    for (const OpenConnection& connection : open) {
        const int count = perSource.value(connection.source);
        if (count > most) {
            most = count;
            largest = connection.source;
        }
    }
    if (most > own) {
        const qsizetype idle = oldestOf(open, largest, true);
        return replaceOrRefuse(idle >= 0 ? idle : oldestOf(open, largest, false));
    }
    return replaceOrRefuse(oldestOf(open, source, true));
}
