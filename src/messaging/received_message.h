#pragma once
// A message from another station as it travels from the link that received it to the
// faces: who sent it to whom, its text, its number and reply-ack, the link it came by and
// when it arrived. The link fills in what the packet holds; the station adds the link
// and, when the link gave none, the time by its own clock.
#include "messaging/link_kind.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

struct ReceivedMessage {
    QString sender;
    // For a message to the user, the user's call sign as the station shows it; else the
    // call it was sent to (a tactical call).
    QString addressee;
    QString text;          // without its "{" number, control characters replaced
    QString number;        // the message's number, empty when it has none
    QString replyAck = {}; // the ack a reply-ack in it stands for ("ackAA"), empty when none
    LinkKind via = LinkKind::None;
    QDateTime time = {}; // invalid until stamped
    QString route = {};  // the destination and path it came by (ReceivedPacket::route)
};
Q_DECLARE_METATYPE(ReceivedMessage)
