// The main window's groups and services: the Nets menu (joining a tactical chat, the Nets
// list, writing to a well-known service), sending to a net, and ignoring a station.
#include "messaging/service_directory.h"
#include "station/conversation_store.h"
#include "ui/conversation_model.h"
#include "ui/main_window.h"
#include "ui/nets_dialog.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

// Each service action's lambda captures its ServiceEntry by value, so it keeps its own copy after
// the loop ends. The caption joins the call and the translated description with " - ", and the
// object name is "service_" followed by the call.
void MainWindow::buildNetsMenu() {
    QMenu* menuNets = menuBar()->addMenu(tr("&Nets"));
    menuNets->setObjectName(QStringLiteral("menuNets"));
    menuNets->addAction(tr("Join a &tactical chat..."), this, &MainWindow::joinTacticalChat)
        ->setObjectName(QStringLiteral("menuJoinTactical"));
    menuNets->addAction(tr("&Nets..."), this, &MainWindow::openNets)
        ->setObjectName(QStringLiteral("menuNetsList"));
    QMenu* services = menuNets->addMenu(tr("Write to a &service"));
    services->setObjectName(QStringLiteral("menuServices"));
    services->setToolTipsVisible(true);
    for (const ServiceEntry& service : knownServices()) {
        QAction* action = services->addAction(
            QStringLiteral("%1 - %2").arg(service.call, service.whatWords().translated()));
        action->setObjectName(QStringLiteral("service_") + service.call);
        action->setToolTip(tr("Write: %1").arg(service.how));
        connect(action, &QAction::triggered, this, [this, service] { writeToService(service); });
    }
}

// The answer arrives in the callback, not as a return value. Input is trimmed and upper-cased
// before joinTactical, so " myclub-net " becomes "MYCLUB-NET". Empty input is dropped without a
// word. Non-empty refusal words are shown in a message box, and the conversation is not opened.
void MainWindow::joinTacticalChat() {
    prompter->inputBox(
        tr("The tactical call of the chat (1 to 9 letters, digits or \"-\", such as "
           "MYCLUB-NET). Messages to it are shown, never acked:"),
        tr("Join a tactical chat"), QString(), [this](const QString& typed) {
            const QString call = typed.trimmed().toUpper();
            if (call.isEmpty())
                return;
            if (const Words refusal = core.nets().joinTactical(call); !refusal.isEmpty()) {
                prompter->messageBox(refusal.translated(), tr("Join a tactical chat"));
                return;
            }
            writeTo(call);
        });
}

// The dialog is created on first use and kept in netsDialog; later calls only show and raise it.
// Its callback sends a chosen group through writeTo.
void MainWindow::openNets() {
    if (!netsDialog)
        netsDialog = new NetsDialog(
            core.nets(), *prompter, [this](const QString& group) { writeTo(group); }, this);
    netsDialog->show();
    netsDialog->raise();
}

// The placeholder tells the user how to word a message to the service, e.g. the call, a colon,
// then the service's how text. Focus moves to the compose box so typing can start at once.
void MainWindow::writeToService(const ServiceEntry& service) {
    writeTo(service.call);
    composeBox->setPlaceholderText(QStringLiteral("%1: %2").arg(service.call, service.how));
    composeBox->setFocus();
}

// A call that is a known contact or already has a stored conversation goes through
// selectConversation. Only an unknown call reaches the steps below.
void MainWindow::writeTo(const QString& call) {
    if (core.contacts().findContact(call) >= 0 || store->conversation(call)) {
        selectConversation(call);
        return;
    }
    // A station, service or group with no line yet: its empty conversation is shown and
    // it becomes the addressee.
    {
        // The blocker stops clearSelection from emitting the list's selection signals, so no
        // handler connected to them runs. The addressee is then set directly below.
        const QSignalBlocker quiet(contactList);
        contactList->clearSelection();
    }
    chooseAddressee({call, QString(), false});
    showConversationOf(call);
}

// Rebuilds a ConversationEntry from five of the line's model roles so Outgoing::replyAddressee can
// pick the reply target. Fields not exposed by these roles keep their defaults.
QString MainWindow::replyAddressee(const QModelIndex& line) const {
    ConversationEntry entry;
    entry.sender = line.data(ConversationModel::SenderRole).toString();
    entry.addressee = line.data(ConversationModel::AddresseeRole).toString();
    entry.own = line.data(ConversationModel::OwnRole).toBool();
    entry.group = line.data(ConversationModel::GroupRole).toString();
    entry.notice = line.data(ConversationModel::NoticeRole).toBool();
    return Outgoing::replyAddressee(entry);
}

// Own lines get no ignore entry. An already ignored sender gets only "Stop ignoring". Any other
// sender gets "Ignore", and non-empty refusal words from ignore are shown in a message box.
void MainWindow::addIgnoreActions(QMenu* menu, const QModelIndex& line) {
    if (line.data(ConversationModel::OwnRole).toBool())
        return;
    const QString sender = line.data(ConversationModel::SenderRole).toString();
    if (core.nets().isIgnored(sender)) {
        menu->addAction(tr("Stop ignoring %1").arg(sender), this,
                        [this, sender] { core.nets().unignore(sender); })
            ->setObjectName(QStringLiteral("unignoreAction"));
        return;
    }
    menu->addAction(tr("Ignore %1").arg(sender), this,
                    [this, sender] {
                        if (const Words refusal = core.nets().ignore(sender); !refusal.isEmpty())
                            prompter->messageBox(refusal.translated(), QStringLiteral("Tarnby"));
                    })
        ->setObjectName(QStringLiteral("ignoreAction"));
}
