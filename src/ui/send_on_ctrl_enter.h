#pragma once
class QAbstractButton;
class QTextEdit;

// Makes Ctrl+Enter in `editor` press `button`, as in other messengers; Enter alone goes
// on making a line break.
void sendOnCtrlEnter(QTextEdit* editor, QAbstractButton* button);
