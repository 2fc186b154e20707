#pragma once
// The lines shown lately (and the history read back at start), cut into conversations:
// one per other station, keyed by its call sign as heard. Each conversation counts its
// unread lines and knows the time of its last line; each line the user sent carries its
// delivery (waiting, delivered, not delivered, cancelled).
//
// Memory stays bounded whatever arrives: the store holds the newest `maxLines` lines (so a
// conversation holds at most that many) and the `maxConversations` most recent
// conversations. An older line leaves memory (`lineDropping` first, so that a pane showing
// it can keep its copy) but stays in message.arc, from which `earlier` reads a page of a
// conversation's older lines on demand. A conversation that leaves the list takes its
// lines' unread count into `unreadElsewhere`, so that the total stays right until the
// lines are marked read.
//
// Rows number the lines in the order they were added, from 0, and never change: the
// lines in memory are the rows from `firstRow()` up to `endRow()`.
#include "messaging/archive_reader.h"
#include "messaging/conversation_entry.h"
#include "messaging/outgoing_message.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class ConversationStore : public QObject {
    Q_OBJECT
public:
    // Lines held in memory at most, over all conversations.
    static constexpr int maxLines = 5000;
    // Conversations listed at most, with their unread counts and last times.
    static constexpr int maxConversations = 5000;
    // Lines one page of `earlier` holds at most.
    static constexpr int maxPageLines = 500;

    struct Conversation {
        QList<qint64> rows; // its rows in memory, in order
        int unread = 0;
        QDateTime last;
        qint64 lastRow = -1; // the row of its newest line
    };
    // A line with where its record begins in message.arc (-1 when not known).
    struct StoredLine {
        ConversationEntry entry;
        qint64 at = -1;
    };
    // Where the older lines are: the archive's path, and the line a record of it shows
    // (the conversation it belongs to follows from the line, as for a line shown live).
    struct ArchiveSource {
        std::function<QString()> path;
        std::function<ConversationEntry(const ArchiveRecord&)> entry;
    };
    // A page of older lines from the archive.
    struct Page {
        std::vector<StoredLine> lines; // oldest first
        qint64 next = 0;               // pass as `before` for the page before; 0: no more
        QString error;                 // why the archive could not be read
    };

    explicit ConversationStore(QObject* parent = nullptr);

    // The conversation of a line: its group (a tactical call or a net) when it has one,
    // else the other station: the addressee of the user's own, the sender of another's.
    static QString peerOf(const ConversationEntry& entry);

    // Adds a line at the end, its record beginning at `at` in the archive. A received
    // line counts as unread unless `seen`.
    void add(const ConversationEntry& entry, bool seen, qint64 at = -1);
    // A delivery changed: the line that carries it (now or when it comes) shows it.
    void updateDelivery(const OutgoingMessage& message);

    // The lines in memory.
    int size() const { return int(lines.size()); }
    qint64 firstRow() const { return first; }
    qint64 endRow() const { return first + qint64(lines.size()); }
    bool holds(qint64 row) const { return row >= first && row < endRow(); }
    // A line in memory (`holds(row)`).
    const ConversationEntry& line(qint64 row) const { return stored(row).entry; }
    const StoredLine& stored(qint64 row) const { return lines[std::size_t(row - first)]; }
    // The delivery of a line of the user's; nothing for received and restored lines.
    std::optional<OutgoingMessage> delivery(qint64 row) const;

    // The conversations' call signs, most recent first.
    QStringList peers() const;
    const Conversation* conversation(const QString& peer) const;
    int conversationCount() const { return int(conversations.size()); }
    // Unread lines of every conversation, listed or not.
    int unreadTotal() const { return unreadSum; }
    // Unread lines of conversations no longer listed.
    int unreadElsewhere() const { return unreadLeft; }
    void markRead(const QString& peer);
    void markAllRead();

    void setArchive(ArchiveSource source) { archive = std::move(source); }
    // Up to `count` lines of the conversation with `peer` (every conversation when empty)
    // whose records begin before `before` in the archive (its end when negative), read
    // backwards from there. A page may hold fewer lines than asked, or none, while `next`
    // is not 0: the archive is read a bounded stretch at a time.
    Page earlier(const QString& peer, qint64 before, int count) const;

Q_SIGNALS:
    // A line was added at `row`, to the conversation with `peer`.
    void lineAdded(qint64 row, const QString& peer);
    // The line at `row`, of the conversation with `peer`, is about to leave memory (it is
    // still there while the signal runs).
    void lineDropping(qint64 row, const QString& peer);
    // The delivery shown on the line at `row` changed.
    void deliveryChanged(qint64 row);
    // A conversation's unread count or last time changed, or it was opened.
    void conversationChanged(const QString& peer);
    // A conversation left the list (its lines stay in the archive).
    void conversationDropped(const QString& peer);
    void unreadTotalChanged(int total);

private:
    QString intern(const QString& callsign);
    void setUnread(Conversation& conversation, const QString& peer, int unread);
    void dropOldestLine();
    void dropLeastRecentConversation();

    std::deque<StoredLine> lines;
    qint64 first = 0; // the row of lines.front()
    QHash<QString, Conversation> conversations;
    std::map<qint64, QString> recency; // each conversation by the row of its newest line
    QSet<QString> callsigns;           // one shared copy of each call sign in memory
    // What a line shows of its delivery; the text and addressee are the line's own.
    struct Delivery {
        OutgoingMessage::State state;
        qint16 seqNum;
        int tries;
        QDateTime when;
        QList<LinkRoute> copiesVia;
    };
    QHash<quint64, Delivery> deliveries;  // by OutgoingMessage::id
    QHash<quint64, qint64> rowOfDelivery; // the line that shows it
    int unreadSum = 0;
    int unreadLeft = 0;
    ArchiveSource archive;
};
