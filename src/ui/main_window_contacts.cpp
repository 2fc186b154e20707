// The main window's contact controls: the list List1, the add and delete buttons
// Command1 and Command3, the picture Image1 and the caption of the send button Command2.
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
    connect(Command1, &QPushButton::clicked, this, &MainWindow::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &MainWindow::Command3_Click);
    // A change of selection, by mouse or keyboard, chooses the contact; a rebuild of the
    // list clears the selection, which chooses nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, &MainWindow::List1_Click);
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
    const QList<QListWidgetItem*> selected = List1->selectedItems();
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
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty() || !core.selectContact(callsignOf(selected.first())))
        return;
    {
        const QSignalBlocker quiet(otherConversations);
        otherConversations->clearSelection();
    }
    otherAddressee.clear();
    addStation->setEnabled(false);
    showConversationOf(core.selectedContact().callsign);
    const Contact& contact = core.selectedContact();
    Command2->setText(QStringLiteral("Send to ") + contact.callsign + QStringLiteral(" (") +
                      contact.name + QStringLiteral(")"));
    const ContactPicture picture =
        contactPicture(core.folder(), contact.photo, Image1->contentsRect().size());
    Image1->setPixmap(picture.pixmap);
    Image1->setToolTip(picture.fileName.isEmpty() ? QStringLiteral("No picture")
                                                  : picture.fileName);
}

void MainWindow::refreshContactList() {
    const QStringList entries = core.contactListEntries();
    List1->setUpdatesEnabled(false);
    List1->clear();
    List1->addItems(entries);
    for (int row = 0; row < List1->count(); ++row)
        decorateEntry(List1->item(row), callsignOf(List1->item(row)));
    List1->setUpdatesEnabled(true);
    Command3->setEnabled(!entries.isEmpty());
    // A station added or deleted moves between the contacts and the other conversations.
    refreshOtherConversations();
}
