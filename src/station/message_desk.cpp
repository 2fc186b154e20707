#include "station/message_desk.h"

#include "base/callsign.h"
#include "base/line_file.h"
#include "messaging/aprs_text.h"
#include "messaging/compose.h"
#include "messaging/directed_query.h"
#include "messaging/send_path.h"
#include "messaging/waiting_file.h"
#include "station/archive_writer.h"
#include "station/conversation_paths.h"
#include "station/link_slots.h"
#include "station/settings_store.h"
#include "station/status_board.h"
#include "station/text_lines.h"
#include "transport/link.h"

#include <QFileInfo>

namespace {
// The transports through which the program numbers and sends its own messages.
bool sendsNumberedMessages(LinkKind kind) {
    return isRadio(kind) || kind == LinkKind::Internet;
}

// The default call sign: servers drop what it sends and the air needs a real call.
bool isPlaceholderCall(const QString& callsign) {
    const QString call = stripSSID(callsign.trimmed()).toUpper();
    return call.isEmpty() || call == QLatin1String("NOCALL");
}
} // namespace

MessageDesk::MessageDesk(SettingsStore& settings, LinkSlots& links, StatusBoard& status,
                         ArchiveWriter& archive, const DataFolder& folder, const Clock& clock,
                         QObject* parent)
    : QObject(parent), settingsStore(settings), links(links), status(status), archive(archive),
      folder(folder), clock(clock),
      pending([this](const PendingMessage& message) { return transmitPending(message); },
              [this] { return retryLinkDown(); }, clock) {
    connect(&pending, &Outbox::tableFull, this, [this] {
        this->status.setStatus(
            Words::say(QT_TRANSLATE_NOOP("Words", "Max Pending Messages Reached")));
    });
    connect(&pending, &Outbox::gaveUp, this, [this](const OutgoingMessage& message) {
        this->status.tell(textlines::deliveryWords(message));
    });
    connect(&pending, &Outbox::pendingCountChanged, this, &MessageDesk::pendingCountChanged);
    connect(&pending, &Outbox::outgoingChanged, this, &MessageDesk::outgoingChanged);
    connect(&pending, &Outbox::waitingChanged, this, &MessageDesk::saveWaitingMessages);

    connect(&links, &LinkSlots::messageForUser, this, &MessageDesk::messageReceived);
    connect(&links, &LinkSlots::ackForUser, this, &MessageDesk::ackReceived);
    connect(&links, &LinkSlots::rejectForUser, &pending, &Outbox::rejectReceived);
    connect(&links, &LinkSlots::linkAttached, this, [this] {
        // On the radio one transmission every couple of seconds spares the channel; a
        // server takes a short burst.
        pending.setPacingMs(this->links.radio() ? 2000 : 500);
    });
    connect(&links, &LinkSlots::connectedChanged, this, [this](bool connected) {
        if (connected)
            pending.serveDue(); // what waited for the link leaves now, paced
    });
}

QString MessageDesk::constructMessage(const QString& toCall, const QString& message,
                                      qint16& seqNum) {
    seqNum = settingsStore.settings().sequenceNumber;
    const QString text = messageText(toCall, message, seqNum);
    settingsStore.changeConfig(QStringLiteral("SEQUENCE_NUMBER="),
                               QString::number(nextSequenceNumber(seqNum)), false);
    return text;
}

LinkRoute MessageDesk::numberedLinks() const {
    LinkRoute numbered;
    for (const LinkKind kind : linkKindsFor(settingsStore.settings().COMMS_TYPE))
        if (sendsNumberedMessages(kind))
            numbered << kind;
    return numbered;
}

Words MessageDesk::sendRefusal() const {
    const Settings& config = settingsStore.settings();
    if (linkKindsFor(config.COMMS_TYPE).isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: no transport is chosen "
                                                     "(COMMS_TYPE %1). Choose AGW, KISS, Internet "
                                                     "or UI-View32 in the settings."),
                          {Words::plain(config.COMMS_TYPE)});
    const LinkRoute numbered = numberedLinks();
    if (numbered.isEmpty())
        return {}; // the other program sends under its own call sign
    if (isPlaceholderCall(config.HOME_CALLSIGN))
        return Words::say(QT_TRANSLATE_NOOP(
            "Words", "Not sent: set your call sign (HOME_CALLSIGN) in the settings first "
                     "(messages from NOCALL are dropped by servers and may not go on the air)"));
    // Refused only when no link would carry it.
    Words refusal;
    for (const LinkKind kind : numbered) {
        const Link* link = links.link(kind);
        const Words reason = link ? link->sendRefusal() : Words();
        if (reason.isEmpty())
            return {};
        if (refusal.isEmpty())
            refusal = reason;
    }
    return refusal;
}

bool MessageDesk::refuseSending() {
    const Words refusal = sendRefusal();
    if (refusal.isEmpty())
        return false;
    status.setStatus(refusal);
    return true;
}

bool MessageDesk::refuseAddressee(const QString& toCall) {
    // Never cut to another station's call: Outgoing refuses such an addressee first.
    const Words problem = addresseeProblem(toCall);
    if (problem.isEmpty())
        return false;
    status.setStatus(Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: %1"), {problem}));
    return true;
}

quint64 MessageDesk::sendMessage(const QString& toCall, const QString& message) {
    if (refuseAddressee(toCall) || refuseSending())
        return 0;
    if (linkKindFor(settingsStore.settings().COMMS_TYPE) == LinkKind::UIView32) {
        // The other program numbers, sends and repeats the message itself; it is queued
        // under the text its ack will carry, with no number of ours, as sent once.
        if (const std::optional<QString> ackKey = links.sendViaUIView32(toCall, message))
            return pending.queuePendingMessage(toCall, message, *ackKey, -1, 1);
        return 0;
    }
    const LinkRoute numbered = numberedLinks();
    if (numbered.isEmpty())
        return 0;
    if ((router && router->isTacticalCall(toCall)) || (paths && paths->sendsOnce(toCall)))
        return sendOnce(toCall, message);
    qint16 seqNum = 0;
    const QString payload = constructMessage(toCall, message, seqNum);
    // Queued even when the link is down: it leaves as soon as the link is back.
    const quint64 id = pending.queuePendingMessage(toCall, message, ackKeyFor(seqNum), seqNum);
    if (id == 0) {
        // The table is full: sent once, untracked, as a first copy goes.
        PendingMessage once;
        once.tries = 1;
        for (const LinkKind kind : routeFor(once))
            links.sendThroughLink(kind, payload, radioPathFor(kind, toCall));
        return 0;
    }
    const int slot = pending.pendingMessages().find(id);
    if (slot >= 0 && pending.pendingMessages().slot(slot).tries == 0 && retryLinkDown())
        status.tell(Words::say(QT_TRANSLATE_NOOP("Words", "Not connected: the message to %1 "
                                                          "leaves when the link is back"),
                               {Words::plain(toCall)}));
    return id;
}

Words MessageDesk::sendComposedWords(const QString& toCall, const QString& typed) {
    const QStringList pieces = splitForSending(typed);
    if (pieces.isEmpty()) {
        status.setStatus(Words::say(QT_TRANSLATE_NOOP("Words", "Nothing to send")));
        return status.statusWords();
    }
    if (refuseAddressee(toCall) || refuseSending())
        return status.statusWords();
    const QString group = router && router->isTacticalCall(toCall) ? toCall : QString();
    for (const QString& piece : pieces)
        showSent(toCall, piece, sendMessage(toCall, piece), group);
    return {};
}

quint64 MessageDesk::sendOnce(const QString& toCall, const QString& message) {
    // Every member would ack a numbered message: the channel would flood. Nobody acks it,
    // so it is not kept for a retry either, and with no later copy to turn to another link
    // it leaves on every link that is up (as the user's bulletins do), whatever SEND_PATH.
    const QString payload = QLatin1Char(':') + padr(toCall, 9) + QLatin1Char(':') + message;
    LinkRoute taken;
    Words problem;
    for (const LinkKind kind : numberedLinks()) {
        const Link* link = links.link(kind);
        if (link && !link->sendRefusal().isEmpty())
            continue; // a server that would drop it (an unverified log-on)
        if (links.sendThroughLink(kind, payload, radioPathFor(kind, toCall))) {
            taken << kind;
            continue;
        }
        if (problem.isEmpty() && link && !link->lastSendProblem().isEmpty())
            problem = link->lastSendProblem();
    }
    if (!taken.isEmpty())
        return pending.recordSentOnce(toCall, message, taken);
    status.tell(Words::say(
        QT_TRANSLATE_NOOP("Words", "Not sent to %1: %2"),
        {Words::plain(toCall),
         problem.isEmpty() ? Words::say(QT_TRANSLATE_NOOP("Words", "not connected")) : problem}));
    return 0;
}

void MessageDesk::showSent(const QString& toCall, const QString& text, quint64 outgoingId,
                           const QString& group) {
    showMessage(settingsStore.settings().HOME_CALLSIGN, text, toCall, {}, outgoingId,
                LinkKind::None, group);
}

bool MessageDesk::retryLinkDown() const {
    // Only the transports that number and resend messages themselves can hold a retry
    // back, and only while every one of them is down; for any other the waiting message
    // ages as before.
    const LinkRoute numbered = numberedLinks();
    if (numbered.isEmpty())
        return false;
    for (const LinkKind kind : numbered) {
        const Link* link = links.link(kind);
        if (!link || link->isConnected())
            return false;
    }
    return true;
}

LinkRoute MessageDesk::routeFor(const PendingMessage& message) {
    const LinkRoute numbered = numberedLinks();
    if (numbered.size() < 2)
        return numbered;
    // A link carries a copy while it is up and would not have it dropped (a server that
    // logged the station on unverified drops what it sends).
    const auto carries = [this](LinkKind kind) {
        const Link* link = links.link(kind);
        return link && link->isConnected() && link->sendRefusal().isEmpty();
    };
    const SendPath path = sendPathOrDefault(settingsStore.settings().SEND_PATH);
    const LinkKind radio = radioOf(numbered);
    const LinkRoute route =
        routeForCopy(path, message.tries, carries(radio), carries(LinkKind::Internet), radio);
    if (const Words fallback = links.fallbackText();
        !route.isEmpty() && route != preferredRoute(path, message.tries, radio) &&
        !fallback.isEmpty())
        status.setStatus(fallback);
    return route;
}

std::optional<QString> MessageDesk::radioPathFor(LinkKind kind, const QString& toCall) const {
    if (!paths || !isRadio(kind))
        return std::nullopt;
    return paths->pathFor(toCall);
}

LinkRoute MessageDesk::transmitPending(const PendingMessage& message) {
    if (message.seqNum < 0)
        return {}; // the other program repeats its messages itself: the slot only ages
    const QString payload = constructMessageRetry(message.toCall, message.message, message.seqNum);
    LinkRoute taken;
    for (const LinkKind kind : routeFor(message)) {
        if (links.sendThroughLink(kind, payload, radioPathFor(kind, message.toCall))) {
            taken << kind;
            continue;
        }
        // A link that is up but could not take the frame says why.
        const Link* link = links.link(kind);
        if (link && link->isConnected() && !link->lastSendProblem().isEmpty())
            status.tell(Words::say(QT_TRANSLATE_NOOP("Words", "%1: the message to %2 waits for "
                                                              "its next sending"),
                                   {link->lastSendProblem(), Words::plain(message.toCall)}));
    }
    return taken;
}

void MessageDesk::displayMessage(const QString& sender, const QString& text,
                                 const QString& addressee) {
    showMessage(sender, text, addressee, {}, 0);
}

void MessageDesk::messageReceived(const ReceivedMessage& message) {
    const QString& sender = message.sender;
    // A query in a message without a number is answered, never shown.
    if (message.number.isEmpty() && directedQueryOf(message.text) != DirectedQuery::None) {
        Q_EMIT queryReceived(message);
        return;
    }
    if (droppedAsIgnored(sender, message.text, message.number))
        return;
    // A reply implies the addressee has our message, whether or not its ack arrives.
    pending.replyReceived(sender);
    const QDateTime time = message.time.isValid() ? message.time : clock.now();
    const GroupTraffic net = router ? router->groupTrafficOf(sender, message.text) : GroupTraffic();
    const bool notice = net.kind == GroupTraffic::Kind::Notice;
    const bool ofNet = net.kind != GroupTraffic::Kind::None;
    showMessage(sender, ofNet ? net.text : message.text, message.addressee, message.number, 0,
                message.via, ofNet ? net.group : QString(), notice, time);
}

void MessageDesk::groupMessageReceived(const ReceivedMessage& message, const QString& group) {
    if (droppedAsIgnored(message.sender, message.text, message.number))
        return;
    const QDateTime time = message.time.isValid() ? message.time : clock.now();
    showMessage(message.sender, message.text, group, message.number, 0, message.via, group, false,
                time);
}

bool MessageDesk::droppedAsIgnored(const QString& sender, const QString& text,
                                   const QString& messageId) {
    if (!router || !router->isIgnored(sender))
        return false;
    // The sender's retries of one message count once.
    if (!shownMessages.seenBefore(sender, messageId, text, clock.monotonicMs()))
        router->countIgnored();
    return true;
}

void MessageDesk::showMessage(const QString& sender, const QString& text, const QString& addressee,
                              const QString& messageId, quint64 outgoingId, LinkKind via,
                              const QString& group, bool notice, const QDateTime& time) {
    const QString& home = settingsStore.settings().HOME_CALLSIGN;
    const bool own = sender == home;
    if (!own && !notice && quietTicks >= announceAfterQuietTicks)
        Q_EMIT messageAnnounced(sender, text);
    quietTicks = 0;

    // What the user sends is always shown and archived, however often the same text goes
    // out. A message to the user's own call cannot be told from its copy heard back from
    // the network, so it is tested like a received one.
    const bool sentByUser = own && addressee != home;
    if (!sentByUser && shownMessages.seenBefore(sender, messageId, text, clock.monotonicMs()))
        return;
    Q_EMIT conversationMessage(ConversationEntry{sender, addressee, text,
                                                 time.isValid() ? time : clock.now(), own,
                                                 outgoingId, via, group, notice});
    archive.archiveMessage(sender, addressee, text);
}

void MessageDesk::ackReceived(const QString& station, const QString& ackText) {
    pending.ackReceived(station, ackText);
}

bool MessageDesk::cancelOutgoing(quint64 id) {
    return pending.cancel(id);
}

bool MessageDesk::sendAgain(quint64 id) {
    const std::optional<OutgoingMessage> ended = pending.finished(id);
    if (!ended || (ended->state != OutgoingMessage::State::NotDelivered &&
                   ended->state != OutgoingMessage::State::Cancelled &&
                   ended->state != OutgoingMessage::State::Rejected))
        return false;
    if (refuseSending())
        return false;
    const quint64 again = sendMessage(ended->toCall, ended->text);
    showMessage(settingsStore.settings().HOME_CALLSIGN, ended->text, ended->toCall, {}, again);
    return true;
}

void MessageDesk::quietTick() {
    quietTicks = qint16(qMin(quietTicks + 1, int(announceAfterQuietTicks)));
}

void MessageDesk::loadWaitingMessages() {
    const QString path = folder.file(QLatin1String(waitingfile::fileName));
    if (!QFileInfo::exists(path)) {
        waitingLoaded = true;
        return;
    }
    const linefile::ReadResult read = linefile::read(path);
    if (!read.error.isEmpty()) {
        // Left as it is: what it holds is not lost by a rewrite.
        status.setStatus(Words::say(QT_TRANSLATE_NOOP("Words", "Cannot read %1: %2"),
                                    {Words::plain(path), Words::plain(read.error)}));
        return;
    }
    int skipped = 0;
    const QList<waitingfile::Entry> entries =
        waitingfile::parseLines(read.lines, PendingQueue::slotCount, &skipped);
    waitingLoaded = true;
    for (const waitingfile::Entry& entry : entries)
        pending.queuePendingMessage(entry.toCall, entry.message, ackKeyFor(entry.seqNum),
                                    entry.seqNum, entry.tries);
    if (skipped > 0)
        status.setStatus(
            Words::counted(QT_TRANSLATE_N_NOOP("Words", "%1: %n damaged line(s) left out"), skipped,
                           {Words::plain(path)}));
}

void MessageDesk::saveWaitingMessages() {
    if (!waitingLoaded)
        return;
    QList<waitingfile::Entry> entries;
    const PendingQueue& table = pending.pendingMessages();
    for (int i = 0; i < PendingQueue::slotCount; ++i) {
        const PendingMessage& m = table.slot(i);
        // A message of the other program's is keyed by that program's run: not resumed.
        if (m.inUse && m.seqNum >= 0)
            entries.append({m.seqNum, m.tries, m.toCall, m.message});
    }
    const QString path = folder.file(QLatin1String(waitingfile::fileName));
    const QString error = linefile::replace(path, waitingfile::formatLines(entries));
    if (!error.isEmpty())
        status.tell(Words::say(QT_TRANSLATE_NOOP("Words", "Cannot write %1: %2"),
                               {Words::plain(path), Words::plain(error)}));
}
