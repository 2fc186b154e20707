/*
 * Lays out a ConversationModel as a column of rows of one fixed height, so every geometry question
 * is a multiplication or division by rowHeight, with the scroll bar's value as the pixel offset.
 * The item-view queries (visualRect, indexAt, scrollTo, selection) are answered from that
 * arithmetic, and paintEvent has the delegate draw only the rows the dirty rectangle covers.
 * rowsInserted, resizeEvent and reset keep the bar at its maximum when the view was at the end,
 * and rowsInserted shifts it by the inserted height when rows arrive above. ConversationDelegate
 * draws each row from the model's roles in colours taken from the palette.
 */
#include "ui/conversation_view.h"

#include "messaging/outgoing_message.h"
#include "ui/conversation_model.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

// Horizontal scrolling is off because each row is elided to the viewport's width. Per-pixel
// vertical scrolling makes the bar's value the pixel offset that the geometry below divides by
// rowHeight.
ConversationView::ConversationView(QWidget* parent) : QAbstractItemView(parent) {
    setItemDelegate(new ConversationDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// This is the same font height plus 6 as ConversationDelegate::sizeHint, and every row position in
// this file is a multiple of it.
int ConversationView::rowHeight() const {
    return fontMetrics().height() + 6;
}

int ConversationView::rows() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int ConversationView::verticalOffset() const {
    return verticalScrollBar()->value();
}

// With rowHeight 20 and the bar at 100, row 7 starts at y 140 - 100 = 40 in the viewport. Rows
// above the top get a negative y.
QRect ConversationView::visualRect(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    return QRect(0, index.row() * rowHeight() - verticalOffset(), viewport()->width(), rowHeight());
}

// EnsureVisible moves the bar only as far as needed: to the row's top if the row starts above the
// view, or so that its bottom meets the viewport's bottom if it ends below. A row already in sight
// leaves the bar alone, and QScrollBar clamps values that fall outside its range.
void ConversationView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    const int top = index.row() * rowHeight();
    const int height = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    if (hint == PositionAtTop || (hint == EnsureVisible && top < bar->value()))
        bar->setValue(top);
    else if (hint == PositionAtBottom ||
             (hint == EnsureVisible && top + rowHeight() > bar->value() + height))
        bar->setValue(top + rowHeight() - height);
    else if (hint == PositionAtCenter)
        bar->setValue(top - (height - rowHeight()) / 2);
}

QModelIndex ConversationView::indexAt(const QPoint& point) const {
    // Integer division maps a y to its row: y 45 with offset 100 and height 20 gives row 7. Points
    // above the viewport are refused by the y >= 0 test even when the sum would still name a row.
    const int row = (point.y() + verticalOffset()) / rowHeight();
    return point.y() >= 0 && row < rows() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

QModelIndex ConversationView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rows();
    if (count == 0)
        return {};
    // A page is one row fewer than fit in the viewport, and at least 1: a 200-pixel viewport with
    // 20-pixel rows gives 9.
    const int page = qMax(1, viewport()->height() / rowHeight() - 1);
    // Without a current row, movement starts from the last row, the newest line.
    int row = currentIndex().isValid() ? currentIndex().row() : count - 1;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        // Up, page up or home on row 0 emits reachedTop before the row is clamped, so the keys ask
        // for older lines where the bar cannot move.
        if (row == 0)
            Q_EMIT reachedTop();
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        if (row == 0)
            Q_EMIT reachedTop();
        row -= page;
        break;
    case MovePageDown:
        row += page;
        break;
    case MoveHome:
        if (row == 0)
            Q_EMIT reachedTop();
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    default:
        break;
    }
    // Clamping keeps any step inside 0..count-1, so paging past either end lands on the first or
    // the last row.
    return model()->index(qBound(0, row, count - 1), 0, rootIndex());
}

void ConversationView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const int count = rows();
    if (count == 0)
        return;
    // The smaller of the rectangle's top and bottom is taken as the first row, so a drag upward
    // selects the same span. Both ends are clamped, so a drag beyond the last line selects up to
    // it.
    const int first =
        qBound(0, (qMin(rect.top(), rect.bottom()) + verticalOffset()) / rowHeight(), count - 1);
    const int last =
        qBound(0, (qMax(rect.top(), rect.bottom()) + verticalOffset()) / rowHeight(), count - 1);
    selectionModel()->select(
        QItemSelection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex())),
        flags);
}

QRegion ConversationView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    // One column means each range is covered by the rectangle from its top row to its bottom row.
    for (const QItemSelectionRange& range : selection)
        region += visualRect(model()->index(range.top(), 0, rootIndex()))
                      .united(visualRect(model()->index(range.bottom(), 0, rootIndex())));
    return region;
}

void ConversationView::updateGeometries() {
    const int content = rows() * rowHeight();
    verticalScrollBar()->setSingleStep(rowHeight());
    verticalScrollBar()->setPageStep(viewport()->height());
    // The range is the content height less one viewport: 50 rows of 20 pixels in a 300-pixel
    // viewport give 0..700, and content shorter than the viewport gives 0..0.
    verticalScrollBar()->setRange(0, qMax(0, content - viewport()->height()));
    QAbstractItemView::updateGeometries();
}

void ConversationView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QScrollBar* bar = verticalScrollBar();
    // Follows the end unless the user has scrolled up to read; older lines put above the
    // first keep the lines in sight where they are.
    const bool follow = bar->value() >= bar->maximum();
    // rows() already counts the new rows, so a block starting at row 0 that is not the whole model
    // was put above existing lines.
    const bool above = start == 0 && end + 1 < rows();
    const int value = bar->value();
    updateGeometries();
    // Pushing the bar down by the inserted height keeps the same lines in the same place: 200
    // older rows of 20 pixels move it by 4000.
    if (above && !follow)
        bar->setValue(value + (end - start + 1) * rowHeight());
    else if (follow)
        bar->setValue(bar->maximum());
    const int top = start * rowHeight() - verticalOffset();
    // Only the new rows' strip is repainted, and nothing is repainted when that strip starts below
    // the viewport.
    if (top < viewport()->height())
        viewport()->update(QRect(0, top, viewport()->width(), (end - start + 1) * rowHeight()));
    QAbstractItemView::rowsInserted(parent, start, end);
}

void ConversationView::verticalScrollbarValueChanged(int value) {
    QAbstractItemView::verticalScrollbarValueChanged(value);
    // Value 0 counts as the top only when there is something to scroll. A model shorter than the
    // viewport has maximum 0 and emits nothing here.
    if (value == 0 && verticalScrollBar()->maximum() > 0)
        Q_EMIT reachedTop();
}

void ConversationView::wheelEvent(QWheelEvent* event) {
    // At the top the bar does not move: the wheel turned up asks for older lines itself.
    if (verticalScrollBar()->value() == 0 && event->angleDelta().y() > 0)
        Q_EMIT reachedTop();
    QAbstractItemView::wheelEvent(event);
}

void ConversationView::resizeEvent(QResizeEvent* event) {
    // A view at its end stays there when it grows or shrinks.
    const bool atEnd = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
    if (atEnd)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ConversationView::reset() {
    QAbstractItemView::reset();
    updateGeometries();
    // A fresh model always starts with the bar at its maximum, showing the newest line.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ConversationView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int height = rowHeight();
    // Only rows that meet the dirty rectangle are drawn: y 0 to 99 with offset 100 and height 20
    // draws rows 5 to 9. An empty model gives last -1, so nothing is drawn.
    const int first = qMax(0, (event->rect().top() + verticalOffset()) / height);
    const int last = qMin(rows() - 1, (event->rect().bottom() + verticalOffset()) / height);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = visualRect(index);
        // The state is set anew for each row, so one row's selection or focus never carries over
        // to the next.
        option.state = QStyle::State_Enabled;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == currentIndex() && hasFocus())
            option.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, option, index);
    }
}

QColor ConversationDelegate::senderColour(const QPalette& palette, bool own) {
    // A base lightness below 128 counts as dark and gets a lighter red and blue; a light base gets
    // pure red and blue.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    if (own)
        return dark ? QColor(255, 120, 120) : QColor(255, 0, 0);
    return dark ? QColor(120, 170, 255) : QColor(0, 0, 255);
}

QSize ConversationDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(option.rect.width(), option.fontMetrics.height() + 6);
}

void ConversationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QPalette& palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    if (selected)
        painter->fillRect(option.rect, palette.brush(QPalette::Highlight));
    const QColor textColour = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // Time, " to " and the mark use the placeholder colour, except on a selected row, where all
    // text takes the highlighted text colour.
    const QColor quietColour = selected ? textColour : palette.color(QPalette::PlaceholderText);
    const QFontMetrics& metrics = option.fontMetrics;
    QRect area = option.rect.adjusted(4, 0, -4, 0);
    const int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine;

    // Each piece is drawn at area's left edge, elided to the room left, and then the left edge
    // moves past it. The pieces run on from left to right, and the message text gets whatever the
    // time and call signs leave.
    const auto draw = [&](const QString& text, const QColor& colour) {
        painter->setPen(colour);
        const QString shown = metrics.elidedText(text, Qt::ElideRight, area.width());
        painter->drawText(area, flags, shown);
        area.setLeft(area.left() + metrics.horizontalAdvance(shown));
    };

    const QString mark = index.data(ConversationModel::DeliveryTextRole).toString();
    // The mark is drawn first, right-aligned, and area's right edge is drawn in by its width plus
    // 8, so the text drawn later is elided before it reaches the mark.
    if (!mark.isEmpty()) {
        const int width = metrics.horizontalAdvance(mark) + 8;
        const QVariant state = index.data(ConversationModel::DeliveryStateRole);
        QColor markColour = quietColour;
        // A NotDelivered or Rejected message shows its mark in the own-sender red, unless the row
        // is selected.
        if (!selected && (state.toInt() == int(OutgoingMessage::State::NotDelivered) ||
                          state.toInt() == int(OutgoingMessage::State::Rejected)))
            markColour = senderColour(palette, true);
        painter->setPen(markColour);
        painter->drawText(QRect(area.right() - width, area.top(), width, area.height()),
                          Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine, mark);
        area.setRight(area.right() - width - 8);
    }

    const bool own = index.data(ConversationModel::OwnRole).toBool();
    draw(index.data(ConversationModel::TimeTextRole).toString() + QStringLiteral("  "),
         quietColour);
    const QColor callColour = selected ? textColour : senderColour(palette, own);
    draw(index.data(ConversationModel::SenderRole).toString(), callColour);
    if (own) {
        //: between the sender and the addressee of one's own line
        draw(tr(" to "), quietColour);
        draw(index.data(ConversationModel::AddresseeRole).toString(), callColour);
    }
    draw(QStringLiteral(": "), callColour);
    draw(index.data(ConversationModel::TextRole).toString(), textColour);
    painter->restore();
}
