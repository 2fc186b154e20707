#include "messaging/outbox.h"

#include "messaging/aprs_text.h"

Outbox::Outbox(Transmit transmitCopy, LinkDown isLinkDown, const Clock& clockSource,
               QObject* parent)
    : QObject(parent), transmit(std::move(transmitCopy)), linkDown(std::move(isLinkDown)),
      clock(clockSource) {
    Timer2_Retry.setSingleShot(true);
    connect(&Timer2_Retry, &QTimer::timeout, this, &Outbox::serveDue);
}

OutgoingMessage Outbox::outgoing(const PendingMessage& message,
                                 OutgoingMessage::State state) const {
    return OutgoingMessage{message.id,    message.toCall, message.message, message.seqNum,
                           message.tries, state,          clock.now(),     message.copiesVia};
}

quint64 Outbox::queuePendingMessage(const QString& toCall, const QString& message,
                                    const QString& ackKey, qint16 seqNum, int tries) {
    const int index = table.queuePendingMessage(toCall, message, ackKey, seqNum);
    if (index < 0) {
        Q_EMIT tableFull();
        updatePendingCount();
        return 0;
    }
    PendingMessage& queued = table.slot(index);
    queued.id = ++lastId;
    queued.tries = qBound(0, tries, maxResends + 1);
    queued.copiesVia.clear();
    const qint64 now = clock.monotonicMs();
    queued.lastSentMs = now;
    queued.dueMs = queued.tries == 0 ? now : now + leastGapMs;
    updatePendingCount();
    Q_EMIT outgoingChanged(outgoing(queued, OutgoingMessage::State::Waiting));
    Q_EMIT waitingChanged();
    serveDue();
    return queued.id;
}

void Outbox::ackReceived(const QString& station, const QString& ackText) {
    QList<OutgoingMessage> delivered;
    table.ackReceived(station, ackText, [&](const PendingMessage& message) {
        delivered.append(outgoing(message, OutgoingMessage::State::Delivered));
    });
    updatePendingCount();
    if (delivered.isEmpty())
        return;
    for (const OutgoingMessage& message : delivered)
        Q_EMIT outgoingChanged(message);
    Q_EMIT waitingChanged();
}

void Outbox::replyReceived(const QString& station) {
    QList<OutgoingMessage> delivered;
    for (int i = 0; i < PendingQueue::slotCount; ++i) {
        PendingMessage& message = table.slot(i);
        if (!message.inUse || message.tries < 1 || message.toCall != station)
            continue;
        message.inUse = false;
        delivered.append(outgoing(message, OutgoingMessage::State::Delivered));
    }
    if (delivered.isEmpty())
        return;
    updatePendingCount();
    for (const OutgoingMessage& message : delivered)
        Q_EMIT outgoingChanged(message);
    Q_EMIT waitingChanged();
}

int Outbox::resendTo(const QString& station) {
    const qint64 now = clock.monotonicMs();
    int due = 0;
    for (int i = 0; i < PendingQueue::slotCount; ++i) {
        PendingMessage& message = table.slot(i);
        if (message.inUse && message.toCall == station) {
            message.dueMs = qMin(message.dueMs, now);
            ++due;
        }
    }
    if (due > 0)
        serveDue();
    return due;
}

void Outbox::rejectReceived(const QString& station, const QString& rejectText) {
    if (!rejectText.startsWith(QLatin1String("rej")))
        return;
    QList<PendingMessage> rejected;
    table.ackReceived(station, QStringLiteral("ack") + rejectText.mid(3),
                      [&](const PendingMessage& message) { rejected.append(message); });
    if (rejected.isEmpty())
        return;
    updatePendingCount();
    for (const PendingMessage& message : rejected) {
        Q_EMIT gaveUp(outgoing(message, OutgoingMessage::State::Rejected));
        finish(message, OutgoingMessage::State::Rejected);
    }
    Q_EMIT waitingChanged();
}

bool Outbox::cancel(quint64 id) {
    const int index = id == 0 ? -1 : table.find(id);
    if (index < 0)
        return false;
    PendingMessage& message = table.slot(index);
    message.inUse = false;
    updatePendingCount();
    finish(message, OutgoingMessage::State::Cancelled);
    Q_EMIT waitingChanged();
    return true;
}

void Outbox::updatePendingCount() {
    Q_EMIT pendingCountChanged(table.updatePendingCount());
}

quint64 Outbox::recordSentOnce(const QString& toCall, const QString& message,
                               const LinkRoute& via) {
    OutgoingMessage sent;
    sent.id = ++lastId;
    sent.toCall = toCall;
    sent.text = message;
    sent.tries = 1;
    sent.state = OutgoingMessage::State::Sent;
    sent.when = clock.now();
    sent.copiesVia = {via};
    Q_EMIT outgoingChanged(sent);
    return sent.id;
}

std::optional<OutgoingMessage> Outbox::finished(quint64 id) const {
    const auto found = finishedMessages.constFind(id);
    if (found == finishedMessages.constEnd())
        return std::nullopt;
    return *found;
}

void Outbox::finish(const PendingMessage& message, OutgoingMessage::State state) {
    const OutgoingMessage ended = outgoing(message, state);
    if (qsizetype(finishedOrder.size()) >= finishedKept) {
        finishedMessages.remove(finishedOrder.front());
        finishedOrder.pop_front();
    }
    finishedMessages.insert(ended.id, ended);
    finishedOrder.push_back(ended.id);
    Q_EMIT outgoingChanged(ended);
}

int Outbox::nextDue(qint64 now) const {
    // The message due longest ago; among equals the oldest, so the pieces of one text
    // keep their order.
    int best = -1;
    for (int i = 0; i < PendingQueue::slotCount; ++i) {
        const PendingMessage& m = table.slot(i);
        if (!m.inUse || m.dueMs > now)
            continue;
        const PendingMessage* b = best < 0 ? nullptr : &table.slot(best);
        if (!b || m.dueMs < b->dueMs || (m.dueMs == b->dueMs && m.id < b->id))
            best = i;
    }
    return best;
}

void Outbox::serveDue() {
    const qint64 now = clock.monotonicMs();
    bool linkIsDown = false;
    for (int index = nextDue(now); index >= 0; index = nextDue(now)) {
        // A message is never sent or given up for a link that is down: it waits,
        // untouched, and its tries go out once the link is back.
        if (linkDown && linkDown()) {
            linkIsDown = true;
            break;
        }
        PendingMessage& message = table.slot(index);
        if (message.tries > maxResends) {
            giveUp(message);
            continue;
        }
        if (!sendCopy(message, now))
            break;
    }
    armTimer(now, linkIsDown);
}

bool Outbox::sendCopy(PendingMessage& message, qint64 now) {
    if (pacingMs > 0 && lastTransmitMs && now - *lastTransmitMs < pacingMs)
        return false;
    lastTransmitMs = now;
    message.tries += 1;
    message.lastSentMs = now;
    message.dueMs = now + leastGapMs + qint64(RandomNumber(extraGapSecs, 0)) * 1000;
    // The transport may act on the signals it sends (a status line) before returning: the
    // schedule is already set, so a nested serveDue finds nothing due. The slot may even
    // be freed and reused meanwhile (an ack): the route is kept only for the same message.
    PendingMessage sent = message;
    const LinkRoute via = transmit ? transmit(sent) : LinkRoute{};
    sent.copiesVia.append(via);
    if (message.inUse && message.id == sent.id)
        message.copiesVia.append(via);
    Q_EMIT outgoingChanged(outgoing(sent, OutgoingMessage::State::Waiting));
    Q_EMIT waitingChanged();
    return true;
}

void Outbox::giveUp(PendingMessage& message) {
    // Freed before anyone hears of it, counted after.
    message.inUse = false;
    const PendingMessage ended = message;
    Q_EMIT gaveUp(outgoing(ended, OutgoingMessage::State::NotDelivered));
    updatePendingCount();
    finish(ended, OutgoingMessage::State::NotDelivered);
    Q_EMIT waitingChanged();
}

void Outbox::armTimer(qint64 now, bool linkIsDown) {
    std::optional<qint64> wake;
    for (int i = 0; i < PendingQueue::slotCount; ++i) {
        const PendingMessage& m = table.slot(i);
        if (m.inUse && (!wake || m.dueMs < *wake))
            wake = m.dueMs;
    }
    if (!wake) {
        Timer2_Retry.stop();
        return;
    }
    if (*wake <= now) // due already: held back by the pacing or by the link
        wake = linkIsDown ? now + linkDownPollMs : lastTransmitMs.value_or(now) + pacingMs;
    Timer2_Retry.start(int(qBound(qint64(0), *wake - now, qint64(24 * 3600 * 1000))));
}
