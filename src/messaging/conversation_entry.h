#pragma once
// One message shown in a conversation: who sent it to whom, what, and when. An entry of
// the user's own carries the id of its delivery (see OutgoingMessage), 0 when it has none.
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
};
Q_DECLARE_METATYPE(ConversationEntry)
