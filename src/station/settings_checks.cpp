/*
 * Checks settings before they are written to tarnby.ini, and returns Words that describe the first
 * problem, or empty Words when a value is acceptable. problem() first rejects control characters.
 * It then passes the value to typeProblem(), which dispatches on a few special fields and on the
 * key's schema type to the checkers for ports, hosts, call signs, paths, files and call lists.
 * refusals() runs problem() over every checked key and then adds two checks across keys: the home
 * call under a changed transport, and certificate files that must be named together. normalized()
 * gives the form a typed value is stored in.
 */
#include "station/settings_checks.h"

#include "base/host_and_port.h"
#include "messaging/group_calls.h"
#include "messaging/link_kind.h"
#include "messaging/position_report.h"
#include "messaging/service_directory.h"
#include "transport/agw/agw_frame.h"
#include "transport/kiss/ax25_frame.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>

namespace settingschecks {

namespace {

Words plain(const QString& text) {
    return Words::plain(text);
}

Words number(qint64 n) {
    return Words::plain(QString::number(n));
}

} // namespace

// A value with blanks around it is refused even when the number inside is valid. For example, "
// 80" fails the comparison with its trimmed form.
Words port(const Words& caption, const QString& typed, int highest) {
    if (wholeNumber(typed, 1, highest) && typed.trimmed() == typed)
        return {};
    return Words::say(
        QT_TRANSLATE_NOOP("Words", "%1 must be a whole number from 1 to %2 (it reads \"%3\")."),
        {caption, number(highest), plain(typed)});
}

Words hostName(const Words& caption, const QString& typed) {
    if (typed.isEmpty())
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "%1 is empty: enter a host name or an IP address."),
            {caption});
    // Any text that QHostAddress parses as an IPv4 or IPv6 address is accepted before the name
    // rules are applied.
    if (QHostAddress(typed).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return {};
    // Labels of letters, digits and hyphens, 1 to 63 characters, not starting or ending
    // with a hyphen, 253 characters in all; a trailing dot names the root.
    static const QRegularExpression label(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    QString name = typed;
    // Only one trailing dot is removed. A name that is just "." becomes empty and is refused, and
    // "a..b" splits into an empty label that the pattern does not match.
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    bool ok = !name.isEmpty() && name.size() <= 253;
    for (const QString& part : name.split(QLatin1Char('.')))
        ok = ok && label.match(part).hasMatch();
    if (ok)
        return {};
    return Words::say(QT_TRANSLATE_NOOP("Words", "%1 \"%2\" is not a host name or an IP address "
                                                 "(letters, digits, hyphens and dots only, such "
                                                 "as rotate.aprs2.net or 127.0.0.1)."),
                      {caption, plain(typed)});
}

Words callsign(const QString& typed, CallsignRule rule) {
    if (typed.trimmed().isEmpty())
        return Words::say(QT_TRANSLATE_NOOP(
            "Words", "Callsign is empty: enter your call sign, such as G4XYZ or G4XYZ-7."));
    // The check runs on the normalized call sign, so blanks or case that normalization would
    // change are not reported as problems.
    const Words problem = callsignProblem(normalizedCallsign(typed), rule);
    return problem.isEmpty() ? Words()
                             : Words::say(QT_TRANSLATE_NOOP("Words", "Callsign: %1."), {problem});
}

CallsignRule callsignRuleFor(const QString& commsType) {
    // A transport that has a radio link gets the AX.25 rule. A transport with no radio link gets
    // the APRS rule.
    return radioOf(linkKindsFor(commsType)) != LinkKind::None ? CallsignRule::Ax25
                                                              : CallsignRule::Aprs;
}

namespace {

using settingschema::Type;

// "CAPTION: problem." for a problem worded below this layer.
Words captioned(const Words& caption, const Words& problem) {
    return problem.isEmpty()
               ? Words()
               : Words::say(QT_TRANSLATE_NOOP("Words", "%1: %2."), {caption, problem});
}
// A problem given as text is shown as plain, untranslated words. An empty one gives no sentence.
Words captioned(const Words& caption, const QString& problem) {
    return captioned(caption, problem.isEmpty() ? Words() : plain(problem));
}

Words wholeNumberProblem(const SettingKey& key, const Words& caption, const QString& value) {
    // An empty value passes only for keys that allow it. Otherwise the number must lie from lowest
    // to highest with no surrounding blanks.
    if (key.emptyAllowed && value.isEmpty())
        return {};
    if (wholeNumber(value, key.lowest, key.highest) && value.trimmed() == value)
        return {};
    const Words must = key.must
                           ? Words::say(key.must)
                           : Words::say(QT_TRANSLATE_NOOP("Words", "a whole number from %1 to %2"),
                                        {number(key.lowest), number(key.highest)});
    // A secret's value is not repeated.
    if (key.masked)
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 must be %2."), {caption, must});
    return Words::say(QT_TRANSLATE_NOOP("Words", "%1 must be %2 (it reads \"%3\")."),
                      {caption, must, plain(value)});
}

QStringList choiceValues(const SettingKey& key) {
    QStringList values;
    for (const settingschema::Choice& choice : key.choices)
        values.append(QLatin1String(choice.value));
    return values;
}

// GPSD: empty, or a host and a port ("localhost:2947").
Words gpsdProblem(const Words& caption, const QString& value) {
    if (value.isEmpty())
        return {};
    // The value must split into a host and a port, and each part is then checked on its own. For
    // example, localhost:2947 passes the host check and then the port check.
    const std::optional<HostAndPort> parts = splitHostAndPort(value);
    if (!parts)
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 must be empty or a host and a port, such "
                                                     "as localhost:2947 (it reads \"%2\")."),
                          {caption, plain(value)});
    if (const Words problem = hostName(caption, parts->host); !problem.isEmpty())
        return problem;
    return port(caption, parts->port);
}

Words typeProblem(const SettingKey& key, const QString& value, const QString& commsType,
                  const Words& caption, const QString& homeCall) {
    // Two texts with a form of their own.
    if (key.field == &Settings::POSITION)
        return positionProblem(caption, value);
    if (key.field == &Settings::GPSD)
        return gpsdProblem(caption, value);
    switch (key.type) {
    case Type::Callsign:
        return callsign(value, callsignRuleFor(commsType));
    case Type::Enum: {
        const QStringList values = choiceValues(key);
        // For keys marked upper-case, the typed value is upper-cased before the comparison, so
        // "kiss" matches a choice KISS. For the other keys, the spelling must match exactly, and
        // the message says so.
        if (values.contains(key.upperCase ? value.toUpper() : value))
            return {};
        const std::vector<Words> args{caption, plain(values.join(QStringLiteral(", "))),
                                      plain(value)};
        return key.upperCase
                   ? Words::say(QT_TRANSLATE_NOOP("Words", "%1 must be one of %2 (it reads "
                                                           "\"%3\")."),
                                args)
                   : Words::say(QT_TRANSLATE_NOOP("Words", "%1 must be one of %2, spelled so (it "
                                                           "reads \"%3\")."),
                                args);
    }
    case Type::Bool:
        // Only the schema's own texts for true and false are accepted.
        if (value == settingschema::boolValue(true) || value == settingschema::boolValue(false))
            return {};
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 must be true or false (it reads \"%2\")."),
                          {caption, plain(value)});
    case Type::Port:
        return port(caption, value, key.highest);
    case Type::Number:
        return wholeNumberProblem(key, caption, value);
    case Type::Host:
        return hostName(caption, value);
    case Type::HostList:
        // Each host in the list is checked in turn, and only the first bad one is reported.
        for (const QString& host : settingschema::readList(value, false))
            if (const Words problem = hostName(caption, host); !problem.isEmpty())
                return problem;
        return {};
    case Type::Path: {
        if (value.isEmpty())
            return {};
        // A KISS TNC sends the path as AX.25 addresses itself: at most 8, of 6 characters.
        if (radioOf(linkKindsFor(commsType)) == LinkKind::KISS)
            return captioned(caption, ax25::pathProblem(value.toUpper()));
        const agw::Built via = agw::buildViaList(value.toUpper());
        return via.ok()
                   ? Words()
                   : Words::say(QT_TRANSLATE_NOOP("Words", "%1: %2"), {caption, plain(via.error)});
    }
    case Type::Secret:
        if (value.isEmpty())
            return Words::say(QT_TRANSLATE_NOOP("Words", "%1 cannot be empty."), {caption});
        return {};
    case Type::Text:
    case Type::List:
        return {};
    case Type::FilePath:
        return readableFile(caption, value);
    case Type::CallList:
        // Tactical call lists get the stricter check of tacticalCalls(). Other call lists need
        // only each call to be a valid group call.
        if (key.tactical)
            return tacticalCalls(value, homeCall);
        for (const QString& call : readCallList(value))
            if (const Words problem = groupCallProblem(call); !problem.isEmpty())
                return captioned(caption, problem);
        return {};
    case Type::Call:
        return captioned(caption, groupCallProblem(value.trimmed().toUpper()));
    }
    return {};
}

Words nameOf(const SettingKey& key, Naming naming) {
    return naming == Naming::ByCaption ? Words::say(key.caption) : plain(QString(key.name()));
}

} // namespace

Words tacticalCalls(const QString& typed, const QString& homeCall) {
    // The calls are checked one at a time. For each call, the group-call rules come first, then
    // the service directory, then the home call. The first call that fails stops the check.
    for (const QString& call : readCallList(typed)) {
        if (const Words problem = groupCallProblem(call); !problem.isEmpty())
            return Words::say(QT_TRANSLATE_NOOP("Words", "Tactical calls: %1."), {problem});
        if (const ServiceEntry* service = serviceFor(call))
            return Words::say(QT_TRANSLATE_NOOP("Words", "Tactical calls: %1 is a service (%2), "
                                                         "not a tactical call."),
                              {plain(call), plain(service->what)});
        // The home call is compared upper-cased, and the comparison is skipped entirely when no
        // home call is set.
        if (!homeCall.isEmpty() && call == homeCall.toUpper())
            return Words::say(
                QT_TRANSLATE_NOOP("Words", "Tactical calls: %1 is your own call sign."),
                {plain(call)});
    }
    return {};
}

// This gives a warning rather than a refusal. It lists every generic group name in the text,
// joined by commas.
Words tacticalCallsWarning(const QString& typed) {
    QStringList generic;
    for (const QString& call : readCallList(typed))
        if (isGenericGroupCall(call))
            generic.append(call);
    if (generic.isEmpty())
        return {};
    return Words::say(QT_TRANSLATE_NOOP("Words", "%1: nets all over the world use such names, so "
                                                 "their traffic will show up here too. A name of "
                                                 "your own net's (such as MYCLUB-NET) keeps the "
                                                 "chat yours."),
                      {plain(generic.join(QStringLiteral(", ")))});
}

Words readableFile(const Words& caption, const QString& fileName) {
    if (fileName.isEmpty())
        return {};
    const QFileInfo file(fileName);
    if (!file.exists())
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1: the file %2 does not exist."),
                          {caption, plain(fileName)});
    // A folder passes the exists() check, so it is refused separately here.
    if (file.isDir())
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1: %2 is a folder, not a file."),
                          {caption, plain(fileName)});
    // The file is opened only to prove it can be read, and the QFile closes it again when it
    // leaves scope.
    QFile reading(fileName);
    if (!reading.open(QIODevice::ReadOnly))
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1: the file %2 cannot be read: %3."),
                          {caption, plain(fileName), plain(reading.errorString())});
    return {};
}

Words problem(const SettingKey& key, const QString& value, const QString& commsType,
              const Words& caption, const QString& homeCall) {
    // Without a caption, the setting's key name is used in the sentences.
    const Words name = caption.isEmpty() ? plain(QString(key.name())) : caption;
    // tarnby.ini holds one setting a line: a line break or other control character would
    // start a line of its own.
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            return Words::say(
                QT_TRANSLATE_NOOP("Words", "%1 holds a control character (such as a line break)."),
                {name});
    // Control characters are ruled out for every type before the type's own check, because a line
    // break would split the setting across lines of the file.
    return typeProblem(key, value, commsType, name, homeCall);
}

Words problem(const QString& key, const QString& value, const QString& commsType,
              const Words& caption) {
    const SettingKey* known = settingschema::find(key);
    // An unknown key is refused here, before any check of its value.
    if (!known)
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 is not a setting of tarnby.ini."),
                          {plain(key)});
    return problem(*known, value, commsType, caption);
}

QString normalized(const SettingKey& key, const QString& typed) {
    if (key.type == Type::Callsign)
        return normalizedCallsign(typed);
    // Call and host lists are read and written again, so their stored form has the list format
    // that writeList() gives.
    if (key.type == Type::CallList || key.type == Type::HostList)
        return settingschema::writeList(settingschema::readList(typed, key.upperCase));
    // Keys not marked upper-case keep the typed text exactly, blanks included.
    return key.upperCase ? typed.trimmed().toUpper() : typed;
}

QList<Refusal> refusals(const Settings& wanted, const QList<const SettingKey*>& checked,
                        Naming naming) {
    QList<Refusal> found;
    // Empty sentences are dropped, so found holds only real problems, each paired with its key.
    const auto refuse = [&found](const SettingKey& key, const Words& sentence) {
        if (!sentence.isEmpty())
            found.append({&key, sentence});
    };
    const auto isChecked = [&checked](QString Settings::*field) {
        return checked.contains(&settingschema::of(field));
    };
    // Each checked key is tested against the whole set of wanted settings, so a check that depends
    // on COMMS_TYPE or HOME_CALLSIGN uses their new values.
    for (const SettingKey* key : checked)
        refuse(*key, problem(*key, wanted.*key->field, wanted.COMMS_TYPE, nameOf(*key, naming),
                             wanted.HOME_CALLSIGN));
    // The call sign is checked under the transport the settings will have, also when
    // only the transport changes.
    if (isChecked(&Settings::COMMS_TYPE) && !isChecked(&Settings::HOME_CALLSIGN)) {
        const Words problem = callsign(wanted.HOME_CALLSIGN, callsignRuleFor(wanted.COMMS_TYPE));
        if (!problem.isEmpty())
            refuse(settingschema::of(&Settings::HOME_CALLSIGN),
                   Words::say(QT_TRANSLATE_NOOP("Words", "HOME_CALLSIGN %1 does not suit "
                                                         "COMMS_TYPE %2: %3"),
                              {Words::plain(wanted.HOME_CALLSIGN), Words::plain(wanted.COMMS_TYPE),
                               problem}));
    }
    // Files named together: both or neither (told once for the pair).
    for (const SettingKey* key : checked) {
        if (!key->pairedWith)
            continue;
        const SettingKey* partner = settingschema::find(QString::fromLatin1(key->pairedWith));
        // When both keys of a pair are checked, only the one with the lower address reports, so
        // the pair is reported once. A key whose partner is not checked always reports, and a
        // partner the schema does not know is skipped.
        if (!partner || (checked.contains(partner) && partner < key))
            continue;
        // The pair is refused only when exactly one of the two files is named.
        if ((wanted.*key->field).isEmpty() != (wanted.*partner->field).isEmpty())
            refuse(*key, Words::say(QT_TRANSLATE_NOOP("Words", "The browser page's certificate "
                                                               "and key go together (%1, %2): "
                                                               "name both PEM files for HTTPS, or "
                                                               "neither for plain HTTP."),
                                    {nameOf(*key, naming), nameOf(*partner, naming)}));
    }
    return found;
}

} // namespace settingschecks
