#pragma once
// The fixed table of sent messages that wait for their ack. Slots are taken from 0
// upwards, freed by an ack or when given up, and reused; the table never grows.
#include <QString>
#include <array>

struct PendingMessage {
    QString toCall;  // the addressee, as the message was sent to it
    QString message; // the text as sent
    QString ackKey;  // the text an incoming ack must be found in ("ack" + number)
    bool inUse = false;
    qint16 retryCount = 0; // retry ticks spent on it as the head of the queue
    qint16 seqNum = 0;     // the number it was sent with; -1 when the transport numbers it
};

class PendingQueue {
public:
    static constexpr int slotCount = 501;

    // Keeps a sent message in the first free slot. Returns false when every slot is in
    // use: the message then goes untracked.
    bool queuePendingMessage(const QString& toCall, const QString& message, const QString& ackKey,
                             qint16 seqNum);
    // Frees every waiting message for `station` (exact call sign, SSID and case) whose
    // key contains `ackText`. An empty or bare "ack" text frees nothing: it names no
    // message. Returns how many were freed.
    int ackReceived(const QString& station, const QString& ackText);
    // Counts the slots in use and keeps the count.
    qint16 updatePendingCount();
    qint16 pendingCount() const { return count; }

    // The waiting message with the lowest slot number, or -1 when none waits.
    int head() const;
    PendingMessage& slot(int index) { return pendingMessages.at(size_t(index)); }
    const PendingMessage& slot(int index) const { return pendingMessages.at(size_t(index)); }

    // The counter label's text: the count as three digits and " Pending Outbound Messages".
    static QString pendingCountText(int count);

private:
    std::array<PendingMessage, slotCount> pendingMessages;
    qint16 count = 0;
};
