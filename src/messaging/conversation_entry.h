#pragma once
// One message shown in a conversation: who sent it to whom, what, and when. An entry of
// the user's own carries the id of its delivery (see OutgoingMessage), 0 when it has none.
// A received message names the link it came by (None when unknown or not received).
// A message of a group (a tactical call, or a net of a group server) names the group: its
// conversation is the group's, while the line still shows the sender's call. A notice is
// a group server's word about the group ("Removed from HOTG"), drawn as a status line
// rather than as chat.
#include "messaging/link_kind.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

struct ConversationEntry {
    QString sender;
    QString addressee;
    QString text;
    QDateTime time;
    bool own = false;
    quint64 outgoingId = 0;
    LinkKind via = LinkKind::None;
    QString group = {}; // empty for a conversation with one station
    bool notice = false;
};
Q_DECLARE_METATYPE(ConversationEntry)
