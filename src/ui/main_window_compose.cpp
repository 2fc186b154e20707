// The main window's send button Command2: the compose box RichTextBox2 goes out to the
// chosen contact, cut into messages of at most 67 characters.
#include "ui/main_window.h"

#include "base/callsign.h"

#include <QPushButton>
#include <QTextEdit>

void MainWindow::connectComposeControls() {
    connect(Command2, &QPushButton::clicked, this, &MainWindow::Command2_Click);
}

void MainWindow::Command2_Click() {
    if (Command2->text() == QLatin1String("Send to ?")) {
        prompter->messageBox(
            QStringLiteral("You must select a contact from the ' My Contacts ' list first"),
            QStringLiteral("Tarnby"));
        return;
    }
    // A contact's call that would be cut to another station's, or break the message line,
    // is refused before anything is sent or shown.
    if (const QString problem = addresseeProblem(addressee()); !problem.isEmpty()) {
        prompter->messageBox(QStringLiteral("Not sent: ") + problem, QStringLiteral("Tarnby"));
        return;
    }
    // A refused send (its reason is on the status line) keeps what was typed.
    if (core.sendComposed(addressee(), RichTextBox2->toPlainText()).isEmpty())
        RichTextBox2->clear();
}
