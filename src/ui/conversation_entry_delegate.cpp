/*
 * decoration builds the text at the right of a list entry from its unread count and the time of
 * its last line. The delegate paints the item as usual, in bold when there are unread lines, then
 * fills a strip at the right end of the cell with the background and draws that text in it. Both
 * values come from the item's UnreadRole and LastTimeRole data.
 */
#include "ui/conversation_entry_delegate.h"

#include "ui/time_style.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>

QString conversationentry::decoration(int unread, const QDateTime& last) {
    QString text;
    if (unread > 0)
        text = QStringLiteral("%1 new").arg(unread);
    if (last.isValid()) {
        const QDateTime local = last.toLocalTime();
        const QLocale locale;
        // Today's lines show their time, older ones their date.
        const QString when = local.date() == QDate::currentDate()
                                 ? timestyle::shortTime(local.time())
                                 : locale.toString(local.date(), QLocale::ShortFormat);
        // The two spaces go in only when a count precedes the time: 0 unread with a last line
        // yesterday gives just the date.
        text += (text.isEmpty() ? QString() : QStringLiteral("  ")) + when;
    }
    return text;
}

void ConversationEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const int unread = index.data(conversationentry::UnreadRole).toInt();
    const QString side = conversationentry::decoration(
        unread, index.data(conversationentry::LastTimeRole).toDateTime());
    QStyleOptionViewItem item = option;
    if (unread > 0)
        item.font.setBold(true);
    // The 12 pixels keep room around the side text; the strip drawn later is 4 narrower, so it
    // stops 4 pixels short of the cell's right edge.
    const int sideWidth = side.isEmpty() ? 0 : item.fontMetrics.horizontalAdvance(side) + 12;
    // The usual item goes first, and the strip is painted over its right end, hiding whatever text
    // of the item lies under it.
    QStyledItemDelegate::paint(painter, item, index);
    if (side.isEmpty())
        return;
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(
        option.palette.color(selected ? QPalette::HighlightedText
                                      : (unread > 0 ? QPalette::Text : QPalette::PlaceholderText)));
    QFont font = option.font;
    font.setBold(unread > 0);
    painter->setFont(font);
    const QRect area(option.rect.right() - sideWidth, option.rect.top(), sideWidth - 4,
                     option.rect.height());
    // The strip is filled with the highlight or base brush, so text beneath it does not show
    // through.
    painter->fillRect(area, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignRight, side);
    painter->restore();
}
