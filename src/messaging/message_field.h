#pragma once
// The one reader of the APRS message fields a link receives, whatever carried them (an
// APRS-IS line, an AGW monitor frame): the addressee, the text, the message number and
// its reply-ack, acks, rejects and bulletins, and what the user's station does with
// them. The links take apart only their own envelopes and hand the sender, the
// information field and the packet's destination here.
//
// Everything read here came from the air or a server and is hostile: a sender that is no
// call sign makes the packet count for nothing, text has its control characters replaced
// (base/control_characters), and only a number of 1 to 5 letters or digits is ever
// answered, so an ack never carries the peer's own bytes back out.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

struct MessageField {
    enum class Kind {
        None,     // no message: a position, a broken ack, an information field of another kind
        Message,  // ":ADDRESSEE:text{id" or a tilde text "~text~" to the packet's destination
        Ack,      // ":ADDRESSEE:ackID"
        Reject,   // ":ADDRESSEE:rejID"
        Bulletin, // a message to "BLN...": never acked nor shown as a message
    };
    Kind kind = Kind::None;
    QString addressee; // blanks trimmed; for a tilde text the packet's destination
    // Message, Bulletin: the text before its "{", control characters replaced.
    // Ack, Reject: "ack" or "rej" and the number it answers.
    QString text;
    QString messageId; // the message's number, empty when it has none or a broken one
    QString replyAck;  // the ack a valid reply-ack ("text{MM}AA") stands for: "ackAA"
    // The number part an ack of this message carries after "ack" ("12", "12}", "12}AB"),
    // empty when the message must not be acked (no number, or a broken one).
    QString ackTail;
};

// Reads an information field. `destination` addresses a tilde text.
MessageField readMessageField(QStringView info, QStringView destination);

// What the user's station does with a received packet, in the order the link acts.
struct ReceivedPacket {
    bool heard = false;         // the sender is a call sign: the station was heard
    QString from;               // the sender, upper-cased
    MessageField field;         // what the information field holds
    QString autoAck;            // the ack to send through the same link, empty for none
    bool show = false;          // show field.text from `from` to the user
    bool ackForUser = false;    // field.text is an ack of one of the user's messages
    bool rejectForUser = false; // field.text ("rej" and a number) refuses one of them
    QString replyAck;           // the user's message a reply-ack acknowledges ("ackAA"), or empty
    bool bulletin = false;      // a bulletin: report it, never ack it
    // A message to another addressee (a tactical call, another station): reported so
    // that the station can show what its user listens to; never acked.
    bool overheard = false;
    bool own = false;          // the sender is the user's call exactly: our own packet back
    bool generalQuery = false; // "?APRS?": every station is asked for its beacon
    // The destination and the path as received ("APRS,N0ABC-1*,WIDE1*,WIDE2-1" on the
    // radio, "APRS,TCPIP*,qAC,T2TEST" from APRS-IS), kept only for a message to the user
    // (a query's answer names it) and for the user's own packet (who repeated it).
    QString route;
};

// Reads a packet from `from` for the station whose call sign is `homeCall`: messages to
// that call exactly are acked when their number allows; messages to any of its SSIDs are
// shown; acks and reply-acks to it exactly reach the pending queue. A sender that is no
// call sign (isReceivedCallsign) gives a packet that counts for nothing. The fields are
// bytes as received, read as UTF-8 when valid, else Latin-1 (base/text_bytes); only an
// information field that may hold a message is made text at all, since most packets are
// positions and weather that the station needs nothing of but their sender.
// `path` is what follows the destination in the header (comma-separated, "*" marks kept).
ReceivedPacket readReceivedPacket(QByteArrayView from, QByteArrayView info,
                                  QByteArrayView destination, const QString& homeCall,
                                  QByteArrayView path = {});
