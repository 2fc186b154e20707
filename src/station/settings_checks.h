#pragma once
// The checks a setting's value must pass before it is written to tarnby.ini, whether it
// comes from the setup dialog or from `tarnby --set`: each gives the sentence to show the
// user, or nothing when the value is fine.
#include "base/callsign.h"
#include "base/settings.h"

#include <QString>

namespace settingschecks {

// A TCP port typed into a field captioned `caption`: a whole number from 1 to `highest`.
QString port(const QString& caption, const QString& typed, int highest = 65535);
// The console's port: REMOTE_PORT is a 16-bit signed setting, so at most 32767.
QString consolePort(const QString& caption, const QString& typed);
// A host name or an IPv4/IPv6 address.
QString hostName(const QString& caption, const QString& typed);
// The user's call sign, as it will be saved (trimmed, upper-cased), under the rules of the
// transport chosen.
QString callsign(const QString& typed, CallsignRule rule);

// The call sign rule of a transport: AX.25's for AGW (alone or with APRS-IS: the call
// goes on the air), APRS's for the others.
CallsignRule callsignRuleFor(const QString& commsType);

// The browser face's TLS files: both named or neither, each a file that exists.
QString webTls(const QString& certFile, const QString& keyFile);

// What one key of tarnby.ini takes.
struct KeyRule {
    enum class Kind {
        Callsign,      // HOME_CALLSIGN, under the rule of COMMS_TYPE
        CommsType,     // AGW, Internet, AGW+Internet, UI-View32 or NONE, spelled exactly
        Flag,          // true or false
        Port,          // 1 to 65535
        ConsolePort,   // 1 to 32767
        Host,          // a host name or an IP address
        RadioPort,     // AGW_TX_PORT: 1 to 256
        Path,          // UNPROTO: a digipeater path of AX.25 addresses, or empty
        Sequence,      // the next message number, 0 to 998
        PassCode,      // NET_VALIDATION_CODE: -1 (none) or 0 to 32767
        SendPath,      // SEND_PATH: RF_FIRST, RF_ONLY, INTERNET_ONLY or BOTH
        Text,          // anything on one line
        TacticalCalls, // TACTICAL_CALLS: calls of 1 to 9 letters, digits or "-", no service
        CallList,      // IGNORED_CALLS, JOINED_NETS: calls of 1 to 9 letters, digits or "-"
        GroupServer,   // GROUP_SERVER: one such call
        HostList,      // WEB_ALLOWED_HOSTS: host names or addresses, comma separated
    };
    const char* key; // without its "="
    Kind kind;
    bool upCase; // stored in upper case, as the setup dialog stores it
    bool secret; // masked when the settings are shown
};

// The rule of `key` (without "=", in upper case), or nullptr when tarnby.ini has no
// such key.
const KeyRule* ruleFor(const QString& key);

// Why `value` cannot be stored under `key`, or empty when it can. `caption` names the
// field in the sentence (the key itself when empty); `commsType` is the transport the
// settings will have, which decides the call sign's rule.
QString problem(const QString& key, const QString& value, const QString& commsType,
                const QString& caption = {});

// Why the tactical calls `typed` (comma separated) cannot be listened to, or empty when
// they can: each 1 to 9 letters, digits or "-", none the call of a known service, none
// the user's own call `homeCall`.
QString tacticalCalls(const QString& typed, const QString& homeCall = {});
// The warning for generic names among the tactical calls (NET, EOC, TAC ...), or empty.
QString tacticalCallsWarning(const QString& typed);

} // namespace settingschecks
