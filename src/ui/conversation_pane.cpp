/*
 * Writes one message as a new paragraph at the pane's end, and keeps the view at the end only when
 * the user was already there.
 */
#include "ui/conversation_pane.h"

#include <QTextCursor>
#include <QTextEdit>

void appendConversationLine(QTextEdit& pane, const QString& sender, const QString& text, bool own) {
    const QTextCursor userCursor = pane.textCursor();
    const bool follow = userCursor.atEnd() && !userCursor.hasSelection();

    // A cursor of its own writes the line, so the user's cursor and selection stay where they
    // were.
    QTextCursor cursor(pane.document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(own ? QColor(255, 0, 0) : QColor(0, 0, 255));
    cursor.insertText(sender + QStringLiteral(": "), format);
    format.setForeground(QColor(0, 0, 0));
    cursor.insertText(text, format);
    cursor.insertBlock();

    if (follow) {
        pane.moveCursor(QTextCursor::End);
        pane.ensureCursorVisible();
    }
}
