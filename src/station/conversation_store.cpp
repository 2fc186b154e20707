#include "station/conversation_store.h"

#include "messaging/archive_tail.h"

#include <algorithm>
#include <limits>

namespace {
// The shared call signs are swept when there are this many: beyond what the lines and
// conversations in memory can hold, so that a sweep is rare.
constexpr qsizetype sweepCallsignsAt =
    2 * (3 * qsizetype(ConversationStore::maxLines) + ConversationStore::maxConversations);
} // namespace

ConversationStore::ConversationStore(QObject* parent) : QObject(parent) {}

QString ConversationStore::peerOf(const ConversationEntry& entry) {
    if (!entry.group.isEmpty())
        return entry.group;
    return entry.own ? entry.addressee : entry.sender;
}

QString ConversationStore::intern(const QString& callsign) {
    const auto found = callsigns.constFind(callsign);
    if (found != callsigns.constEnd())
        return *found;
    if (callsigns.size() >= sweepCallsignsAt) {
        // Call signs no line or conversation uses any more are held by the set alone.
        for (auto it = callsigns.begin(); it != callsigns.end();)
            it = it->isDetached() ? callsigns.erase(it) : std::next(it);
    }
    callsigns.insert(callsign);
    return callsign;
}

void ConversationStore::add(const ConversationEntry& entry, bool seen, qint64 at) {
    StoredLine stored{entry, at};
    ConversationEntry& line = stored.entry;
    line.sender = intern(entry.sender);
    line.addressee = intern(entry.addressee);
    line.group = entry.group.isEmpty() ? QString() : intern(entry.group);
    const QString peer = peerOf(line);
    const qint64 row = endRow();
    lines.push_back(std::move(stored));

    Conversation& conversation = conversations[peer];
    if (conversation.lastRow >= 0)
        recency.erase(conversation.lastRow);
    recency.emplace(row, peer);
    conversation.rows.push_back(row);
    conversation.last = entry.time;
    conversation.lastRow = row;
    if (entry.outgoingId != 0)
        rowOfDelivery.insert(entry.outgoingId, row);
    Q_EMIT lineAdded(row, peer);
    // `conversation` may move from here on: the signal's receivers can change the store.
    // The count stops at the largest int: no flood makes it wrap.
    if (!entry.own && !seen && unreadSum < std::numeric_limits<int>::max()) {
        const auto found = conversations.find(peer);
        if (found != conversations.end())
            setUnread(*found, peer, found->unread + 1);
    } else {
        Q_EMIT conversationChanged(peer);
    }
    while (int(lines.size()) > maxLines)
        dropOldestLine();
    while (int(conversations.size()) > maxConversations)
        dropLeastRecentConversation();
}

void ConversationStore::dropOldestLine() {
    const qint64 row = first;
    const QString peer = peerOf(lines.front().entry);
    Q_EMIT lineDropping(row, peer);
    const auto conversation = conversations.find(peer);
    if (conversation != conversations.end() && !conversation->rows.isEmpty() &&
        conversation->rows.front() == row)
        conversation->rows.removeFirst();
    if (const quint64 id = lines.front().entry.outgoingId; id != 0) {
        const auto shown = rowOfDelivery.constFind(id);
        if (shown != rowOfDelivery.constEnd() && *shown == row) {
            rowOfDelivery.erase(shown);
            deliveries.remove(id);
        }
    }
    lines.pop_front();
    ++first;
}

void ConversationStore::dropLeastRecentConversation() {
    const auto oldest = recency.begin();
    const QString peer = oldest->second;
    recency.erase(oldest);
    const auto conversation = conversations.find(peer);
    if (conversation == conversations.end())
        return;
    // Its unread lines stay in the total until they are marked read.
    unreadLeft += conversation->unread;
    conversations.erase(conversation);
    Q_EMIT conversationDropped(peer);
}

void ConversationStore::updateDelivery(const OutgoingMessage& message) {
    deliveries.insert(message.id, Delivery{message.state, message.seqNum, message.tries,
                                           message.when, message.copiesVia});
    const auto row = rowOfDelivery.constFind(message.id);
    if (row != rowOfDelivery.constEnd())
        Q_EMIT deliveryChanged(*row);
}

std::optional<OutgoingMessage> ConversationStore::delivery(qint64 row) const {
    if (!holds(row))
        return std::nullopt;
    const ConversationEntry& entry = line(row);
    const auto found =
        entry.outgoingId ? deliveries.constFind(entry.outgoingId) : deliveries.constEnd();
    if (found == deliveries.constEnd())
        return std::nullopt;
    OutgoingMessage message;
    message.id = entry.outgoingId;
    message.toCall = entry.addressee;
    message.text = entry.text;
    message.seqNum = found->seqNum;
    message.tries = found->tries;
    message.state = found->state;
    message.when = found->when;
    message.copiesVia = found->copiesVia;
    return message;
}

QStringList ConversationStore::peers() const {
    QStringList result;
    result.reserve(qsizetype(recency.size()));
    for (auto it = recency.rbegin(); it != recency.rend(); ++it)
        result.append(it->second);
    return result;
}

const ConversationStore::Conversation* ConversationStore::conversation(const QString& peer) const {
    const auto found = conversations.constFind(peer);
    return found == conversations.constEnd() ? nullptr : &*found;
}

void ConversationStore::setUnread(Conversation& conversation, const QString& peer, int unread) {
    const int before = unreadSum;
    unreadSum += unread - conversation.unread;
    conversation.unread = unread;
    Q_EMIT conversationChanged(peer);
    if (unreadSum != before)
        Q_EMIT unreadTotalChanged(unreadSum);
}

void ConversationStore::markRead(const QString& peer) {
    const auto found = conversations.find(peer);
    if (found != conversations.end() && found->unread != 0)
        setUnread(*found, peer, 0);
}

void ConversationStore::markAllRead() {
    for (auto it = conversations.begin(); it != conversations.end(); ++it)
        if (it->unread != 0)
            setUnread(*it, it.key(), 0);
    if (unreadLeft != 0) {
        unreadSum -= unreadLeft;
        unreadLeft = 0;
        Q_EMIT unreadTotalChanged(unreadSum);
    }
}

ConversationStore::Page ConversationStore::earlier(const QString& peer, qint64 before,
                                                   int count) const {
    Page page;
    if (!archive.path || !archive.entry || before == 0)
        return page;
    std::vector<ConversationEntry> entries;
    const auto ofPeer = [&](const ArchiveRecord& record) {
        ConversationEntry entry = archive.entry(record);
        if (!peer.isEmpty() && peerOf(entry) != peer)
            return false;
        entries.push_back(std::move(entry));
        return true;
    };
    const archivetail::Page read = archivetail::readRecordsBefore(
        archive.path(), before, std::clamp(count, 1, maxPageLines), ofPeer);
    page.next = read.next;
    page.error = read.error;
    // The records come newest first to `ofPeer`, and oldest first in `read`.
    page.lines.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        page.lines.push_back({std::move(entries[entries.size() - 1 - i]), read.records[i].at});
    return page;
}
