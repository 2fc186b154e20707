#pragma once
// Reads the text of one monitored frame, as the AGW Packet Engine sends it in "U"
// (heard) and "T" (own transmission) frames, for example
//   " 1:Fm K0CALL To APRS Via WIDE2-2 <UI pid=F0 Len=19 PF=0 >[00:19:34]\r:N0CALL   :Hello{12\r\0"
// It takes apart the monitor envelope (and the inner header of a relayed "}" frame) and
// hands the sender and the information field to the message-field reader
// (messaging/message_field), which says what the link must do. Pure: no socket, no file,
// no signal, so tests, fuzzers and benchmarks drive it directly.
#include "messaging/message_field.h"

#include <QByteArrayView>
#include <QString>

struct AgwDecoded {
    ReceivedPacket packet; // the sender (for a relayed frame the inner one) and what to do
    // Why the frame was dropped as malformed; empty when it was not.
    QString failure;

    // The path as received (a view into the decoded data, valid while it is) and whether
    // the frame was relayed from the Internet ("}"). The link needs neither, so the path is
    // made text only when asked for.
    QByteArrayView pathBytes;
    bool relayed = false;
    // The path; a relayed frame's is marked as gated ("TCPIP*,...").
    QString digi() const;
};

// `homeCall` is HOME_CALLSIGN: acks go only to messages for exactly that call; messages
// for any of its SSIDs are shown. The bytes are UTF-8 when valid, else Latin-1.
AgwDecoded decodeRXAGW(QByteArrayView data, const QString& homeCall);
