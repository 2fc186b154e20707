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
// The ack of a received payload: ":" + padded call + ":ack" + all after its first "{".
QString constructAck(const QString& toCall, const QString& message);
// True when the text of a received message (after the addressee's ":") is an ack: "ack"
// and a message id of 1 to 5 letters or digits, optionally followed by a reply-ack "}"
// tail. Anything else, even a text holding ":ack" or beginning with "ack", is a message to
// show, so that it is never swallowed as an ack that matches nothing.
bool isAckText(QStringView text);
// The ack an ack text carries, "ack" and the id: a "{" or reply-ack "}" tail is not part
// of the id it names.
QStringView ackOf(QStringView text);
// The number of a received message text (what follows the addressee's ":"): the id
// after its first "{", up to a "}" if there is one, and the reply-ack after that "}"
// ("text{MM}AA" also acks the number AA of a message the sender received). A reply-ack
// counts only when it is a valid id (1 to 5 letters or digits); both are empty when the
// text carries none.
struct MessageNumber {
    QStringView id;
    QStringView replyAck;
};
MessageNumber messageNumberOf(QStringView text);
// The ack text a reply-ack stands for ("ack" + id), empty for an empty reply-ack.
QString replyAckText(QStringView replyAck);

// The call sign without its SSID: everything before the first "-".
QString stripSSID(const QString& callsign);
