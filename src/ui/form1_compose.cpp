// The main window's send button Command2: the compose box RichTextBox2 goes out to the
// chosen contact, cut into messages of at most 67 characters.
#include "ui/form1.h"

#include <QPushButton>
#include <QTextEdit>

void Form1::connectComposeControls() {
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::Command2_Click() {
    if (Command2->text() == QLatin1String("Send to ?")) {
        prompter->messageBox(
            QStringLiteral("You must select a contact from the ' My Contacts ' list first"),
            QStringLiteral("Tarnby"));
        return;
    }
    // A refused send (its reason is on the status line) keeps what was typed.
    if (core.sendComposed(core.selectedContact().callsign, RichTextBox2->toPlainText()).isEmpty())
        RichTextBox2->clear();
}
