#pragma once
// The entries of the contact list and of the list of other conversations: the entry's
// text as before, with the conversation's unread count and the time of its last line at
// the right.
#include <QStyledItemDelegate>

namespace conversationentry {
inline constexpr int UnreadRole = Qt::UserRole + 1;   // int
inline constexpr int LastTimeRole = Qt::UserRole + 2; // QDateTime, invalid without lines
inline constexpr int PeerRole = Qt::UserRole + 3;     // the call sign; empty for "All"

// "3 new  14:05", "14:05", or nothing.
QString decoration(int unread, const QDateTime& last);
} // namespace conversationentry

class ConversationEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
