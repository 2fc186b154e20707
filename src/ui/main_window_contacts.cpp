// The main window's contact controls: the contact list, the add and delete buttons, the
// contact's picture, and choosing a contact as the addressee of the send button.
#include "ui/contact_picture.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString programTitle = QStringLiteral("Tarnby");
const QString addTitle = QStringLiteral("Add Contact");

// A list entry is a two-character presence mark followed by the call sign.
QString callsignOf(const QListWidgetItem* entry) {
    return entry->text().mid(2);
}
} // namespace

void MainWindow::connectContactControls() {
    connect(addContactButton, &QPushButton::clicked, this, &MainWindow::Command1_Click);
    connect(deleteContactButton, &QPushButton::clicked, this, &MainWindow::Command3_Click);
    // A change of selection, by mouse or keyboard, chooses the contact; a rebuild of the
    // list clears the selection, which chooses nothing.
    connect(contactList, &QListWidget::itemSelectionChanged, this, &MainWindow::List1_Click);
    connect(&core, &Station::contactListRefreshRequested, this, &MainWindow::refreshContactList);
}

void MainWindow::Command1_Click() {
    prompter->inputBox(
        QStringLiteral("Enter Callsign"), addTitle, QString(), [this](const QString& answer) {
            if (answer.isEmpty())
                return;
            const QString callsign = answer.trimmed().toUpper();
            if (callsign.isEmpty()) {
                prompter->messageBox(blankCallsignRefusal(), programTitle);
                return;
            }
            prompter->inputBox(
                QStringLiteral("Enter Name"), addTitle, QString(),
                [this, callsign](const QString& name) {
                    prompter->inputBox(
                        QStringLiteral("Enter Photo FileName (without the path just the filename)"),
                        addTitle, QStringLiteral("noimage.jpg"),
                        [this, callsign, name](const QString& photo) {
                            const QString refusal = core.addContact(callsign, name, photo);
                            if (!refusal.isEmpty())
                                prompter->messageBox(refusal, programTitle);
                        });
                });
        });
}

void MainWindow::Command3_Click() {
    const QList<QListWidgetItem*> selected = contactList->selectedItems();
    if (selected.isEmpty()) {
        core.setStatus(QStringLiteral("No Contact Selected"));
        return;
    }
    const QString callsign = callsignOf(selected.first());
    prompter->askYesNo(QStringLiteral("Delete Contact ") + callsign + QStringLiteral(" ?"),
                       QStringLiteral("Delete Contact"), [this, callsign](bool yes) {
                           if (yes)
                               core.deleteContact(callsign);
                           else
                               core.setStatus(QStringLiteral("Aborted Delete Contact ") + callsign);
                       });
}

void MainWindow::List1_Click() {
    const QList<QListWidgetItem*> selected = contactList->selectedItems();
    if (selected.isEmpty() || !core.selectContact(callsignOf(selected.first())))
        return;
    {
        const QSignalBlocker quiet(otherConversations);
        otherConversations->clearSelection();
    }
    addStation->setEnabled(false);
    showConversationOf(core.selectedContact().callsign);
    const Contact& contact = core.selectedContact();
    chooseAddressee({contact.callsign, contact.name, true});
    const ContactPicture picture =
        contactPicture(core.folder(), contact.photo, contactPhoto->contentsRect().size());
    contactPhoto->setPixmap(picture.pixmap);
    contactPhoto->setToolTip(picture.fileName.isEmpty() ? QStringLiteral("No picture")
                                                        : picture.fileName);
}

void MainWindow::refreshContactList() {
    const QStringList entries = core.contactListEntries();
    contactList->setUpdatesEnabled(false);
    contactList->clear();
    contactList->addItems(entries);
    for (int row = 0; row < contactList->count(); ++row)
        decorateEntry(contactList->item(row), callsignOf(contactList->item(row)));
    contactList->setUpdatesEnabled(true);
    deleteContactButton->setEnabled(!entries.isEmpty());
    // A station added or deleted moves between the contacts and the other conversations.
    refreshOtherConversations();
}
