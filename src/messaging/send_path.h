#pragma once
// How the copies of a message leave a station that runs its radio and an APRS-IS link at
// once (SEND_PATH): the radio reaches the stations around, APRS-IS the rest of the world
// through the gates. RF_FIRST tries the air twice and then goes through APRS-IS, for a
// station out of reach of the radio; the others keep to one link or use both for every
// copy. A link that is down never takes a copy: the other carries everything.
#include "messaging/link_kind.h"

#include <QString>
#include <optional>

enum class SendPath { RfFirst, RfOnly, InternetOnly, Both };

// The SEND_PATH values, spelled as tarnby.ini holds them: the choices of the settings
// schema, in SendPath's order.
const QStringList& sendPathNames();
// The path a SEND_PATH value names, or nothing for an unknown one.
std::optional<SendPath> sendPathFor(const QString& name);
// The path of a SEND_PATH value; an unknown one counts as the default, RF_FIRST.
SendPath sendPathOrDefault(const QString& name);

// Copies on the radio before RF_FIRST turns to APRS-IS.
inline constexpr int radioCopiesFirst = 2;

// The links the path wants for copy number `copy` (1 for the first); `radio` is the
// station's radio link (AGW or KISS).
LinkRoute preferredRoute(SendPath path, int copy, LinkKind radio = LinkKind::AGW);

// The links copy `copy` goes by with the radio and APRS-IS up or down: the path's choice
// among the links that are up, else every link that is up; empty when both are down.
LinkRoute routeForCopy(SendPath path, int copy, bool radioUp, bool internetUp,
                       LinkKind radio = LinkKind::AGW);
