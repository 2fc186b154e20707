// The main window's contact controls: the contact list, the add and delete buttons, the
// contact's picture, and choosing a contact as the addressee of the send button.
#include "ui/contact_picture.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString programTitle = QStringLiteral("Tarnby");

// A list entry is a two-character presence mark followed by the call sign.

} // namespace

QString MainWindow::callsignOf(const QListWidgetItem* entry) {
    return entry->data(Qt::UserRole).toString();
}

void MainWindow::connectContactControls() {
    connect(addContactButton, &QPushButton::clicked, this, &MainWindow::Command1_Click);
    connect(deleteContactButton, &QPushButton::clicked, this, &MainWindow::Command3_Click);
    // A change of selection, by mouse or keyboard, chooses the contact; a rebuild of the
    // list clears the selection, which chooses nothing.
    connect(contactList, &QListWidget::itemSelectionChanged, this, &MainWindow::List1_Click);
    connect(&core.contacts(), &ContactBook::contactsChanged, this, &MainWindow::refreshContactList);
}

void MainWindow::Command1_Click() {
    const QString addTitle = tr("Add Contact");
    prompter->inputBox(
        tr("Enter Callsign"), addTitle, QString(), [this, addTitle](const QString& answer) {
            if (answer.isEmpty())
                return;
            const QString callsign = answer.trimmed().toUpper();
            if (callsign.isEmpty()) {
                prompter->messageBox(blankCallsignRefusal().translated(), programTitle);
                return;
            }
            prompter->inputBox(
                tr("Enter Name"), addTitle, QString(),
                [this, callsign, addTitle](const QString& name) {
                    prompter->inputBox(
                        tr("Enter Photo FileName (without the path just the filename)"), addTitle,
                        QStringLiteral("noimage.jpg"),
                        [this, callsign, name](const QString& photo) {
                            const Words refusal =
                                core.contacts().addContactWords(callsign, name, photo);
                            if (!refusal.isEmpty())
                                prompter->messageBox(refusal.translated(), programTitle);
                        });
                });
        });
}

void MainWindow::Command3_Click() {
    const QList<QListWidgetItem*> selected = contactList->selectedItems();
    if (selected.isEmpty()) {
        core.statusBoard().setStatus(Words::say(QT_TRANSLATE_NOOP("Words", "No Contact Selected")));
        return;
    }
    const QString callsign = callsignOf(selected.first());
    prompter->askYesNo(
        tr("Delete Contact %1 ?").arg(callsign), tr("Delete Contact"), [this, callsign](bool yes) {
            if (yes)
                core.contacts().deleteContact(callsign);
            else
                core.statusBoard().setStatus(
                    Words::say(QT_TRANSLATE_NOOP("Words", "Aborted Delete Contact %1"),
                               {Words::plain(callsign)}));
        });
}

void MainWindow::List1_Click() {
    const QList<QListWidgetItem*> selected = contactList->selectedItems();
    const qint16 index =
        selected.isEmpty() ? qint16(-1) : core.contacts().findContact(callsignOf(selected.first()));
    if (index < 0)
        return;
    const Contact contact = core.contacts().contactTable().slot(index);
    {
        const QSignalBlocker quiet(otherConversations);
        otherConversations->clearSelection();
    }
    addStation->setEnabled(false);
    showConversationOf(contact.callsign);
    chooseAddressee({contact.callsign, contact.name, true});
    const ContactPicture picture =
        contactPicture(core.folder(), contact.photo, contactPhoto->contentsRect().size());
    contactPhoto->setPixmap(picture.pixmap);
    contactPhoto->setToolTip(picture.fileName.isEmpty() ? tr("No picture") : picture.fileName);
}

void MainWindow::refreshContactList() {
    const QList<ContactRow> rows = core.contacts().rows();
    contactList->setUpdatesEnabled(false);
    contactList->clear();
    for (const ContactRow& row : rows) {
        // "Y " marks a station heard in the last half hour, "- " one that was not.
        auto* entry = new QListWidgetItem(
            (row.present ? QStringLiteral("Y ") : QStringLiteral("- ")) + row.callsign);
        entry->setData(Qt::UserRole, row.callsign);
        contactList->addItem(entry);
    }
    for (int row = 0; row < contactList->count(); ++row)
        decorateEntry(contactList->item(row), callsignOf(contactList->item(row)));
    contactList->setUpdatesEnabled(true);
    deleteContactButton->setEnabled(!rows.isEmpty());
    // A station added or deleted moves between the contacts and the other conversations.
    refreshOtherConversations();
}
