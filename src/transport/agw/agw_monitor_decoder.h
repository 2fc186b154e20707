#pragma once
// Reads the text of one monitored frame, as the AGW Packet Engine sends it in "U"
// (heard) and "T" (own transmission) frames, for example
//   " 1:Fm K0CALL To APRS Via WIDE2-2 <UI pid=F0 Len=19 PF=0 >[00:19:34]\r:N0CALL   :Hello{12\r\0"
// and says what the link must do with it. Pure: no socket, no file, no signal, so tests,
// fuzzers and benchmarks drive it directly.
#include <QString>

struct AgwDecoded {
    // "M" when a message, an ack or a tilde text was recognised, else empty.
    QString result;
    QString from;      // the sender; for a relayed ("}") frame the inner sender
    QString digi;      // the path
    QString toStation; // the addressee
    QString other;     // the message text (without its "{" number) or the ack text
    QString messageId; // the number of a message (after "{"), empty when it has none

    // What the link does, in this order:
    bool heard = false;      // report `from` as heard
    QString ackPayload;      // send this auto-ack when not empty
    bool forUser = false;    // show `other` from `from` to the user
    bool ackForUser = false; // pass the ack `other` from `from` to the pending queue
    bool bulletin = false;   // a message to "BLN...": report it as a bulletin, never ack it
    QString replyAck;        // a reply-ack ("text{MM}AA") to the home call exactly: "ackAA"

    // Why the frame was dropped as malformed; empty when it was not.
    QString failure;
};

// `homeCall` is HOME_CALLSIGN: acks go only to messages for exactly that call; messages
// for any of its SSIDs are shown.
AgwDecoded decodeRXAGW(const QString& DataIN, const QString& homeCall);
