/*
 * deliver() emits the signals for one decoded packet in a fixed order. Any receiver may delete the
 * link, so a QPointer is checked after each step and false is returned once it is null; nothing of
 * this object is touched after that. A packet not marked heard yields nothing and returns true.
 */
#include "transport/link.h"

#include <QPointer>

bool Link::deliver(const ReceivedPacket& packet, const QString& homeCall) {
    if (!packet.heard)
        return true;
    const QPointer<Link> alive(this);
    Q_EMIT stationHeard(packet.from);
    if (!alive)
        return false;
    if (packet.own)
        Q_EMIT ownPacketHeard(packet.route);
    if (!alive)
        return false;
    if (packet.generalQuery)
        Q_EMIT generalQuery(packet.from);
    if (!alive)
        return false;
    // The auto-ack goes out through this link's own sendPayload before the message is shown.
    if (!packet.autoAck.isEmpty())
        sendPayload(packet.autoAck);
    if (!alive)
        return false;
    const MessageField& field = packet.field;
    // A shown message is addressed to homeCall; an overheard one keeps the addressee as received.
    if (packet.show)
        Q_EMIT messageForUser(ReceivedMessage{packet.from,
                                              homeCall,
                                              field.text,
                                              field.messageId,
                                              packet.replyAck,
                                              LinkKind::None,
                                              {},
                                              packet.route});
    else if (packet.overheard)
        Q_EMIT messageOverheard(ReceivedMessage{packet.from, field.addressee, field.text,
                                                field.messageId, packet.replyAck});
    if (!alive)
        return false;
    if (packet.ackForUser)
        Q_EMIT ackForUser(packet.from, field.text);
    if (!alive)
        return false;
    if (packet.rejectForUser)
        Q_EMIT rejectForUser(packet.from, field.text);
    if (!alive)
        return false;
    // Comes after any ack or reject in the field itself, so the station sees the message first and
    // then the ack it carried.
    if (!packet.replyAck.isEmpty())
        Q_EMIT ackForUser(packet.from, packet.replyAck);
    if (!alive)
        return false;
    if (packet.bulletin)
        Q_EMIT bulletinReceived(packet.from, field.addressee, field.text);
    // The QPointer converts to false if the last receiver deleted the link.
    return alive;
}
