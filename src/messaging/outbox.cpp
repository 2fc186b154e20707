#include "messaging/outbox.h"

#include "messaging/aprs_text.h"

Outbox::Outbox(Resend resendPayload, LinkDown isLinkDown, QObject* parent)
    : QObject(parent), resend(std::move(resendPayload)), linkDown(std::move(isLinkDown)) {
    Timer2_Retry.setInterval(firstRetryInterval);
    connect(&Timer2_Retry, &QTimer::timeout, this, &Outbox::Timer2_Retry_Timer);
    Timer2_Retry.start();
}

void Outbox::queuePendingMessage(const QString& toCall, const QString& message,
                                 const QString& ackKey, qint16 seqNum) {
    if (!table.queuePendingMessage(toCall, message, ackKey, seqNum))
        Q_EMIT tableFull();
    updatePendingCount();
}

void Outbox::ackReceived(const QString& station, const QString& ackText) {
    table.ackReceived(station, ackText);
    updatePendingCount();
}

void Outbox::updatePendingCount() {
    Q_EMIT pendingCountChanged(PendingQueue::pendingCountText(table.updatePendingCount()));
}

QString Outbox::giveUpNotice(const QString& toCall, const QString& message) {
    return QStringLiteral("No Ack Received:\n\r") + toCall + QStringLiteral("> ") + message;
}

void Outbox::Timer2_Retry_Timer() {
    if (table.pendingCount() == 0)
        return;
    const int head = table.head();
    if (head < 0)
        return;
    Timer2_Retry.setInterval(RandomNumber(longestPause, shortestPause) * 1000);

    // A message is never given up for a link that is down: it waits, untouched, and its
    // tries go out once the link is back.
    if (linkDown && linkDown())
        return;

    PendingMessage& message = table.slot(head);
    message.retryCount = qint16(message.retryCount + 1);
    if (message.retryCount <= maxResends) {
        if (resend)
            resend(constructMessageRetry(message.toCall, message.message, message.seqNum));
        return;
    }
    // Freed before anyone hears of it, counted after.
    message.inUse = false;
    Q_EMIT gaveUp(giveUpNotice(message.toCall, message.message));
    updatePendingCount();
}
