#include "messaging/pending_queue.h"

#include "messaging/aprs_text.h"

bool PendingQueue::queuePendingMessage(const QString& toCall, const QString& message,
                                       const QString& ackKey, qint16 seqNum) {
    for (PendingMessage& slot : pendingMessages) {
        if (slot.inUse)
            continue;
        slot = PendingMessage{toCall, message, ackKey, true, 0, seqNum};
        return true;
    }
    return false;
}

int PendingQueue::ackReceived(const QString& station, const QString& ackText) {
    // Every key contains the empty text and every AGW or APRS-IS key contains "ack": such
    // an ack would release all that waits for the station, delivered or not.
    if (ackText.isEmpty() || ackText == QLatin1String("ack"))
        return 0;
    int released = 0;
    for (PendingMessage& slot : pendingMessages) {
        if (slot.inUse && slot.toCall == station && slot.ackKey.contains(ackText)) {
            slot.inUse = false;
            ++released;
        }
    }
    return released;
}

qint16 PendingQueue::updatePendingCount() {
    int inUse = 0;
    for (const PendingMessage& slot : pendingMessages)
        inUse += slot.inUse ? 1 : 0;
    count = qint16(inUse);
    return count;
}

int PendingQueue::head() const {
    for (int i = 0; i < slotCount; ++i) {
        if (pendingMessages[size_t(i)].inUse)
            return i;
    }
    return -1;
}

QString PendingQueue::pendingCountText(int count) {
    return padr0(QString::number(count), 3) + QStringLiteral(" Pending Outbound Messages");
}
