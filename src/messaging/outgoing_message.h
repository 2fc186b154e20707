#pragma once
// A message the user sent, as the faces see its delivery: waiting for its ack (with the
// sendings so far), delivered (acked), not delivered (tries used up) or cancelled. A
// message to a tactical call goes out once without a number and is never acked: it is
// Sent from the start.
#include "messaging/link_kind.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

struct OutgoingMessage {
    // Rejected: the addressee refused it ("rej"); it is no longer retried.
    enum class State { Waiting, Delivered, NotDelivered, Cancelled, Sent, Rejected };

    quint64 id = 0;     // unique for the run; 0 is never used
    QString toCall;     // the addressee
    QString text;       // the text as sent (one piece)
    qint16 seqNum = -1; // the number it went out with; -1 when the transport numbers it
    int tries = 0;      // how many times it has been sent so far
    State state = State::Waiting;
    QDateTime when; // when the state last changed (the ack's arrival when delivered)
    // The links each copy left by, oldest first (copies resumed from an earlier run are
    // not in it; an empty route: the copy was not taken, or the transport is not told).
    QList<LinkRoute> copiesVia;
};
Q_DECLARE_METATYPE(OutgoingMessage)
