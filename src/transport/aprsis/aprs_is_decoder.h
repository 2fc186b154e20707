#pragma once
// Decoding one APRS-IS line (FROM>TO,PATH:payload). Pure: it touches no socket, file or
// window, and only says what it found and what the link must do about it.
#include <QByteArrayView>
#include <QString>

struct InterNetLine {
    enum class Kind {
        Skipped,       // blank, too short, no ":", no sender or no destination
        ServerComment, // a line of the server's own beginning with "#": never a packet
        Packet,        // a packet whose sender was heard, with nothing for the messenger
        Message,       // an APRS message (":" + 9-character addressee + ":" + text)
        Ack,           // an ack of an APRS message
        TildeText,     // "~text~" addressed by the packet's destination
    };
    Kind kind = Kind::Skipped;

    QString from;        // the sender's call sign
    QString digi;        // the path after the destination, hops joined by ","
    QString destination; // the packet's destination call
    QString toStation;   // the addressee of a message, ack or tilde text
    QString other;       // the message text without its "{" id, or the ack text ("ack12")
    QString payload;     // the information field, blanks trimmed (what an ack answers)
    QString messageId;   // the number of a message (after "{"), empty when it has none
    QString replyAck;    // a reply-ack ("text{MM}AA") to the home call exactly: "ackAA"

    bool heard = false;      // the sender counts as heard
    bool autoAck = false;    // acknowledge it: carries an id and names the home call exactly
    bool show = false;       // show it: addressed to the home call, SSIDs aside
    bool ackForUser = false; // an ack addressed to the home call exactly
    bool bulletin = false;   // a message to "BLN...": a bulletin, never acked nor shown

    // The decoder's "M": a message, an ack or a tilde text was recognised.
    bool recognised() const {
        return kind == Kind::Message || kind == Kind::Ack || kind == Kind::TildeText;
    }
};

// Decodes one received line, without its line end, for the station whose call sign is
// `homeCallsign`. Bytes are Latin-1 characters; any byte value is safe.
InterNetLine decodeRXInterNet(QByteArrayView line, const QString& homeCallsign);
