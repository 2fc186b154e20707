#include "messaging/heard_by.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A generic digipeater alias ("WIDE1-1", "WIDE2", "TRACE3-3", "RELAY"): the alias
// without its hop count, or empty for a call sign.
QString aliasOf(const QString& address) {
    static const QRegularExpression alias(
        QStringLiteral("^(WIDE[1-7]|TRACE[1-7]|TEMP[1-7]|RELAY|WIDE|TRACE)(-[0-7])?$"));
    const QRegularExpressionMatch match = alias.match(address);
    return match.hasMatch() ? match.captured(1) : QString();
}

// A station's call in a path: no alias, no word of APRS-IS ("TCPIP", "qAR").
bool isDigipeaterCall(const QString& address) {
    static const QRegularExpression call(QStringLiteral("^[A-Z0-9]{1,6}(-[0-9]{1,2})?$"));
    static const QStringList words{QStringLiteral("TCPIP"), QStringLiteral("TCPXX"),
                                   QStringLiteral("NOGATE"), QStringLiteral("RFONLY")};
    return call.match(address).hasMatch() && aliasOf(address).isEmpty() &&
           !words.contains(address) && !address.startsWith(QLatin1String("QA"));
}

QString unmarked(QString address) {
    if (address.endsWith(QLatin1Char('*')))
        address.chop(1);
    return address.trimmed().toUpper();
}

// An alias whose hops are all used: "WIDE2" (a count still left, "WIDE2-1", may be as
// it was sent).
bool aliasUsedUp(const QString& address) {
    return !aliasOf(address).isEmpty() && !address.contains(QLatin1Char('-'));
}

// Names the first digipeater that repeated the packet: the first call in the path up to
// the last address marked "*" (a digipeater that inserts its call puts it before the
// alias it used), or with no marks (an engine that does not show them) the first call
// in it; else an alias used up.
QString repeatedBy(const QStringList& path) {
    qsizetype star = -1;
    for (qsizetype i = 0; i < path.size(); ++i)
        if (path[i].trimmed().endsWith(QLatin1Char('*')))
            star = i;
    const qsizetype upTo = star >= 0 ? star : path.size() - 1;
    for (qsizetype i = 0; i <= upTo; ++i) {
        const QString call = unmarked(path[i]);
        if (!isDigipeaterCall(call))
            continue;
        const QString alias = i + 1 < path.size() ? aliasOf(unmarked(path[i + 1])) : QString();
        return alias.isEmpty() ? QStringLiteral("Heard by digipeater %1").arg(call)
                               : QStringLiteral("Heard by %1 digipeater %2").arg(alias, call);
    }
    if (const QString alias = star >= 0 ? aliasOf(unmarked(path[star])) : QString();
        !alias.isEmpty())
        return QStringLiteral("Heard by a %1 digipeater").arg(alias);
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (aliasUsedUp(unmarked(path[i])))
            return QStringLiteral("Heard by a %1 digipeater").arg(aliasOf(unmarked(path[i])));
    return {};
}

QString gatedBy(const QStringList& path, const QString& homeCall) {
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        const QString q = path[i].trimmed();
        if (q != QLatin1String("qAR") && q != QLatin1String("qAo"))
            continue;
        const QString gate = unmarked(path[i + 1]);
        if (gate.isEmpty() || gate == homeCall.toUpper())
            return {};
        return QStringLiteral("Gated to APRS-IS by %1").arg(gate);
    }
    return {};
}

} // namespace

QString heardByOf(const QString& route, bool radio, const QString& homeCall) {
    QStringList path = route.split(QLatin1Char(','));
    path.removeFirst(); // the destination
    return radio ? repeatedBy(path) : gatedBy(path, homeCall);
}
