#pragma once
// The messages of the user: numbering and sending them, the queue of those waiting for
// their ack (kept in pending.lst across restarts), receiving, the repeat test, and showing
// and archiving every message the user sees.
#include "base/clock.h"
#include "base/data_folder.h"
#include "base/words.h"
#include "messaging/conversation_entry.h"
#include "messaging/group_server.h"
#include "messaging/link_kind.h"
#include "messaging/outbox.h"
#include "messaging/outgoing_message.h"
#include "messaging/received_message.h"
#include "messaging/shown_messages.h"

#include <QObject>
#include <optional>

class ArchiveWriter;
class ConversationPaths;
class LinkSlots;
class SettingsStore;
class StatusBoard;

// What the desk asks about the user's groups and ignored stations as a message arrives or
// leaves (the station's nets answer).
class MessageRouting {
public:
    virtual ~MessageRouting() = default;
    // Messages from `sender` are acked but neither shown, archived nor announced.
    virtual bool isIgnored(const QString& sender) const = 0;
    // One more message of an ignored station was dropped (a repeat is not counted).
    virtual void countIgnored() = 0;
    // `call` is a tactical call the user listens to: sent once, unnumbered, never resent.
    virtual bool isTacticalCall(const QString& call) const = 0;
    // A message to the user that belongs to a net of the group server.
    virtual GroupTraffic groupTrafficOf(const QString& sender, const QString& text) const = 0;
};

class MessageDesk : public QObject {
    Q_OBJECT
public:
    MessageDesk(SettingsStore& settings, LinkSlots& links, StatusBoard& status,
                ArchiveWriter& archive, const DataFolder& folder, const Clock& clock,
                QObject* parent = nullptr);

    // The text of a new message with the next sequence number (returned in `seqNum`),
    // which is advanced and saved at once.
    QString constructMessage(const QString& toCall, const QString& message, qint16& seqNum);
    // Sends one message (queued, it leaves at once when the link is up) and returns the
    // id of its delivery, 0 when it is not tracked. Refused, with the reason on the
    // status line, while the call sign is NOCALL, with no transport chosen, or when the
    // server would drop it (an unverified log-on).
    quint64 sendMessage(const QString& toCall, const QString& message);
    // What the user typed for `toCall` (a station, a service or a tactical call, as
    // Outgoing decided): cut into pieces of at most 67 bytes, each sent, queued and shown
    // before the next is cut. Returns why nothing was sent (also on the status line),
    // empty when it was sent.
    QString sendComposed(const QString& toCall, const QString& typed) {
        return sendComposedWords(toCall, typed).english();
    }
    Words sendComposedWords(const QString& toCall, const QString& typed);
    // Why a message could not be sent now, empty when nothing stands in the way.
    Words sendRefusal() const;
    // Stops retrying a waiting message; it becomes Cancelled. False when no message with
    // this id waits.
    bool cancelOutgoing(quint64 id);
    // Sends the text of a message that was not delivered (or cancelled) again, as a new
    // message with a new number. False when the id is unknown.
    bool sendAgain(quint64 id);

    // The nets and ignored stations messages are routed by; none until it is set.
    void setRouting(MessageRouting* routing) { router = routing; }
    // The digipeater path of each conversation on the radio; UNPROTO for all until set.
    void setPaths(const ConversationPaths* conversationPaths) { paths = conversationPaths; }
    // A message overheard for a tactical call the user listens to: shown in the call's
    // group conversation under its sender, never acked.
    void groupMessageReceived(const ReceivedMessage& message, const QString& group);
    // Shows and archives a message the user sent to `toCall` (id of its delivery), in the
    // conversation of `group` when it belongs to one.
    void showSent(const QString& toCall, const QString& text, quint64 outgoingId,
                  const QString& group);

    // Shows and archives a message; a repeat of one received before is dropped.
    void displayMessage(const QString& sender, const QString& text, const QString& addressee);
    // A message received for the user. The same message arriving by a second link is
    // shown once (each link has acked it already).
    void messageReceived(const ReceivedMessage& message);
    void ackReceived(const QString& station, const QString& ackText);

    Outbox& outbox() { return pending; }
    const Outbox& outbox() const { return pending; }
    int pendingCount() const { return pending.pendingMessages().pendingCount(); }

    // Resumes the messages pending.lst holds.
    void loadWaitingMessages();
    // A minute passed: counts towards announcing the next message received.
    void quietTick();
    // Minutes since a message was last shown (at most announceAfterQuietTicks).
    qint16 quietTickCount() const { return quietTicks; }
    // Messages from other stations are announced when nothing was shown for this long.
    static constexpr qint16 announceAfterQuietTicks = 8;

Q_SIGNALS:
    // A message joins the conversation, with its addressee and time.
    void conversationMessage(const ConversationEntry& entry);
    // A message after a quiet spell: sound, popup and tray tip.
    void messageAnnounced(const QString& sender, const QString& text);
    // How many messages wait for their ack.
    void pendingCountChanged(int count);
    // A directed query ("?APRSP" and the like, without a number): answered, never shown.
    void queryReceived(const ReceivedMessage& query);
    // A message of the user's was queued or its delivery changed (tries, ack, given up,
    // cancelled). Emitted once as Waiting when queued, before its conversationMessage.
    void outgoingChanged(const OutgoingMessage& message);

private:
    // The links of COMMS_TYPE through which the program numbers and sends messages.
    LinkRoute numberedLinks() const;
    // The links a copy goes by: with two links as SEND_PATH says, among those up.
    LinkRoute routeFor(const PendingMessage& message);
    LinkRoute transmitPending(const PendingMessage& message);
    // The conversation's own digipeater path for a copy on the link of `kind`, or nothing
    // for the link's own.
    std::optional<QString> radioPathFor(LinkKind kind, const QString& toCall) const;
    bool retryLinkDown() const;
    bool refuseSending();
    // Refuses an addressee that would be cut or break the message line; says why.
    bool refuseAddressee(const QString& toCall);
    void showMessage(const QString& sender, const QString& text, const QString& addressee,
                     const QString& messageId, quint64 outgoingId, LinkKind via = LinkKind::None,
                     const QString& group = {}, bool notice = false, const QDateTime& time = {});
    // Drops a message of an ignored station (counting it once); true when it was one.
    bool droppedAsIgnored(const QString& sender, const QString& text, const QString& messageId);
    // A message to a tactical call: one copy, without a number, never resent, on every
    // link that takes it.
    quint64 sendOnce(const QString& toCall, const QString& message);
    void saveWaitingMessages();

    SettingsStore& settingsStore;
    LinkSlots& links;
    StatusBoard& status;
    ArchiveWriter& archive;
    const DataFolder& folder;
    const Clock& clock;
    Outbox pending;
    bool waitingLoaded = false; // pending.lst is written only once it has been read
    ShownMessages shownMessages;
    qint16 quietTicks = 0;
    MessageRouting* router = nullptr;
    const ConversationPaths* paths = nullptr;
};
