#pragma once
// The station's events as lines of plain text, for the faces that write text (the
// console and the headless log) and, for a delivery's mark, the window: one set of words
// for each, whichever face shows it. Text from other stations is shown isolated (see
// base/bidi_isolation), so that nothing in it turns the rest of the line around.
#include "base/words.h"
#include "messaging/bulletin_board.h"
#include "messaging/conversation_entry.h"
#include "messaging/outgoing_message.h"

#include <QString>

namespace textlines {

// A shown message: "SENDER: text", a group's with "[GROUP] " before it, a group
// server's notice as "-- text (SENDER) --"; with `linkTags` (a station running two
// links) a received one ends in "  (RF)" or "  (IS)", the link it came by.
QString shownLine(const ConversationEntry& entry, bool linkTags);

// A bulletin from another station: "Bulletin BLN3 from K0CALL: text".
QString bulletinLine(const BulletinEntry& entry);

// A notice of the station as one line (line ends in it become blanks).
QString noticeLine(const QString& notice);

// The user's message `message` at its state, as an event: "Delivered to K0ABC: text",
// "No Ack Received: K0ABC> text", "Cancelled: K0ABC> text"; empty for a state that is no
// event of its own (waiting, sent once).
QString deliveryLine(const OutgoingMessage& message);
// The same as a sentence, for a face that words it in its reader's language.
Words deliveryWords(const OutgoingMessage& message);

// What a text face writes when a delivery changes: the deliveryLine of a message delivered
// or cancelled; empty for the others (a message given up is a notice of the station's
// already, told with its deliveryLine).
QString deliveryEvent(const OutgoingMessage& message);

// The latest copy of a waiting message and the links it left by, on a station running two
// links: "Copy 2 to K0ABC left by RF+IS"; empty when the copy is unknown.
QString copyLine(const OutgoingMessage& message);

// The mark of a delivery beside the message: "waiting (sent once)", "waiting (3 tries)",
// "delivered 14:05", "not delivered: No Ack Received", "cancelled", "sent".
Words deliveryMark(const OutgoingMessage& message);

} // namespace textlines
