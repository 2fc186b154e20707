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
} // namespace

void Station::connectMessaging() {
    connect(&pending, &Outbox::tableFull, this,
            [this] { setStatus(QStringLiteral("Max Pending Messages Reached")); });
    connect(&pending, &Outbox::gaveUp, this, [this](const QString& notice) {
        setStatus(notice);
        telnetBroadcast(texts.telnetNewline + notice);
    });
    connect(&pending, &Outbox::pendingCountChanged, this, &Station::pendingCountChanged);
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

void Station::sendMessage(const QString& toCall, const QString& message) {
    // Never cut to another station's call: the faces refuse such an addressee first.
    if (const QString problem = addresseeProblem(toCall); !problem.isEmpty()) {
        setStatus(QStringLiteral("Not sent: ") + problem);
        return;
    }
    const LinkKind kind = linkKindFor(config.COMMS_TYPE);
    if (kind == LinkKind::UIView32) {
        // The other program numbers, sends and repeats the message itself; it is queued
        // under the text its ack will carry, with no number of ours.
        if (const std::optional<QString> ackKey = sendViaUIView32(toCall, message))
            queuePendingMessage(toCall, message, *ackKey, -1);
        return;
    }
    if (!sendsNumberedMessages(kind))
        return;
    qint16 seqNum = 0;
    const QString payload = constructMessage(toCall, message, seqNum);
    if (!sendThroughLink(kind, payload)) {
        // Said on the status line and to the console, where SEND may have come from.
        const QString reason = activeLink && !activeLink->lastSendProblem().isEmpty()
                                   ? activeLink->lastSendProblem()
                                   : QStringLiteral("Not connected");
        const QString notice =
            QStringLiteral("%1: the message to %2 waits for its next sending").arg(reason, toCall);
        setStatus(notice);
        telnetBroadcast(texts.telnetNewline + notice);
    }
    // Queued even when the link was down, so that the retries still deliver it.
    queuePendingMessage(toCall, message, ackKeyFor(seqNum), seqNum);
}

void Station::sendComposed(const QString& toCall, const QString& typed) {
    for (const QString& piece : splitForSending(typed)) {
        sendMessage(toCall, piece);
        displayMessage(config.HOME_CALLSIGN, piece, toCall);
    }
}

bool Station::retryLinkDown() const {
    // Only the transport that numbers and resends messages itself can hold a retry back;
    // for any other the waiting message ages as before.
    const LinkKind kind = linkKindFor(config.COMMS_TYPE);
    return sendsNumberedMessages(kind) && activeLink && activeKind == kind &&
           !activeLink->isConnected();
}

void Station::resendPending(const QString& payload) {
    const LinkKind kind = linkKindFor(config.COMMS_TYPE);
    if (sendsNumberedMessages(kind))
        sendThroughLink(kind, payload); // a failed retry still counts as one
}

void Station::displayMessage(const QString& sender, const QString& text, const QString& addressee) {
    const bool own = sender == config.HOME_CALLSIGN;
    if (!own && quietTicks >= announceAfterQuietTicks)
        Q_EMIT messageAnnounced(sender, text);
    quietTicks = 0;

    // What the user sends is always shown and archived, however often the same text goes
    // out. A message to the user's own call cannot be told from its copy heard back from
    // the network, so it is tested like a received one.
    const bool sentByUser = own && addressee != config.HOME_CALLSIGN;
    if (!sentByUser && shownMessages.contains(sender, text))
        return;
    shownMessages.remember(sender, text);
    Q_EMIT messageShown(sender, text, own);
    Q_EMIT conversationMessage(ConversationEntry{sender, addressee, text, clock().now(), own, 0});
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
    Q_UNUSED(id);
    return false; // delivery tracking comes with the per-message schedules
}

bool Station::sendAgain(quint64 id) {
    Q_UNUSED(id);
    return false;
}
