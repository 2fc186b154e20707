#pragma once
// Reads one KISS frame from a TNC (type byte and payload, as KissDeframer cuts them):
// data frames carry an AX.25 frame, which becomes the sender, destination and
// information field the message reader (messaging/message_field) takes, as from every
// other link; a relayed ("}") field is read as its inner packet. Frames that are not data
// (a TNC's own, such as hardware frames) are ignored; frames that are not APRS UI frames
// or are malformed are dropped. Pure, for the link, the tests, the fuzzer and the
// benchmark alike.
#include "messaging/message_field.h"
#include "transport/kiss/ax25_frame.h"

#include <QByteArrayView>
#include <QString>

struct KissReceived {
    enum class Outcome {
        Read,    // an APRS frame: `packet` says what to do
        NotData, // a frame of another command than data: ignored
        Dropped, // not an APRS UI frame, or malformed: `failure` says why
    };
    Outcome outcome = Outcome::Dropped;
    quint8 port = 0;          // the TNC port it came from
    ax25::Frame frame;        // the AX.25 frame: addresses with their bits, info
    ReceivedPacket packet;    // what the message reader made of it
    bool relayed = false;     // the field was relayed from the Internet ("}")
    const char* failure = ""; // why it was dropped; empty otherwise
};

// `homeCall` is HOME_CALLSIGN (see readReceivedPacket). The views in the result point
// into `frame`.
KissReceived decodeKissFrame(QByteArrayView frame, const QString& homeCall);
