#include "ui/conversation_model.h"

#include "base/bidi_isolation.h"
#include "station/conversation_store.h"
#include "station/text_lines.h"

#include <QLocale>
#include <algorithm>

ConversationModel::ConversationModel(ConversationStore& store, QObject* parent)
    : QAbstractListModel(parent), store(store) {
    connect(&store, &ConversationStore::lineAdded, this, &ConversationModel::lineAdded);
    connect(&store, &ConversationStore::deliveryChanged, this, &ConversationModel::deliveryChanged);
}

void ConversationModel::showConversation(const QString& newPeer) {
    beginResetModel();
    peer = newPeer;
    endResetModel();
}

int ConversationModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    if (showsAll())
        return store.size();
    const ConversationStore::Conversation* conversation = store.conversation(peer);
    return conversation ? int(conversation->rows.size()) : 0;
}

int ConversationModel::storeRow(int row) const {
    return showsAll() ? row : store.conversation(peer)->rows[std::size_t(row)];
}

void ConversationModel::lineAdded(int row, const QString& linePeer) {
    if (!showsAll() && linePeer != peer)
        return;
    const int at = rowCount() - 1; // the store already holds it
    Q_UNUSED(row);
    beginInsertRows({}, at, at);
    endInsertRows();
}

void ConversationModel::deliveryChanged(int row) {
    int at = row;
    if (!showsAll()) {
        const ConversationStore::Conversation* conversation = store.conversation(peer);
        if (!conversation)
            return;
        const auto found =
            std::lower_bound(conversation->rows.begin(), conversation->rows.end(), row);
        if (found == conversation->rows.end() || *found != row)
            return;
        at = int(found - conversation->rows.begin());
    }
    const QModelIndex changed = index(at);
    Q_EMIT dataChanged(changed, changed);
}

QVariant ConversationModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = storeRow(index.row());
    const ConversationEntry& line = store.line(row);
    switch (role) {
    case Qt::DisplayRole: {
        const QString shown = isolatedBidi(line.text);
        if (line.notice) // the server's word about the group, not chat
            return QStringLiteral("-- %1 (%2) --").arg(shown, line.sender);
        QString text = line.own ? line.sender + QStringLiteral(" to ") + line.addressee +
                                      QStringLiteral(": ") + shown
                                : line.sender + QStringLiteral(": ") + shown;
        const QString mark = data(index, DeliveryTextRole).toString();
        return mark.isEmpty() ? text : text + QStringLiteral("  [") + mark + QLatin1Char(']');
    }
    case Qt::ToolTipRole:
        return QStringLiteral("%1, from %2 to %3")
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
        if (const auto delivery = store.delivery(row))
            return int(delivery->state);
        return {};
    case DeliveryTextRole: {
        const bool withLinks = linksShown && linksShown();
        if (const auto delivery = store.delivery(row)) {
            const QString copies = withLinks ? copiesTag(delivery->copiesVia) : QString();
            return copies.isEmpty()
                       ? textlines::deliveryMark(*delivery)
                       : textlines::deliveryMark(*delivery) + QStringLiteral(", by ") + copies;
        }
        return withLinks ? linkTag(line.via) : QString();
    }
    case TimeTextRole: {
        // Today's lines show their time; older ones their date too.
        const QDateTime local = line.time.toLocalTime();
        if (local.date() == QDate::currentDate())
            return QLocale().toString(local.time(), QLocale::ShortFormat);
        return QLocale().toString(local, QLocale::ShortFormat);
    }
    default:
        return {};
    }
}
