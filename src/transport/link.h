#pragma once
// What the station asks of a link to the APRS network (the AGW Packet Engine or an
// APRS-IS server), and what a link tells the station. A link decodes what it receives,
// acknowledges messages to the user through itself, and reports the rest by signals in
// the order the station must act on them: stationHeard, then messageForUser, then
// ackForUser. deliver() emits them in that order for every link that decodes packets.
#include "base/words.h"
#include "messaging/message_field.h"
#include "messaging/received_message.h"

#include <QObject>
#include <QString>
#include <optional>

class Link : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Link() override = default;

    // Starts connecting; completion or failure arrives later as signals.
    virtual void start() = 0;
    virtual bool isConnected() const = 0;
    // Sends one APRS information field (a message, retry or ack text) from the user's
    // station. Returns false when it could not be handed over (link down).
    virtual bool sendPayload(const QString& payload) = 0;
    // The same through a digipeater path of its own on the radio: `path` empty for none
    // (direct), else comma-separated addresses; nothing for the link's own (UNPROTO). A
    // link that has no digipeaters (APRS-IS) sends as sendPayload does.
    virtual bool sendPayloadVia(const QString& payload, const std::optional<QString>& path) {
        Q_UNUSED(path);
        return sendPayload(payload);
    }
    // Why the last sendPayload failed, in words; empty when it succeeded.
    const Words& lastSendProblem() const { return sendProblem; }
    // Why a message sent now would not reach anyone although the link is up (a server
    // that drops what an unverified log-on sends); empty when nothing stands in the way.
    virtual Words sendRefusal() const { return {}; }
    // The calls whose messages the user listens to besides their own (the tactical
    // calls): a link that asks a server for traffic asks for these too, at once on an open
    // connection (without a new log-on) and on every connection after.
    virtual void setListenedCalls(const QStringList& calls) { Q_UNUSED(calls); }

Q_SIGNALS:
    // A station was heard (the sender of any decoded packet).
    void stationHeard(const QString& callsign);
    // A packet from the user's own call came back (repeated by a digipeater, gated to
    // APRS-IS, or our own transmission echoed): its destination and path ("*" marks kept).
    void ownPacketHeard(const QString& route);
    // A station asked every station for its beacon ("?APRS?").
    void generalQuery(const QString& sender);
    // A message for the user, addressed as the station displays it (the user's call
    // sign); its number tells a retry from a new message with the same text.
    void messageForUser(const ReceivedMessage& message);
    // A message to another addressee than the user (a tactical call the user may listen
    // to). Never acknowledged.
    void messageOverheard(const ReceivedMessage& message);
    // An ack addressed to the user: the acknowledging station and the ack text ("ack" and
    // the number). A message carrying a reply-ack gives one of these after the message.
    void ackForUser(const QString& sender, const QString& ackText);
    // A reject addressed to the user: the refusing station and the reject text ("rej" and
    // the number of the user's message it refuses).
    void rejectForUser(const QString& sender, const QString& rejectText);
    // A bulletin or announcement (addressee "BLN..."): sender, addressee as received
    // (blanks trimmed) and text without a "{" tail. Never acknowledged.
    void bulletinReceived(const QString& sender, const QString& addressee, const QString& text);
    // Something worth telling the user in the status line.
    void statusText(const Words& text);
    // The connection indicator: true green, false red.
    void connectedChanged(bool connected);

protected:
    // Acts on a received packet in the station's order: stationHeard, the auto-ack sent
    // through this link, messageForUser (addressed to `homeCall`), ackForUser for an ack
    // and then for a reply-ack, bulletinReceived. A receiver may delete the link from
    // inside a signal: then nothing more is done and false is returned.
    bool deliver(const ReceivedPacket& packet, const QString& homeCall);

    // Set by each send: the reason it failed, or empty.
    Words sendProblem;
};
