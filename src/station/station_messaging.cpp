// The station's messaging operations: numbering and sending messages, the queue of
// messages waiting for their ack, and showing and archiving what the user sees.
#include "base/callsign.h"
#include "messaging/aprs_text.h"
#include "messaging/compose.h"
#include "messaging/message_archive.h"
#include "station/station.h"
#include "transport/link.h"

namespace {
// Messages from other stations are announced when nothing was shown for this many
// Timer1 ticks.
constexpr qint16 announceAfterQuietTicks = 8;

// The transports through which the program numbers and sends its own messages.
bool sendsNumberedMessages(LinkKind kind) {
    return kind == LinkKind::AGW || kind == LinkKind::Internet;
}

// The default call sign: servers drop what it sends and the air needs a real call.
bool isPlaceholderCall(const QString& callsign) {
    const QString call = stripSSID(callsign.trimmed()).toUpper();
    return call.isEmpty() || call == QLatin1String("NOCALL");
}
} // namespace

void Station::connectMessaging() {
    connect(&pending, &Outbox::tableFull, this,
            [this] { setStatus(QStringLiteral("Max Pending Messages Reached")); });
    connect(&pending, &Outbox::gaveUp, this, [this](const QString& notice) {
        setStatus(notice);
        telnetBroadcast(texts.telnetNewline + notice);
    });
    connect(&pending, &Outbox::pendingCountChanged, this, &Station::pendingCountChanged);
    connect(&pending, &Outbox::outgoingChanged, this, &Station::outgoingChanged);
    connect(&pending, &Outbox::waitingChanged, this, &Station::saveWaitingMessages);
}

QString Station::constructMessage(const QString& toCall, const QString& message, qint16& seqNum) {
    seqNum = config.sequenceNumber;
    const QString text = messageText(toCall, message, seqNum);
    changeConfig(QStringLiteral("SEQUENCE_NUMBER="), QString::number(nextSequenceNumber(seqNum)),
                 false);
    return text;
}

bool Station::sendThroughLink(LinkKind kind, const QString& payload) {
    // Only the link COMMS_TYPE named at start-up is connected; a transport chosen since
    // then is not, and a send through it fails.
    return activeLink && activeKind == kind && activeLink->sendPayload(payload);
}

QString Station::sendRefusal() const {
    const LinkKind kind = linkKindFor(config.COMMS_TYPE);
    if (kind == LinkKind::None)
        return QStringLiteral("Not sent: no transport is chosen (COMMS_TYPE %1). Choose AGW, "
                              "Internet or UI-View32 in Setup.")
            .arg(config.COMMS_TYPE);
    if (!sendsNumberedMessages(kind))
        return {}; // the other program sends under its own call sign
    if (isPlaceholderCall(config.HOME_CALLSIGN))
        return QStringLiteral("Not sent: set your call sign in Setup first (messages from "
                              "NOCALL are dropped by servers and may not go on the air)");
    if (activeLink && activeKind == kind)
        return activeLink->sendRefusal();
    return {};
}

bool Station::refuseSending() {
    const QString refusal = sendRefusal();
    if (refusal.isEmpty())
        return false;
    setStatus(refusal);
    return true;
}

bool Station::refuseAddressee(const QString& toCall) {
    // Never cut to another station's call: the faces refuse such an addressee first.
    const QString problem = addresseeProblem(toCall);
    if (problem.isEmpty())
        return false;
    setStatus(QStringLiteral("Not sent: ") + problem);
    return true;
}

quint64 Station::sendMessage(const QString& toCall, const QString& message) {
    if (refuseAddressee(toCall) || refuseSending())
        return 0;
    const LinkKind kind = linkKindFor(config.COMMS_TYPE);
    if (kind == LinkKind::UIView32) {
        // The other program numbers, sends and repeats the message itself; it is queued
        // under the text its ack will carry, with no number of ours, as sent once.
        if (const std::optional<QString> ackKey = sendViaUIView32(toCall, message))
            return pending.queuePendingMessage(toCall, message, *ackKey, -1, 1);
        return 0;
    }
    if (!sendsNumberedMessages(kind))
        return 0;
    qint16 seqNum = 0;
    const QString payload = constructMessage(toCall, message, seqNum);
    // Queued even when the link is down: it leaves as soon as the link is back.
    const quint64 id = pending.queuePendingMessage(toCall, message, ackKeyFor(seqNum), seqNum);
    if (id == 0) {
        sendThroughLink(kind, payload); // the table is full: sent once, untracked
        return 0;
    }
    const int slot = pending.pendingMessages().find(id);
    if (slot >= 0 && pending.pendingMessages().slot(slot).tries == 0 && retryLinkDown())
        tellSendProblem(
            QStringLiteral("Not connected: the message to %1 leaves when the link is back")
                .arg(toCall));
    return id;
}

QString Station::sendComposed(const QString& toCall, const QString& typed) {
    const QStringList pieces = splitForSending(typed);
    if (pieces.isEmpty()) {
        setStatus(QStringLiteral("Nothing to send"));
        return statusText;
    }
    if (refuseAddressee(toCall) || refuseSending())
        return statusText;
    for (const QString& piece : pieces) {
        const quint64 id = sendMessage(toCall, piece);
        showMessage(config.HOME_CALLSIGN, piece, toCall, {}, id);
    }
    return {};
}

bool Station::retryLinkDown() const {
    // Only the transport that numbers and resends messages itself can hold a retry back;
    // for any other the waiting message ages as before.
    const LinkKind kind = linkKindFor(config.COMMS_TYPE);
    return sendsNumberedMessages(kind) && activeLink && activeKind == kind &&
           !activeLink->isConnected();
}

bool Station::transmitPending(const PendingMessage& message) {
    const LinkKind kind = linkKindFor(config.COMMS_TYPE);
    if (!sendsNumberedMessages(kind) || message.seqNum < 0)
        return true; // the other program repeats its messages itself: the slot only ages
    if (sendThroughLink(kind,
                        constructMessageRetry(message.toCall, message.message, message.seqNum)))
        return true;
    // A link that is up but could not take the frame says why.
    if (activeLink && activeLink->isConnected() && !activeLink->lastSendProblem().isEmpty()) {
        tellSendProblem(QStringLiteral("%1: the message to %2 waits for its next sending")
                            .arg(activeLink->lastSendProblem(), message.toCall));
    }
    return false;
}

void Station::tellSendProblem(const QString& notice) {
    // On the status line and to the console, where the message may have come from.
    setStatus(notice);
    telnetBroadcast(texts.telnetNewline + notice);
}

void Station::displayMessage(const QString& sender, const QString& text, const QString& addressee) {
    showMessage(sender, text, addressee, {}, 0);
}

void Station::messageReceived(const QString& sender, const QString& text, const QString& addressee,
                              const QString& messageId) {
    showMessage(sender, text, addressee, messageId, 0);
}

void Station::showMessage(const QString& sender, const QString& text, const QString& addressee,
                          const QString& messageId, quint64 outgoingId) {
    const bool own = sender == config.HOME_CALLSIGN;
    if (!own && quietTicks >= announceAfterQuietTicks)
        Q_EMIT messageAnnounced(sender, text);
    quietTicks = 0;

    // What the user sends is always shown and archived, however often the same text goes
    // out. A message to the user's own call cannot be told from its copy heard back from
    // the network, so it is tested like a received one.
    const bool sentByUser = own && addressee != config.HOME_CALLSIGN;
    if (!sentByUser && shownMessages.seenBefore(sender, messageId, text, clock().monotonicMs()))
        return;
    Q_EMIT messageShown(sender, text, own);
    Q_EMIT conversationMessage(
        ConversationEntry{sender, addressee, text, clock().now(), own, outgoingId});
    telnetBroadcast(texts.telnetNewline + ShownMessages::line(sender, text));
    archiveMessage(sender, addressee, text);
}

void Station::archiveMessage(const QString& sender, const QString& addressee, const QString& text) {
    // A record that cannot be written now stays in memory and goes out ahead of the next.
    archiveLines.setPath(dataFolder.file(QLatin1String(messagearchive::fileName)));
    const QString error =
        archiveLines.append(messagearchive::record(clock().now(), sender, addressee, text));
    reportArchiveError(error);
}

void Station::ackReceived(const QString& station, const QString& ackText) {
    pending.ackReceived(station, ackText);
}

void Station::stationHeard(const QString& callsign) {
    contactHeard(callsign);
}

bool Station::cancelOutgoing(quint64 id) {
    return pending.cancel(id);
}

bool Station::sendAgain(quint64 id) {
    const std::optional<OutgoingMessage> ended = pending.finished(id);
    if (!ended || (ended->state != OutgoingMessage::State::NotDelivered &&
                   ended->state != OutgoingMessage::State::Cancelled))
        return false;
    if (refuseSending())
        return false;
    const quint64 again = sendMessage(ended->toCall, ended->text);
    showMessage(config.HOME_CALLSIGN, ended->text, ended->toCall, {}, again);
    return true;
}

void Station::linkConnectedChanged(bool connected) {
    setIndicator(connected);
    if (connected)
        pending.serveDue(); // what waited for the link leaves now, paced
}
