// The main window from the keyboard: Tab walks the controls in reading order, and the
// contact buttons have keys of their own.
#include "ui/main_window.h"

#include "ui/conversation_view.h"
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

void MainWindow::connectKeyboard() {
    QWidget* order[] = {contactList, addContactButton, deleteContactButton, composeBox,
                        sendButton,  conversationView, otherConversations,  addStation};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    contactList->setFocus();

    auto* addContact = new QAction(this);
    addContact->setShortcut(QKeySequence::New);
    addContact->setShortcutContext(Qt::WindowShortcut);
    connect(addContact, &QAction::triggered, this, &MainWindow::Command1_Click);
    addAction(addContact);
    addContactButton->setToolTip(tr("%1 (Ctrl+N)").arg(addContactButton->toolTip()));

    // Delete acts on the list's own selection, so it stays the compose box's key elsewhere.
    auto* deleteContact = new QAction(contactList);
    deleteContact->setShortcut(QKeySequence::Delete);
    deleteContact->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteContact, &QAction::triggered, this, &MainWindow::Command3_Click);
    contactList->addAction(deleteContact);
    deleteContactButton->setToolTip(
        tr("%1 (Delete in the list)").arg(deleteContactButton->toolTip()));

    sendButton->setToolTip(tr("Send the message (Ctrl+Enter)"));
}
