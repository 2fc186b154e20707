// The main window's send button: the compose box goes out to the chosen addressee, cut into
// messages of at most 67 characters.
#include "ui/main_window.h"

#include <QPushButton>
#include <QTextEdit>

void MainWindow::connectComposeControls() {
    connect(sendButton, &QPushButton::clicked, this, &MainWindow::Command2_Click);
}

void MainWindow::chooseAddressee(const Addressee& chosen) {
    chosenAddressee = chosen;
    sendButton->setText(sendCaption(chosenAddressee));
}

QString MainWindow::sendCaption(const Addressee& addressee) {
    if (addressee.callsign.isEmpty())
        return tr("Send to ?");
    if (addressee.contact)
        //: %1 is the contact's call sign, %2 its name
        return tr("Send to %1 (%2)").arg(addressee.callsign, addressee.name);
    return tr("Send to %1").arg(addressee.callsign);
}

void MainWindow::Command2_Click() {
    if (chosenAddressee.callsign.isEmpty()) {
        prompter->messageBox(tr("You must select a contact from the ' My Contacts ' list first"),
                             QStringLiteral("Tarnby"));
        return;
    }
    // What the text is and whether it may go to the addressee is the station's to say; a
    // refused addressee is told in a box, any other refusal is on the status line. A
    // refused send keeps what was typed.
    const WriteResult result = core.outgoing().write(addressee(), composeBox->toPlainText());
    if (result.sent())
        composeBox->clear();
    else if (result.addresseeRefused())
        prompter->messageBox(refusalWords(result).translated(), QStringLiteral("Tarnby"));
}
