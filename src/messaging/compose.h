#pragma once
// Cutting what the user typed into the pieces that go out as messages.
#include <QString>
#include <QStringList>

// The most bytes of UTF-8 one message carries.
inline constexpr int longestMessageText = 67;

// "{" starts the message number, so the receivers would cut the text there; "|" and "~"
// may not stand in APRS message text (they frame other kinds of data).
constexpr bool isForbiddenInMessageText(QChar c) {
    return c == u'{' || c == u'|' || c == u'~';
}

// What of `typed` may go on the air: carriage returns removed, each line feed and tab
// made a blank, every other control character removed (they would end or break the
// line at the receivers), and every "{", "|" and "~" removed. A lone half of a surrogate pair is
// removed too: it has no UTF-8 form.
QString cleanTypedText(const QString& typed);

// The pieces of `typed`, in order, after cleanTypedText: a text of 67 bytes or fewer is
// one piece, unchanged; a longer one is trimmed of blanks and cut at the last blank that
// leaves at most 67 bytes (or, with no such blank, after the last whole character that
// fits), each piece and the rest trimmed of blanks. No piece is empty and none cuts a
// character in two: an empty text gives no piece at all.
QStringList splitForSending(const QString& typed);

// The UTF-8 length of `text` in bytes.
qsizetype utf8Length(QStringView text);
