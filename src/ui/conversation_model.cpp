/*
 * Shows one conversation, or every line when no peer is chosen, as a list over ConversationStore.
 * The rows are two stretches: held, the lines the model keeps itself (earlier pages read from the
 * archive, and store lines kept as the store lets them go), followed by the store's current lines
 * for the view. storeRow maps a row to a store row number, or -1 for a held line, and the store's
 * signals insert, keep and update rows through it. fetchEarlier puts older pages from the archive
 * in front; earlierFrom records where the next page starts, with -2 meaning that firstArchived
 * must work it out again.
 */
#include "ui/conversation_model.h"

#include "ui/time_style.h"

#include "base/bidi_isolation.h"
#include "station/conversation_store.h"
#include "station/text_lines.h"

#include <QLocale>
#include <QTimer>
#include <algorithm>

ConversationModel::ConversationModel(ConversationStore& store, QObject* parent)
    : QAbstractListModel(parent), store(store) {
    connect(&store, &ConversationStore::lineAdded, this, &ConversationModel::lineAdded);
    connect(&store, &ConversationStore::lineDropping, this, &ConversationModel::lineDropping);
    connect(&store, &ConversationStore::deliveryChanged, this, &ConversationModel::deliveryChanged);
    connect(&store, &ConversationStore::conversationDropped, this, [this](const QString& gone) {
        // Its lines in memory are no longer the conversation's: the archive has them.
        if (!showsAll() && gone == peer)
            showConversation(peer);
    });
}

void ConversationModel::showConversation(const QString& newPeer) {
    // Held lines and the page start belong to the old peer, so both are dropped inside the reset.
    beginResetModel();
    peer = newPeer;
    held.clear();
    earlierFrom = -2;
    endResetModel();
}

int ConversationModel::storeCount() const {
    // All lines means every store line from firstRow on.
    if (showsAll())
        return store.size();
    const ConversationStore::Conversation* conversation = store.conversation(peer);
    return conversation ? int(conversation->rows.size()) : 0;
}

int ConversationModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return int(held.size()) + storeCount();
}

qint64 ConversationModel::storeRow(int row) const {
    // With 5 held lines, row 7 maps to firstRow + 2 for All, or to the third row number of the
    // peer's conversation.
    const int inStore = row - int(held.size());
    if (inStore < 0)
        return -1;
    return showsAll() ? store.firstRow() + inStore
                      : store.conversation(peer)->rows[qsizetype(inStore)];
}

const ConversationEntry& ConversationModel::lineAt(int row) const {
    const qint64 inStore = storeRow(row);
    return inStore < 0 ? held[std::size_t(row)].entry : store.line(inStore);
}

void ConversationModel::lineAdded(qint64, const QString& linePeer) {
    if (!shows(linePeer))
        return;
    // The signal follows the store's insertion, so the new line is already counted and is the last
    // row; begin and end only tell the views.
    const int at = rowCount() - 1; // the store already holds it
    beginInsertRows({}, at, at);
    endInsertRows();
}

void ConversationModel::lineDropping(qint64 row, const QString& linePeer) {
    // Only the oldest store line of this view, the one just after the held lines, is kept; the
    // empty check keeps storeRow from reading a conversation that does not exist.
    if (!shows(linePeer) || storeCount() == 0 || storeRow(int(held.size())) != row)
        return;
    // The row stays where it is: the model keeps the line the store lets go.
    held.push_back(store.stored(row));
    // Past the cap the oldest held line goes from the top, and the page start is worked out again
    // because the first held line has changed.
    if (int(held.size()) > maxHeldLines) {
        beginRemoveRows({}, 0, 0);
        held.pop_front();
        earlierFrom = -2;
        endRemoveRows();
    }
}

void ConversationModel::deliveryChanged(qint64 row) {
    int at = 0;
    if (showsAll()) {
        // In All the position is the offset from the store's first row.
        at = int(row - store.firstRow());
    } else {
        const ConversationStore::Conversation* conversation = store.conversation(peer);
        if (!conversation)
            return;
        // lower_bound relies on the conversation's row numbers being in ascending order; a row it
        // does not hold changes nothing.
        const auto found =
            std::lower_bound(conversation->rows.begin(), conversation->rows.end(), row);
        if (found == conversation->rows.end() || *found != row)
            return;
        at = int(found - conversation->rows.begin());
    }
    // The held lines come first, so the store position is shifted by their count.
    const QModelIndex changed = index(int(held.size()) + at);
    Q_EMIT dataChanged(changed, changed);
}

qint64 ConversationModel::firstArchived() const {
    // The first line, held or stored, whose archive position is known (at ≥ 0) is where the next
    // earlier page ends.
    for (const ConversationStore::StoredLine& line : held)
        if (line.at >= 0)
            return line.at;
    const int count = storeCount();
    for (int n = 0; n < count; ++n)
        if (const qint64 at = store.stored(storeRow(int(held.size()) + n)).at; at >= 0)
            return at;
    // Lines whose place in the archive is not known: nothing is read before them.
    return count + int(held.size()) > 0 ? 0 : -1;
}

bool ConversationModel::canFetchEarlier() const {
    // Once the held lines reach the cap, no more earlier pages are read.
    if (int(held.size()) >= maxHeldLines)
        return false;
    // An earlierFrom of 0 means the start of the archive has been reached.
    return (earlierFrom == -2 ? firstArchived() : earlierFrom) != 0;
}

void ConversationModel::fetchEarlier() {
    // Cleared on entry, so a queued call can queue the next one.
    fetchQueued = false;
    if (!canFetchEarlier())
        return;
    const qint64 before = earlierFrom == -2 ? firstArchived() : earlierFrom;
    ConversationStore::Page page = store.earlier(peer, before, earlierPageLines);
    earlierFrom = page.next;
    // A read error stops fetching by marking the start of the archive as reached.
    if (!page.error.isEmpty())
        earlierFrom = 0;
    const int count = int(page.lines.size());
    if (count > 0) {
        beginInsertRows({}, 0, count - 1);
        held.insert(held.begin(), std::make_move_iterator(page.lines.begin()),
                    std::make_move_iterator(page.lines.end()));
        endInsertRows();
    } else if (earlierFrom != 0 && !fetchQueued) {
        // Nothing of this conversation in that stretch of the archive: the next one is
        // read at the next turn of the event loop, not now.
        fetchQueued = true;
        // With the model as context, the queued call is dropped if the model is deleted first.
        QTimer::singleShot(0, this, &ConversationModel::fetchEarlier);
        return;
    }
    // Emitted with 0 too, when fetching ended with no lines; never while a call is still queued.
    Q_EMIT earlierFetched(count);
}

QVariant ConversationModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // -1 marks a held line, which has no delivery state in the store.
    const qint64 row = storeRow(index.row());
    const ConversationEntry& line = lineAt(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        const QString shown = isolatedBidi(line.text);
        if (line.notice) // the server's word about the group, not chat
            return QStringLiteral("-- %1 (%2) --").arg(shown, line.sender);
        //: one's own line in a conversation: sender, addressee, text
        QString text = line.own ? tr("%1 to %2: %3").arg(line.sender, line.addressee, shown)
                                //: a received line in a conversation: sender, text
                                : tr("%1: %2").arg(line.sender, shown);
        // The delivery mark comes from this same method's DeliveryTextRole.
        const QString mark = data(index, DeliveryTextRole).toString();
        return mark.isEmpty() ? text : text + QStringLiteral("  [") + mark + QLatin1Char(']');
    }
    case Qt::ToolTipRole:
        //: a line's tool tip: its date and time, sender and addressee
        return tr("%1, from %2 to %3")
            .arg(QLocale().toString(line.time.toLocalTime(), QLocale::LongFormat), line.sender,
                 line.addressee);
    case SenderRole:
        return line.sender;
    case AddresseeRole:
        return line.addressee;
    case TextRole:
        return isolatedBidi(line.text);
    case TimeRole:
        return line.time;
    case OwnRole:
        return line.own;
    case PeerRole:
        return ConversationStore::peerOf(line);
    case OutgoingIdRole:
        return line.outgoingId;
    case GroupRole:
        return line.group;
    case NoticeRole:
        return line.notice;
    case DeliveryStateRole:
        // Held lines and lines with no delivery give an empty value.
        if (const auto delivery = row < 0 ? std::nullopt : store.delivery(row))
            return int(delivery->state);
        return {};
    case DeliveryTextRole: {
        // linksShown may be empty, so it is checked before it is called.
        const bool withLinks = linksShown && linksShown();
        if (const auto delivery = row < 0 ? std::nullopt : store.delivery(row)) {
            const QString copies = withLinks ? copiesTag(delivery->copiesVia) : QString();
            return copies.isEmpty()
                       ? textlines::deliveryMark(*delivery).translated()
                       : tr("%1, by %2", "a delivery mark and the links the copies went by")
                             .arg(textlines::deliveryMark(*delivery).translated(), copies);
        }
        // A line with no delivery shows only the link it came by, and only when links are shown.
        return withLinks ? linkTag(line.via) : QString();
    }
    case TimeTextRole: {
        // Today's lines show their time; older ones their date too.
        const QDateTime local = line.time.toLocalTime();
        if (local.date() == QDate::currentDate())
            return timestyle::shortTime(local.time());
        // Older lines show the locale's short date, a space and the time.
        return QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               timestyle::shortTime(local.time());
    }
    default:
        return {};
    }
}
