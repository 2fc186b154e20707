#pragma once
// Sent messages waiting for their ack. Each keeps its own schedule: it is sent again until
// its ack arrives or its tries run out, and no copy leaves less than 31 seconds after the
// previous copy of the same message (APRS-IS servers drop a line identical to one they
// saw in the last 30 seconds). Transmissions of the whole queue are paced, so that
// messages that waited for a link leave one after another once it is up. Every change of
// a message's delivery is told as an OutgoingMessage.
#include "base/clock.h"
#include "messaging/outgoing_message.h"
#include "messaging/pending_queue.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

class Outbox : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 leastGapMs = 31000; // between two copies of one message
    static constexpr qint16 extraGapSecs = 9;   // a random 0 to 9 s more, against lockstep
    static constexpr int maxResends = 6;        // copies after the first; then given up
    static constexpr qint64 linkDownPollMs = 5000;
    // Messages not delivered or cancelled that are remembered for sending again.
    static constexpr qsizetype finishedKept = 1000;

    // `transmit` hands the text of one copy to the transport and says by which links it
    // left (empty when no link took it); a copy that was not taken still counts as a try. It is
    // called only when `linkDown` says the link is up (a message never spends its tries on a link
    // that is down).
    using Transmit = std::function<LinkRoute(const PendingMessage& message)>;
    using LinkDown = std::function<bool()>;
    Outbox(Transmit transmit, LinkDown linkDown, const Clock& clock, QObject* parent = nullptr);

    // The least time between two transmissions of the queue (0: no pacing).
    void setPacingMs(qint64 ms) { pacingMs = ms; }

    // Keeps a message; with no copy sent yet (`tries` 0) it is due at once and leaves
    // now when the link and the pacing allow, else as soon as they do. A message resumed
    // with copies already sent is next due after the least gap. Returns its id, or 0
    // when the table is full (the message then goes untracked: "tableFull").
    quint64 queuePendingMessage(const QString& toCall, const QString& message,
                                const QString& ackKey, qint16 seqNum, int tries = 0);
    void ackReceived(const QString& station, const QString& ackText);
    // A message from `station`: its reply implies our messages to it arrived; every one
    // already sent at least once ends Delivered.
    void replyReceived(const QString& station);
    // The waiting messages to `station` are due at once (a copy each, as the pacing
    // allows): it asked for them ("?APRSM"). Returns how many.
    int resendTo(const QString& station);
    // A reject ("rej" and a number) from `station`: the message it names, matched like its
    // ack, is retried no more and ends Rejected (told through gaveUp, like one given up).
    void rejectReceived(const QString& station, const QString& rejectText);
    // A message that went out once and is never acked (to a tactical call): told as Sent
    // under an id of its own, never queued, with the links it left by. Returns its id.
    quint64 recordSentOnce(const QString& toCall, const QString& message, const LinkRoute& via);
    // Stops the retries of a waiting message, which becomes Cancelled. False when no
    // message with this id waits.
    bool cancel(quint64 id);
    // Sends what is due now (the link came up, or the timer fired).
    void serveDue();
    void updatePendingCount();
    // A message that ended not delivered or cancelled, recently enough to be remembered.
    std::optional<OutgoingMessage> finished(quint64 id) const;

    const PendingQueue& pendingMessages() const { return table; }
    const QTimer& retryTimer() const { return Timer2_Retry; }

    // The delivery as the faces see it.
    OutgoingMessage outgoing(const PendingMessage& message, OutgoingMessage::State state) const;

Q_SIGNALS:
    void pendingCountChanged(int count);
    // Every slot is in use; the message just sent goes untracked.
    void tableFull();
    // A message got no ack after all its sendings and is no longer retried (NotDelivered),
    // or its addressee rejected it (Rejected).
    void gaveUp(const OutgoingMessage& message);
    // A message was queued, sent, delivered, given up or cancelled.
    void outgoingChanged(const OutgoingMessage& message);
    // The set of waiting messages or their tries changed (what a restart must resume).
    void waitingChanged();

private:
    int nextDue(qint64 now) const;
    bool sendCopy(PendingMessage& message, qint64 now);
    void giveUp(PendingMessage& message);
    void finish(const PendingMessage& message, OutgoingMessage::State state);
    void armTimer(qint64 now, bool linkIsDown);

    PendingQueue table;
    QTimer Timer2_Retry;
    Transmit transmit;
    LinkDown linkDown;
    const Clock& clock;
    qint64 pacingMs = 0;
    std::optional<qint64> lastTransmitMs;
    quint64 lastId = 0;
    QHash<quint64, OutgoingMessage> finishedMessages;
    std::deque<quint64> finishedOrder;
};
