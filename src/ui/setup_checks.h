#pragma once
// The checks the setup dialog runs on its fields before it saves: each gives the
// sentence to show the user, or nothing when the field is fine.
#include "base/callsign.h"

#include <QString>

namespace setupchecks {

// A TCP port typed into a field captioned `caption`: a whole number from 1 to `highest`.
QString port(const QString& caption, const QString& typed, int highest = 65535);
// The console's port: REMOTE_PORT is a 16-bit signed setting, so at most 32767.
QString consolePort(const QString& caption, const QString& typed);
// A host name or an IPv4/IPv6 address.
QString hostName(const QString& caption, const QString& typed);
// The user's call sign, as it will be saved (trimmed, upper-cased), under the rules of the
// transport chosen.
QString callsign(const QString& typed, CallsignRule rule);

} // namespace setupchecks
