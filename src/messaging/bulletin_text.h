#pragma once
// The text of a bulletin the user sends, and its information field on the wire.
#include "messaging/bulletin_address.h"
#include "messaging/compose.h"

#include "base/words.h"

#include <QString>

// The most bytes (UTF-8) a bulletin's text may take, as for a message.
inline constexpr qsizetype maxBulletinTextBytes = longestMessageText;

// Why `text` cannot go out as a bulletin, or nothing when it can: it must not be empty,
// must take at most 67 bytes, and holds no "{" (it would read as a message number), no
// "|" or "~" (isForbiddenInMessageText) and no control characters.
Words bulletinTextProblem(const QString& text);
// ":" + the addressee padded with blanks to 9 characters + ":" + text, with no message
// number: bulletins are never acknowledged.
QString bulletinPayload(const BulletinAddress& address, const QString& text);
