#pragma once
// Cutting what the user typed into the pieces that go out as messages.
#include <QString>
#include <QStringList>

// The longest text one message carries.
inline constexpr int longestMessageText = 67;

// The pieces of `typed`, in order: carriage returns removed and each line feed made a
// blank; a text of 67 characters or fewer (an empty one too) is one piece, unchanged;
// a longer one is cut at the last blank within its first 67 characters (or at 67 when it
// has none), each piece and the rest trimmed of blanks.
QStringList splitForSending(const QString& typed);
