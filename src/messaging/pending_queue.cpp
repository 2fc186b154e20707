#include "messaging/pending_queue.h"

#include "messaging/aprs_text.h"

int PendingQueue::queuePendingMessage(const QString& toCall, const QString& message,
                                      const QString& ackKey, qint16 seqNum) {
    for (int i = 0; i < slotCount; ++i) {
        PendingMessage& slot = pendingMessages[size_t(i)];
        if (slot.inUse)
            continue;
        slot = PendingMessage{};
        slot.toCall = toCall;
        slot.message = message;
        slot.ackKey = ackKey;
        slot.inUse = true;
        slot.seqNum = seqNum;
        return i;
    }
    return -1;
}

bool PendingQueue::acks(const PendingMessage& message, const QString& station,
                        const QString& ackText) {
    // Every key contains the empty text and every key of ours begins with "ack": such an
    // ack would release all that waits for the station, delivered or not.
    if (ackText.isEmpty() || ackText == QLatin1String("ack") || message.toCall != station)
        return false;
    if (message.seqNum >= 0)
        return message.ackKey == ackText;
    return message.ackKey.contains(ackText);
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

int PendingQueue::find(quint64 id) const {
    for (int i = 0; i < slotCount; ++i) {
        const PendingMessage& slot = pendingMessages[size_t(i)];
        if (slot.inUse && slot.id == id)
            return i;
    }
    return -1;
}
