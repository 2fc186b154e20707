#include "console/net_commands.h"

#include "messaging/group_server.h"
#include "messaging/service_directory.h"
#include "station/station_nets.h"

namespace {

// The first word of `text` in upper case, and what follows it (blanks trimmed).
std::pair<QString, QString> splitWord(const QString& text) {
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {trimmed.toUpper(), QString()};
    return {trimmed.left(blank).toUpper(), trimmed.mid(blank + 1).trimmed()};
}

QString listOr(const QStringList& calls, const QString& none) {
    return calls.isEmpty() ? none : calls.join(QStringLiteral(", "));
}

// The console speaks English: a refusal is its English sentence.
QString doneOr(const Words& refusal, const QString& done) {
    return refusal.isEmpty() ? done : refusal.english();
}

QString tactical(StationNets& nets, const QString& rest) {
    const auto [verb, call] = splitWord(rest);
    if (verb.isEmpty())
        return QStringLiteral("Tactical calls: ") +
               listOr(nets.tacticalCalls(), QStringLiteral("none (TACTICAL JOIN call)"));
    if (call.isEmpty() || (verb != QLatin1String("JOIN") && verb != QLatin1String("LEAVE")))
        return QStringLiteral("Usage: TACTICAL [JOIN call | LEAVE call]");
    if (verb == QLatin1String("JOIN"))
        return doneOr(nets.joinTactical(call),
                      QStringLiteral("Listening to %1: SEND %1 text writes to the group")
                          .arg(call.toUpper()));
    return doneOr(nets.leaveTactical(call),
                  QStringLiteral("No longer listening to %1").arg(call.toUpper()));
}

QString net(StationNets& nets, const QString& rest) {
    const auto [verb, args] = splitWord(rest);
    if (verb.isEmpty())
        return QStringLiteral("Nets on %1: %2")
                   .arg(nets.groupServer(), listOr(nets.joinedNets(), QStringLiteral("none"))) +
               (nets.joinedNets().contains(QLatin1String(checkInNet))
                    ? QString()
                    : QStringLiteral(" (NET JOIN HOTG text: the weekly worldwide check-in net)"));
    const auto [group, text] = splitWord(args);
    if (verb == QLatin1String("JOIN") && !group.isEmpty())
        return doneOr(nets.joinNetWords(group, text),
                      QStringLiteral("Joining %1 on %2").arg(group, nets.groupServer()));
    if (verb == QLatin1String("POST") && !group.isEmpty() && !text.isEmpty())
        return doneOr(nets.postToNetWords(group, text), QStringLiteral("Posted to %1").arg(group));
    if (verb == QLatin1String("LEAVE") && !group.isEmpty())
        return doneOr(nets.leaveNet(group), QStringLiteral("Leaving %1").arg(group));
    return QStringLiteral("Usage: NET [JOIN group [text] | POST group text | LEAVE group]");
}

} // namespace

bool isNetCommand(const QString& word) {
    return word == QLatin1String("TACTICAL") || word == QLatin1String("NET") ||
           word == QLatin1String("IGNORE") || word == QLatin1String("UNIGNORE");
}

QString runNetCommand(StationNets& nets, const QString& word, const QString& rest) {
    if (word == QLatin1String("TACTICAL"))
        return tactical(nets, rest);
    if (word == QLatin1String("NET"))
        return net(nets, rest);
    const QString call = splitWord(rest).first;
    if (word == QLatin1String("IGNORE")) {
        if (call.isEmpty())
            return QStringLiteral("Ignored: ") +
                   listOr(nets.ignoredCalls(), QStringLiteral("none"));
        return doneOr(nets.ignore(call), QStringLiteral("Ignoring %1").arg(call));
    }
    if (call.isEmpty())
        return QStringLiteral("Usage: UNIGNORE call");
    return doneOr(nets.unignore(call), QStringLiteral("No longer ignoring %1").arg(call));
}

QString servicesHelp(const QString& nl) {
    QString text = QStringLiteral("-Services: SEND call text") + nl;
    for (const ServiceEntry& service : knownServices())
        text +=
            nl + QStringLiteral(">%1 - %2. Write: %3").arg(service.call, service.what, service.how);
    return text;
}
