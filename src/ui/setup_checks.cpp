#include "ui/setup_checks.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace setupchecks {

QString port(const QString& caption, const QString& typed, int highest) {
    bool isNumber = false;
    const int value = typed.trimmed().toInt(&isNumber);
    if (isNumber && value >= 1 && value <= highest && typed.trimmed() == typed)
        return {};
    return QStringLiteral("%1 must be a whole number from 1 to %2 (it reads \"%3\").")
        .arg(caption)
        .arg(highest)
        .arg(typed);
}

QString consolePort(const QString& caption, const QString& typed) {
    return port(caption, typed, 32767);
}

QString hostName(const QString& caption, const QString& typed) {
    if (typed.isEmpty())
        return QStringLiteral("%1 is empty: enter a host name or an IP address.").arg(caption);
    if (QHostAddress(typed).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return {};
    // Labels of letters, digits and hyphens, 1 to 63 characters, not starting or ending
    // with a hyphen, 253 characters in all; a trailing dot names the root.
    static const QRegularExpression label(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    QString name = typed;
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    bool ok = !name.isEmpty() && name.size() <= 253;
    for (const QString& part : name.split(QLatin1Char('.')))
        ok = ok && label.match(part).hasMatch();
    if (ok)
        return {};
    return QStringLiteral("%1 \"%2\" is not a host name or an IP address (letters, digits, "
                          "hyphens and dots only, such as rotate.aprs2.net or 127.0.0.1).")
        .arg(caption, typed);
}

QString callsign(const QString& typed, CallsignRule rule) {
    if (typed.trimmed().isEmpty())
        return QStringLiteral("Callsign is empty: enter your call sign, such as G4XYZ or G4XYZ-7.");
    const QString problem = callsignProblem(normalizedCallsign(typed), rule);
    return problem.isEmpty() ? QString()
                             : QStringLiteral("Callsign: ") + problem + QLatin1Char('.');
}

} // namespace setupchecks
