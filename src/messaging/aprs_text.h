#pragma once
// The APRS texts the program sends and the small text helpers they share.
#include <QString>
#include <QStringView>

// `parseString` padded with blanks on the right, or cut, to `length` characters.
QString padr(const QString& parseString, int length);
// `text` padded on the left to `length` characters, after which every blank (added or
// not) becomes "0"; a text of `length` characters or more is returned unchanged.
QString padr0(const QString& text, int length);
// The 1-based position of the last occurrence of `search` in `Source` from `Start` on,
// 0 when there is none. `CompareMethod` 0 compares exactly, 1 ignores case.
int InstrLast(int Start, const QString& Source, const QString& search, int CompareMethod = 0);
// A whole number from `lowest` to `highest` inclusive, each equally likely.
qint16 RandomNumber(qint16 highest, qint16 lowest);

// ":" + addressee padded or cut to 9 + ":" + text + "{" + number of at least 3 digits.
QString messageText(const QString& toCall, const QString& message, qint16 seqNum);
// The text of a retry: the first sending's text, with its number.
inline QString constructMessageRetry(const QString& toCall, const QString& message,
                                     qint16 previousSeqNum) {
    return messageText(toCall, message, previousSeqNum);
}
// The number after `seqNum`: 0 to 998 in turn, then 0 again (also after a larger number
// from a hand-edited settings file).
qint16 nextSequenceNumber(qint16 seqNum);
// The text in which the ack of a message sent with `seqNum` is looked for: "ack" and the
// number of at least 3 digits.
QString ackKeyFor(qint16 seqNum);
// The ack of a received payload: ":" + padded call + ":ack" + all after its first "{"
// (the whole payload when it has none). The receive path hands it only a number it has
// checked (messaging/message_field), never the peer's raw bytes.
QString constructAck(const QString& toCall, const QString& message);
// True when `id` may be a message number: 1 to 5 ASCII letters or digits.
bool isMessageId(QStringView id);

// The call sign without its SSID: everything before the first "-".
QString stripSSID(const QString& callsign);
