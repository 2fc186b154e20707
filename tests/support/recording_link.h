#pragma once
// A link that records what the station sends through it instead of reaching a network.
// Tests put it in with LinkSlots::setLinkFactory and make it "receive" by emitting the
// Link signals themselves (they are public): Q_EMIT link->ackForUser("K0CALL", "ack005").
#include "station/station.h"
#include "transport/link.h"

#include <QStringList>
#include <memory>

class RecordingLink : public Link {
public:
    // Every payload handed over while connected, in order.
    QStringList sent;
    // Payloads offered while the link was down (sendPayload returned false).
    QStringList refused;
    bool connected = true;
    int starts = 0;

    // The calls the station last handed the link to listen to (Link::setListenedCalls).
    QStringList listened;

    void start() override { ++starts; }
    void setListenedCalls(const QStringList& calls) override { listened = calls; }
    bool isConnected() const override { return connected; }
    // The reason a refused send gives (Link::lastSendProblem).
    QString refusal;
    bool sendPayload(const QString& payload) override {
        (connected ? sent : refused).append(payload);
        sendProblem = connected ? Words() : Words::plain(refusal);
        return connected;
    }

    // Makes the station use a RecordingLink for every transport it connects.
    static void installIn(Station& station) {
        station.links().setLinkFactory(
            [](LinkKind, const Settings&, const DataFolder&) -> std::unique_ptr<Link> {
                return std::make_unique<RecordingLink>();
            });
    }
    // The station's link, when it is a RecordingLink.
    static RecordingLink* of(const Station& station) {
        return dynamic_cast<RecordingLink*>(station.links().link());
    }
};
