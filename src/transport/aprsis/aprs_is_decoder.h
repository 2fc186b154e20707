#pragma once
// Decoding one APRS-IS line (FROM>TO,PATH:payload). Pure: it touches no socket, file or
// window. It takes apart the line's envelope and hands the sender and the information
// field to the message-field reader (messaging/message_field), which says what the
// station does with it.
#include "messaging/message_field.h"

#include <QByteArrayView>
#include <QString>

struct InterNetLine {
    enum class Kind {
        Skipped,       // blank, too short, no ":", no sender or no destination
        ServerComment, // a line of the server's own beginning with "#": never a packet
        Packet,        // a packet: `packet` says what it holds (nothing, when its sender is
                       // no call sign)
    };
    Kind kind = Kind::Skipped;
    ReceivedPacket packet;

    // The destination and the path as received: views into the decoded line, valid while
    // it is. The link needs neither, so they are made text only when asked for.
    QByteArrayView destinationBytes;
    QByteArrayView pathBytes;
    QString destination() const;
    QString digi() const; // the path, hops joined by ","

    // A message, an ack, a reject or a bulletin was recognised.
    bool recognised() const { return packet.field.kind != MessageField::Kind::None; }
};

// Decodes one received line, without its line end, for the station whose call sign is
// `homeCallsign`. Bytes are UTF-8 when valid, else Latin-1; any byte value is safe.
InterNetLine decodeRXInterNet(QByteArrayView line, const QString& homeCallsign);
