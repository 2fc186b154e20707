/*
 * Turns one deframed KISS frame into a KissReceived. The type byte gives the port and command, and
 * data frames are decoded as AX.25. The information field, cut at its line end and unwrapped when
 * relayed, goes to readReceivedPacket with the sender, destination and path. outcome starts as
 * Dropped and becomes Read only at the end, so every early return except the non-data one is a
 * drop.
 */
#include "transport/kiss/kiss_receive.h"

#include "transport/kiss/kiss_framing.h"
#include "transport/received_info.h"

KissReceived decodeKissFrame(QByteArrayView frame, const QString& homeCall) {
    KissReceived r;
    if (frame.isEmpty()) {
        r.failure = "an empty frame";
        return r;
    }
    const auto type = quint8(frame.front());
    r.port = kiss::portOf(type);
    if (kiss::commandOf(type) != kiss::Data) {
        r.outcome = KissReceived::Outcome::NotData;
        return r;
    }
    if (const ax25::Fault fault = ax25::decode(frame.sliced(1), r.frame);
        fault != ax25::Fault::None) {
        r.failure = ax25::faultText(fault);
        return r;
    }
    QByteArrayView from = r.frame.source.call();
    QByteArrayView destination = r.frame.destination.call();
    QByteArrayView info = receivedinfo::cutAtLineEnd(r.frame.info);
    // A relayed field replaces the sender, destination and info with the inner packet's; an inner
    // packet that cannot be read drops the whole frame.
    if (receivedinfo::isRelayed(info)) {
        const receivedinfo::Relayed inner = receivedinfo::readRelayed(info);
        if (inner.failure) {
            r.failure = inner.failure;
            return r;
        }
        r.relayed = true;
        from = inner.from;
        destination = inner.destination;
        info = inner.info;
    }
    r.outcome = KissReceived::Outcome::Read;
    // The path the frame came by, as monitors write it: what tells our own packet heard.
    const QByteArray path = r.frame.path();
    r.packet = readReceivedPacket(from, info, destination, homeCall, path);
    return r;
}
