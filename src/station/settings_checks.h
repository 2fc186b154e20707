#pragma once
// The checks a setting's value must pass before it is written to tarnby.ini, whether it
// comes from the Setup dialog, the page's Setup form or `tarnby --set`. What each key
// takes is the schema's (base/setting_schema.h); here are the checks of its types and the
// checks across keys, each giving the sentence to show the user (as Words: the window
// shows it in the user's language, `--set` and the page in English).
#include "base/callsign.h"
#include "base/settings.h"
#include "base/words.h"

#include <QList>
#include <QString>

namespace settingschecks {

using settingschema::SettingKey;

// A TCP port typed into a field captioned `caption`: a whole number from 1 to `highest`.
Words port(const Words& caption, const QString& typed, int highest = 65535);
// A host name or an IPv4/IPv6 address.
Words hostName(const Words& caption, const QString& typed);
// The user's call sign, as it will be saved (trimmed, upper-cased), under the rules of the
// transport chosen.
Words callsign(const QString& typed, CallsignRule rule);

// The call sign rule of a transport: AX.25's for AGW (alone or with APRS-IS: the call
// goes on the air), APRS's for the others.
CallsignRule callsignRuleFor(const QString& commsType);

// A file to read, named by `key`: empty, or a file that exists and can be read.
Words readableFile(const Words& caption, const QString& fileName);

// Why `value` cannot be stored under `key`, or empty when it can. `caption` names the
// key in the sentence (the key itself when empty); `commsType` is the transport the
// settings will have, which decides the call sign's rule; `homeCall` is the call sign
// the settings will have (a tactical call may not be it).
Words problem(const SettingKey& key, const QString& value, const QString& commsType,
              const Words& caption = {}, const QString& homeCall = {});
// The same for a key named as in the file, without "=" (an unknown key is refused).
Words problem(const QString& key, const QString& value, const QString& commsType,
              const Words& caption = {});

// The value as it is stored: the call sign trimmed and upper-cased, a list of calls or
// host names in one spelling, upper case for the keys stored so; the others as typed.
QString normalized(const SettingKey& key, const QString& typed);

// One value refused, with its key and the sentence.
struct Refusal {
    const SettingKey* key;
    Words sentence;
};
// How a refusal names its key: by the key of the file (the page, the command line) or
// by the field's caption (the Setup dialog).
enum class Naming { ByKey, ByCaption };

// Why the settings `wanted` cannot be saved, when the keys `checked` are those that were
// set: each key's own check (as above), then those across keys: the call sign under the
// transport the settings will have (also when only the transport was set), a tactical
// call that is the user's own call, and files named together (WEB_CERT and WEB_KEY:
// both or neither).
QList<Refusal> refusals(const Settings& wanted, const QList<const SettingKey*>& checked,
                        Naming naming);

// Why the tactical calls `typed` (comma separated) cannot be listened to, or empty when
// they can: each 1 to 9 letters, digits or "-", none the call of a known service, none
// the user's own call `homeCall`.
Words tacticalCalls(const QString& typed, const QString& homeCall = {});
// The warning for generic names among the tactical calls (NET, EOC, TAC ...), or empty.
Words tacticalCallsWarning(const QString& typed);

} // namespace settingschecks
