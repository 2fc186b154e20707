#include "station/settings_checks.h"

#include "messaging/group_calls.h"
#include "messaging/send_path.h"
#include "messaging/service_directory.h"
#include "transport/agw/agw_frame.h"
#include "transport/agw/agw_send_checks.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <array>

namespace settingschecks {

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

CallsignRule callsignRuleFor(const QString& commsType) {
    return linkKindsFor(commsType).contains(LinkKind::AGW) ? CallsignRule::Ax25
                                                           : CallsignRule::Aprs;
}

namespace {

using Kind = KeyRule::Kind;

// Every key of tarnby.ini (Settings::keys() holds the same names with their defaults).
constexpr std::array<KeyRule, 28> rules{{
    {"HOME_CALLSIGN", Kind::Callsign, true, false},
    {"COMMS_TYPE", Kind::CommsType, false, false},
    {"MINIMIZE_ON_STARTUP", Kind::Flag, false, false},
    {"SEQUENCE_NUMBER", Kind::Sequence, false, false},
    {"UNPROTO", Kind::Path, true, false},
    {"UIVIEW32", Kind::Flag, false, false},
    // Kept as typed: a password's letter case is part of it.
    {"ACTUAL_PASSWORD", Kind::Text, false, true},
    {"ACTUAL_USERNAME", Kind::Text, true, false},
    {"REMOTE_PORT", Kind::ConsolePort, false, false},
    {"REMOTE_ENABLED", Kind::Flag, false, false},
    {"AGW_HOST", Kind::Host, false, false},
    {"AGW_PORT", Kind::Port, false, false},
    {"AGW_TX_PORT", Kind::RadioPort, false, false},
    {"NET_HOST", Kind::Host, false, false},
    {"NET_PORT", Kind::Port, false, false},
    {"NET_VALIDATION_CODE", Kind::PassCode, false, true},
    {"NET_FILTER", Kind::Text, false, false},
    {"BULLETIN_GROUPS", Kind::Text, true, false},
    {"SEND_PATH", Kind::SendPath, true, false},
    {"TACTICAL_CALLS", Kind::TacticalCalls, true, false},
    {"GROUP_SERVER", Kind::GroupServer, true, false},
    {"JOINED_NETS", Kind::CallList, true, false},
    {"IGNORED_CALLS", Kind::CallList, true, false},
    {"WEB_ENABLED", Kind::Flag, false, false},
    {"WEB_PORT", Kind::Port, false, false},
    // File names, kept as typed.
    {"WEB_CERT", Kind::Text, false, false},
    {"WEB_KEY", Kind::Text, false, false},
    {"WEB_ALLOWED_HOSTS", Kind::HostList, false, false},
}};

const QStringList commsTypes{QStringLiteral("AGW"), QStringLiteral("Internet"),
                             QLatin1String(agwAndInternetCommsType), QStringLiteral("UI-View32"),
                             QStringLiteral("NONE")};

// A whole number from `lowest` to `highest`, written without blanks or a sign other than
// a leading "-".
bool wholeNumberIn(const QString& value, int lowest, int highest) {
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]{1,6}$"));
    if (!digits.match(value).hasMatch())
        return false;
    const int number = value.toInt();
    return number >= lowest && number <= highest;
}

QString kindProblem(const KeyRule& rule, const QString& value, const QString& commsType,
                    const QString& caption) {
    switch (rule.kind) {
    case Kind::Callsign:
        return callsign(value, callsignRuleFor(commsType));
    case Kind::CommsType:
        if (commsTypes.contains(value))
            return {};
        return QStringLiteral("%1 must be one of %2, spelled so (it reads \"%3\").")
            .arg(caption, commsTypes.join(QStringLiteral(", ")), value);
    case Kind::Flag:
        if (value == QLatin1String("true") || value == QLatin1String("false"))
            return {};
        return QStringLiteral("%1 must be true or false (it reads \"%2\").").arg(caption, value);
    case Kind::Port:
        return port(caption, value);
    case Kind::ConsolePort:
        return consolePort(caption, value);
    case Kind::Host:
        return hostName(caption, value);
    case Kind::RadioPort:
        if (agw::txPortFor(value).problem.isEmpty() && value.trimmed() == value)
            return {};
        return QStringLiteral("%1 must be a radio port from 1 to 256 (it reads \"%2\").")
            .arg(caption, value);
    case Kind::Path: {
        if (value.isEmpty())
            return {};
        const agw::Built via = agw::buildViaList(value.toUpper());
        return via.ok() ? QString() : QStringLiteral("%1: %2").arg(caption, via.error);
    }
    case Kind::Sequence:
        if (wholeNumberIn(value, 0, 998))
            return {};
        return QStringLiteral("%1 must be a whole number from 0 to 998 (it reads \"%2\").")
            .arg(caption, value);
    case Kind::PassCode:
        if (wholeNumberIn(value, -1, 32767))
            return {};
        return QStringLiteral("%1 must be -1 (none) or the pass code of your call sign, a "
                              "whole number from 0 to 32767.")
            .arg(caption);
    case Kind::SendPath:
        if (sendPathFor(value.toUpper())) // stored in upper case
            return {};
        return QStringLiteral("%1 must be one of %2 (it reads \"%3\").")
            .arg(caption, sendPathNames().join(QStringLiteral(", ")), value);
    case Kind::Text:
        return {};
    case Kind::TacticalCalls:
        return tacticalCalls(value);
    case Kind::CallList:
        for (const QString& call : readCallList(value))
            if (const QString problem = groupCallProblem(call); !problem.isEmpty())
                return QStringLiteral("%1: %2.").arg(caption, problem);
        return {};
    case Kind::HostList:
        for (const QString& name : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const QString problem = hostName(caption, name.trimmed()); !problem.isEmpty())
                return problem;
        return {};
    case Kind::GroupServer: {
        const QString problem = groupCallProblem(value.trimmed().toUpper());
        return problem.isEmpty() ? QString() : QStringLiteral("%1: %2.").arg(caption, problem);
    }
    }
    return {};
}

} // namespace

QString tacticalCalls(const QString& typed, const QString& homeCall) {
    for (const QString& call : readCallList(typed)) {
        if (const QString problem = groupCallProblem(call); !problem.isEmpty())
            return QStringLiteral("Tactical calls: %1.").arg(problem);
        if (const ServiceEntry* service = serviceFor(call))
            return QStringLiteral("Tactical calls: %1 is a service (%2), not a tactical call.")
                .arg(call, service->what);
        if (!homeCall.isEmpty() && call == homeCall.toUpper())
            return QStringLiteral("Tactical calls: %1 is your own call sign.").arg(call);
    }
    return {};
}

QString tacticalCallsWarning(const QString& typed) {
    QStringList generic;
    for (const QString& call : readCallList(typed))
        if (isGenericGroupCall(call))
            generic.append(call);
    if (generic.isEmpty())
        return {};
    return QStringLiteral("%1: nets all over the world use such names, so their traffic will "
                          "show up here too. A name of your own net's (such as MYCLUB-NET) "
                          "keeps the chat yours.")
        .arg(generic.join(QStringLiteral(", ")));
}

QString webTls(const QString& certFile, const QString& keyFile) {
    if (certFile.isEmpty() != keyFile.isEmpty())
        return QStringLiteral("The browser page's certificate and key go together: name both "
                              "PEM files for HTTPS, or neither for plain HTTP.");
    for (const QString& name : {certFile, keyFile})
        if (!name.isEmpty() && !QFileInfo(name).isFile())
            return QStringLiteral("The file %1 does not exist.").arg(name);
    return {};
}

const KeyRule* ruleFor(const QString& key) {
    for (const KeyRule& rule : rules)
        if (key == QLatin1String(rule.key))
            return &rule;
    return nullptr;
}

QString problem(const QString& key, const QString& value, const QString& commsType,
                const QString& caption) {
    const KeyRule* rule = ruleFor(key);
    if (!rule)
        return QStringLiteral("%1 is not a setting of tarnby.ini.").arg(key);
    const QString name = caption.isEmpty() ? key : caption;
    // tarnby.ini holds one setting a line: a line break or other control character would
    // start a line of its own.
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("%1 holds a control character (such as a line break).").arg(name);
    return kindProblem(*rule, value, commsType, name);
}

} // namespace settingschecks
