// The main window from the keyboard: Tab walks the controls in reading order, and the
// contact buttons have keys of their own.
#include "ui/main_window.h"

#include "ui/conversation_view.h"
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

void MainWindow::connectKeyboard() {
    QWidget* order[] = {List1,    Command1,     Command3,           RichTextBox2,
                        Command2, RichTextBox1, otherConversations, addStation};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    List1->setFocus();

    auto* addContact = new QAction(this);
    addContact->setShortcut(QKeySequence::New);
    addContact->setShortcutContext(Qt::WindowShortcut);
    connect(addContact, &QAction::triggered, this, &MainWindow::Command1_Click);
    addAction(addContact);
    Command1->setToolTip(Command1->toolTip() + QStringLiteral(" (Ctrl+N)"));

    // Delete acts on the list's own selection, so it stays the compose box's key elsewhere.
    auto* deleteContact = new QAction(List1);
    deleteContact->setShortcut(QKeySequence::Delete);
    deleteContact->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteContact, &QAction::triggered, this, &MainWindow::Command3_Click);
    List1->addAction(deleteContact);
    Command3->setToolTip(Command3->toolTip() + QStringLiteral(" (Delete in the list)"));

    Command2->setToolTip(QStringLiteral("Send the message (Ctrl+Enter)"));
}
