#pragma once
// The conversation pane: one line of fixed height per row of a ConversationModel, drawn
// only where it shows. Rows added at the end cost a scroll-range update and, when the
// view follows the end, one repaint: nothing is laid out again, however many lines it
// holds. Each line shows its local time, the sender (and for the user's own lines the
// recipient), the text and, for a sent message, its delivery mark. Scrolling up past the
// first line (the scroll bar, the wheel or the keys) says `reachedTop`, so that older lines
// can be put above it; rows put above keep the lines in sight where they are.
#include <QAbstractItemView>
#include <QStyledItemDelegate>

class ConversationView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit ConversationView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    int rowHeight() const;
    // A model shown anew (another conversation) starts at its end, with its newest line.
    void reset() override;

Q_SIGNALS:
    // The user scrolled to the first line, or tried to scroll above it.
    void reachedTop();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void verticalScrollbarValueChanged(int value) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int rows() const;
};

// Draws one line: time, sender ("to" recipient on the user's own), text, delivery mark.
// Colours come from the palette, so a dark theme stays readable: the user's call sign in
// a red and other stations in a blue that both stand out from the palette's base.
class ConversationDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The colour of a sender's call sign against `palette`.
    static QColor senderColour(const QPalette& palette, bool own);
};
