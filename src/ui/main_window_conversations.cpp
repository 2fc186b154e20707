// The main window's conversations: where each shown line lands, the unread counts and
// last times beside the contacts and the other conversations, replying, delivery marks
// with their context menu, the desktop notification and the history restored at start.
#include "base/bidi_isolation.h"
#include "station/conversation_store.h"
#include "ui/conversation_entry_delegate.h"
#include "ui/conversation_model.h"
#include "ui/conversation_view.h"
#include "ui/main_window.h"
#include "ui/tray_icon.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

// Wires the conversation side. The station's messages land in conversationMessage, and store
// changes redecorate single entries. Selections, double clicks and the context menu lead to
// choosing, replying and the line actions.
void MainWindow::connectConversations() {
    contactList->setItemDelegate(new ConversationEntryDelegate(contactList));
    otherConversations->setItemDelegate(new ConversationEntryDelegate(otherConversations));
    connect(&core.messages(), &MessageDesk::conversationMessage, this,
            &MainWindow::conversationMessage);
    connect(store, &ConversationStore::conversationChanged, this,
            &MainWindow::decorateConversation);
    connect(store, &ConversationStore::unreadTotalChanged, this, &MainWindow::showUnreadTotal);
    connect(otherConversations, &QListWidget::itemSelectionChanged, this,
            &MainWindow::OtherConversations_Click);
    connect(addStation, &QPushButton::clicked, this, &MainWindow::addShownStationAsContact);
    connect(conversationView, &QAbstractItemView::doubleClicked, this, &MainWindow::replyTo);
    // Scrolled up past the first line: the lines before it come from the archive.
    connect(conversationView, &ConversationView::reachedTop, shownConversation,
            &ConversationModel::fetchEarlier);
    connect(conversationView, &QWidget::customContextMenuRequested, this,
            &MainWindow::conversationMenu);
    // A click on the desktop notification restores the window and opens the conversation that
    // notifyOnDesktop stored in notifiedPeer.
    connect(tray, &TrayIcon::notificationClicked, this, [this] {
        restoreFromTray();
        selectConversation(notifiedPeer);
    });

    auto* reply = new QAction(this);
    reply->setObjectName(QStringLiteral("replyAction"));
    reply->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // WindowShortcut keeps Ctrl+R to this window, so it fires from any of its child widgets but
    // not while another top-level window is active.
    reply->setShortcutContext(Qt::WindowShortcut);
    connect(reply, &QAction::triggered, this, &MainWindow::replyToCurrent);
    addAction(reply);
    conversationView->setToolTip(
        tr("Double-click a received line, or press Ctrl+R, to reply to its sender"));
    // Built at once, so the All entry sits at row 0, which decorateConversation and
    // selectConversation rely on.
    refreshOtherConversations();
}

void MainWindow::conversationMessage(const ConversationEntry& entry) {
    const QString peer = ConversationStore::peerOf(entry);
    // A line counts as shown when All is shown or its peer is the shown one. It is marked read
    // only while the window is active; otherwise changeEvent marks it on activation.
    const bool shown = shownConversation->showsAll() || shownConversation->shownPeer() == peer;
    // The station's store has the line already (unread when received).
    const ConversationStore::Conversation* conversation = store->conversation(peer);
    // One row means this line opened the conversation, so its station is new to the store.
    const bool newPeer = conversation && conversation->rows.size() == 1;
    // A group server's notice is a status line of its net: the station never counts it.
    if (shown && isActiveWindow())
        store->markRead(peer);
    // Only a new station that is no contact needs the other list rebuilt; later lines update
    // entries through conversationChanged.
    if (newPeer && core.contacts().findContact(peer) < 0)
        refreshOtherConversations();
    // Own lines and notices never notify, and nothing notifies while the window is active.
    if (!entry.own && !entry.notice && !isActiveWindow())
        notifyOnDesktop(entry);
}

// The peer is kept so that a later click on the notification can open this conversation. The text
// is bidi-isolated like the popup's.
void MainWindow::notifyOnDesktop(const ConversationEntry& entry) {
    notifiedPeer = ConversationStore::peerOf(entry);
    tray->notify(entry.sender, isolatedBidi(entry.text));
}

void MainWindow::showUnreadTotal(int total) {
    // With 3 unread the title reads "Tarnby (3 unread)" through the %n plural form; at zero the
    // plain title returns.
    setWindowTitle(total > 0 ? tr("Tarnby (%n unread)", nullptr, total) : QStringLiteral("Tarnby"));
    tray->setUnread(total);
}

void MainWindow::decorateEntry(QListWidgetItem* entry, const QString& peer) {
    const ConversationStore::Conversation* conversation = store->conversation(peer);
    // A station without a conversation gets zero unread and a null time.
    entry->setData(conversationentry::UnreadRole, conversation ? conversation->unread : 0);
    entry->setData(conversationentry::LastTimeRole,
                   conversation ? conversation->last : QDateTime());
}

// Finds the entries of one peer in both lists and refreshes their roles. The All entry only takes
// the new store total.
void MainWindow::decorateConversation(const QString& peer) {
    for (int row = 0; row < contactList->count(); ++row)
        if (callsignOf(contactList->item(row)) == peer)
            decorateEntry(contactList->item(row), peer);
    // Row 0 is the All entry, so the search starts at row 1.
    for (int row = 1; row < otherConversations->count(); ++row)
        if (otherConversations->item(row)->data(conversationentry::PeerRole).toString() == peer)
            decorateEntry(otherConversations->item(row), peer);
    QListWidgetItem* all = otherConversations->item(0);
    if (all)
        all->setData(conversationentry::UnreadRole, store->unreadTotal());
}

// Rebuilds the other list from the store's peers, leaving out contacts, and keeps the shown
// conversation selected.
void MainWindow::refreshOtherConversations() {
    const QString shownPeer = shownConversation->shownPeer();
    const bool allChosen = shownConversation->showsAll();
    // Blocked signals keep clear() and setSelected from running OtherConversations_Click, which
    // would choose an addressee and show the conversation again.
    const QSignalBlocker quiet(otherConversations);
    otherConversations->clear();
    auto* all = new QListWidgetItem(
        //: the entry of the conversations list that shows every message
        tr("All"), otherConversations);
    all->setData(conversationentry::PeerRole, QString());
    all->setData(conversationentry::UnreadRole, store->unreadTotal());
    if (allChosen)
        all->setSelected(true);
    for (const QString& peer : store->peers()) {
        if (core.contacts().findContact(peer) >= 0)
            continue;
        auto* entry = new QListWidgetItem(peer, otherConversations);
        entry->setData(conversationentry::PeerRole, peer);
        entry->setToolTip(QStringLiteral("%1 is not in your contacts").arg(peer));
        decorateEntry(entry, peer);
        if (!allChosen && peer == shownPeer)
            entry->setSelected(true);
    }
    // Adding is offered only while a single station that is no contact is shown.
    addStation->setEnabled(!allChosen && !shownPeer.isEmpty() &&
                           core.contacts().findContact(shownPeer) < 0);
}

// The All entry carries an empty peer. Choosing it shows every message but keeps the chosen
// addressee and disables adding.
void MainWindow::OtherConversations_Click() {
    const QList<QListWidgetItem*> selected = otherConversations->selectedItems();
    if (selected.isEmpty())
        return;
    const QString peer = selected.first()->data(conversationentry::PeerRole).toString();
    {
        const QSignalBlocker quiet(contactList);
        contactList->clearSelection();
    }
    if (!peer.isEmpty())
        chooseAddressee({peer, QString(), false});
    addStation->setEnabled(!peer.isEmpty());
    showConversationOf(peer);
}

// Reloads the model only for a different peer. The empty peer stands for All and marks every
// conversation read.
void MainWindow::showConversationOf(const QString& peer) {
    if (peer != shownConversation->shownPeer())
        shownConversation->showConversation(peer);
    // Read once the user can see it: now, or when the window becomes active.
    if (!isActiveWindow())
        return;
    if (peer.isEmpty())
        store->markAllRead();
    else
        store->markRead(peer);
}

// A contact is selected in the contact list; any other known station, or the empty peer, is
// selected through the other list.
void MainWindow::selectConversation(const QString& peer) {
    if (!peer.isEmpty()) {
        for (int row = 0; row < contactList->count(); ++row) {
            if (callsignOf(contactList->item(row)) == peer) {
                contactList->setCurrentRow(row);
                List1_Click(); // also when it was the current row already
                return;
            }
        }
        // A station that is neither a contact nor in the store changes nothing.
        if (core.contacts().findContact(peer) < 0 && !store->conversation(peer))
            return;
    }
    // The empty peer matches the All entry at row 0.
    for (int row = 0; row < otherConversations->count(); ++row) {
        QListWidgetItem* entry = otherConversations->item(row);
        if (entry->data(conversationentry::PeerRole).toString() == peer) {
            otherConversations->setCurrentItem(entry);
            OtherConversations_Click();
            return;
        }
    }
}

// An invalid index, as replyToCurrent passes when no received line exists, does nothing.
void MainWindow::replyTo(const QModelIndex& line) {
    if (!line.isValid())
        return;
    writeTo(replyAddressee(line));
    composeBox->setFocus();
}

void MainWindow::replyToCurrent() {
    QModelIndex line = conversationView->currentIndex();
    // With no current line, or an own one, the search runs back from the last row to the newest
    // line not marked own. With rows received, own, own it stops at row 0.
    if (!line.isValid() || line.data(ConversationModel::OwnRole).toBool()) {
        line = QModelIndex();
        for (int row = shownConversation->rowCount() - 1; row >= 0 && !line.isValid(); --row) {
            const QModelIndex candidate = shownConversation->index(row);
            if (!candidate.data(ConversationModel::OwnRole).toBool())
                line = candidate;
        }
    }
    replyTo(line);
}

// Does nothing while All is shown or when the station is a contact already.
void MainWindow::addShownStationAsContact() {
    const QString callsign = shownConversation->shownPeer();
    if (callsign.isEmpty() || core.contacts().findContact(callsign) >= 0)
        return;
    prompter->inputBox(
        tr("Enter Name"), tr("Add Contact"), QString(), [this, callsign](const QString& name) {
            const Words refusal =
                core.contacts().addContactWords(callsign, name, QStringLiteral("noimage.jpg"));
            if (!refusal.isEmpty()) {
                prompter->messageBox(refusal.translated(), QStringLiteral("Tarnby"));
                return;
            }
            // After the add, selectConversation looks in the contact list first, so the station is
            // chosen there as a contact once it is listed.
            refreshOtherConversations();
            selectConversation(callsign);
        });
}

void MainWindow::conversationMenu(const QPoint& at) {
    const QModelIndex line = conversationView->indexAt(at);
    if (!line.isValid())
        return;
    // Shown without waiting for the choice: the event loop runs on meanwhile.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("conversationMenu"));
    // Popped up rather than executed, the menu frees itself when it closes. The lambdas copy what
    // they need from the line beforehand.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString peer = line.data(ConversationModel::PeerRole).toString();
    const quint64 id = line.data(ConversationModel::OutgoingIdRole).toULongLong();
    const QVariant state = line.data(ConversationModel::DeliveryStateRole);
    const QString text = line.data(Qt::DisplayRole).toString();
    const QString replyTo = replyAddressee(line);
    menu->addAction(tr("Reply to %1").arg(replyTo), this, [this, replyTo] {
        writeTo(replyTo);
        composeBox->setFocus();
    });
    // Cancel is offered only while the message waits. A false return from cancelOutgoing is told
    // on the status line.
    if (state.isValid() && state.toInt() == int(OutgoingMessage::State::Waiting))
        menu->addAction(tr("Cancel sending"), this, [this, id] {
            if (!core.messages().cancelOutgoing(id))
                core.statusBoard().setStatus(
                    Words::say(QT_TRANSLATE_NOOP("Words", "That message is no longer waiting")));
        });
    // Send again is offered only for a message that ended NotDelivered, Cancelled or Rejected.
    if (state.isValid() && (state.toInt() == int(OutgoingMessage::State::NotDelivered) ||
                            state.toInt() == int(OutgoingMessage::State::Cancelled) ||
                            state.toInt() == int(OutgoingMessage::State::Rejected)))
        menu->addAction(tr("Send again"), this, [this, id] {
            if (!core.messages().sendAgain(id))
                core.statusBoard().setStatus(
                    Words::say(QT_TRANSLATE_NOOP("Words", "That message cannot be sent again")));
        });
    // Lines of a group get neither the add action nor a path menu.
    const bool ofGroup = !line.data(ConversationModel::GroupRole).toString().isEmpty();
    if (!ofGroup && core.contacts().findContact(peer) < 0)
        menu->addAction(tr("Add %1 to contacts").arg(peer), this, [this, peer] {
            // Choosing the conversation first matters: addShownStationAsContact reads the shown
            // peer, which is empty while All is shown.
            selectConversation(peer);
            addShownStationAsContact();
        });
    addIgnoreActions(menu, line);
    if (!ofGroup)
        addPathMenu(menu, peer);
    // The text is copied into the lambda, so Copy takes the line as it was when the menu opened.
    menu->addAction(tr("Copy"), this, [text] { QApplication::clipboard()->setText(text); });
    menu->popup(conversationView->viewport()->mapToGlobal(at));
}

void MainWindow::addPathMenu(QMenu* menu, const QString& peer) {
    // The conversation's digipeater path on the radio, ticked where it stands.
    QMenu* pathMenu = menu->addMenu(tr("Path on the radio"));
    pathMenu->setObjectName(QStringLiteral("pathMenu"));
    // Anything other than the UNPROTO or direct choice is a custom path, so exactly one of the
    // three entries is ticked.
    const QString current = core.paths().choice(peer);
    const auto choose = [this, peer](const QString& choice) {
        if (const Words refused = core.paths().setWords(peer, choice); !refused.isEmpty())
            core.statusBoard().setStatus(refused);
        else
            core.statusBoard().setStatus(
                Words::say(QT_TRANSLATE_NOOP("Words", "Messages to %1 go by %2"),
                           {Words::plain(peer), Words::plain(core.paths().choice(peer))}));
    };
    // The helper captures by reference because it runs only here. Each action's lambda copies
    // choose and choice, because it runs after this function has returned.
    const auto add = [&](const QString& label, const QString& choice) {
        QAction* action = pathMenu->addAction(label, this, [choose, choice] { choose(choice); });
        action->setCheckable(true);
        action->setChecked(current == choice);
    };
    add(tr("UNPROTO (%1)").arg(core.settings().UNPROTO),
        QLatin1String(ConversationPaths::unprotoChoice));
    add(tr("Direct (no digipeaters)"), QLatin1String(ConversationPaths::directChoice));
    const bool custom = current != QLatin1String(ConversationPaths::unprotoChoice) &&
                        current != QLatin1String(ConversationPaths::directChoice);
    QAction* other = pathMenu->addAction(
        custom ? tr("Custom: %1...").arg(current) : tr("Custom..."), this,
        [this, peer, choose, custom, current] {
            // Shown without waiting: the event loop runs on meanwhile.
            auto* ask = new QInputDialog(this);
            ask->setObjectName(QStringLiteral("pathDialog"));
            ask->setAttribute(Qt::WA_DeleteOnClose);
            ask->setWindowTitle(tr("Path to %1").arg(peer));
            ask->setLabelText(tr("Digipeaters, comma-separated (such as WIDE1-1):"));
            ask->setTextValue(custom ? current : QString());
            // The entered text goes to choose, where a path the station refuses is told on the
            // status line.
            connect(ask, &QInputDialog::textValueSelected, this, choose);
            ask->open();
        });
    other->setCheckable(true);
    other->setChecked(custom);

    QAction* once = menu->addAction(tr("Send once, no ack expected"));
    once->setObjectName(QStringLiteral("sendOnceAction"));
    once->setCheckable(true);
    once->setChecked(core.paths().sendsOnce(peer));
    connect(once, &QAction::toggled, this,
            [this, peer](bool on) { core.paths().setSendsOnce(peer, on); });
}

// Rebuilding the other list is all that is left: stations of the restored lines that are no
// contacts appear in it.
void MainWindow::restoreHistory() {
    // The station read the archive's end into the conversations at its start.
    refreshOtherConversations();
}
