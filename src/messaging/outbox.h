#pragma once
// Sent messages waiting for their ack, and the retry timer that sends the first of them
// again until its ack arrives or its tries run out.
#include "messaging/pending_queue.h"

#include <QObject>
#include <QTimer>
#include <functional>

class Outbox : public QObject {
    Q_OBJECT
public:
    static constexpr int firstRetryInterval = 20000; // ms, from start-up
    static constexpr qint16 shortestPause = 20;      // s, after a tick that served a message
    static constexpr qint16 longestPause = 35;       // s
    static constexpr qint16 maxResends = 6;          // then the message is given up

    // `resend` hands the text of a retry to the transport; it may fail quietly.
    using Resend = std::function<void(const QString& payload)>;
    // `linkDown` tells whether the transport that would carry a retry is down: the head
    // of the queue then waits for it without spending one of its tries.
    using LinkDown = std::function<bool()>;
    explicit Outbox(Resend resend, LinkDown linkDown = {}, QObject* parent = nullptr);

    void queuePendingMessage(const QString& toCall, const QString& message, const QString& ackKey,
                             qint16 seqNum);
    void ackReceived(const QString& station, const QString& ackText);
    void updatePendingCount();
    // One tick of the retry timer: serves the head of the queue.
    void Timer2_Retry_Timer();

    const PendingQueue& pendingMessages() const { return table; }
    QString pendingCountText() const {
        return PendingQueue::pendingCountText(table.pendingCount());
    }
    const QTimer& retryTimer() const { return Timer2_Retry; }

    // The notice of a message given up: "No Ack Received:", LF CR, addressee, "> ", text.
    static QString giveUpNotice(const QString& toCall, const QString& message);

Q_SIGNALS:
    void pendingCountChanged(const QString& labelText);
    // Every slot is in use; the message just sent goes untracked.
    void tableFull();
    // A message got no ack after all its sendings and is no longer retried.
    void gaveUp(const QString& notice);

private:
    PendingQueue table;
    QTimer Timer2_Retry;
    Resend resend;
    LinkDown linkDown;
};
