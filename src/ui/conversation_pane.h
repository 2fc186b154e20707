#pragma once
#include <QString>

class QTextEdit;

// Appends one message to the conversation pane: the sender and ": " in red for the
// user's own call sign or in blue for another station, then the text in black, as a line
// of its own. Lines always go at the end, wherever the user has clicked; the view follows
// them unless the user has placed the cursor or selected text elsewhere.
void appendConversationLine(QTextEdit& pane, const QString& sender, const QString& text, bool own);
