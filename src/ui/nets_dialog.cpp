/*
 * Lists the station's joined nets and tactical calls, plus a suggestion to join the check-in net
 * while it is not joined. The user can open, join or leave entries from here. Each item carries
 * its Kind and group in item data roles, which activate and leaveChosen read back. The list is
 * rebuilt from StationNets whenever it emits netsChanged. Opening a conversation goes through the
 * open callback given by the caller, and prompts and refusals go through the Prompter.
 */
#include "ui/nets_dialog.h"

#include "messaging/group_server.h"
#include "station/station_nets.h"
#include "ui/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

NetsDialog::NetsDialog(StationNets& nets, Prompter& prompter,
                       std::function<void(const QString&)> open, QWidget* parent)
    : QDialog(parent), nets(nets), prompter(prompter), open(std::move(open)) {
    setObjectName(QStringLiteral("netsDialog"));
    setWindowTitle(tr("Nets"));
    setAttribute(Qt::WA_DeleteOnClose);
    netList = new QListWidget;
    netList->setObjectName(QStringLiteral("netList"));
    netList->setWordWrap(true);
    joinButton = new QPushButton(tr("Join a net..."));
    joinButton->setObjectName(QStringLiteral("joinNetButton"));
    leaveButton = new QPushButton(tr("Leave"));
    leaveButton->setObjectName(QStringLiteral("leaveNetButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(joinButton);
    buttons->addWidget(leaveButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(netList);
    layout->addLayout(buttons);
    connect(netList, &QListWidget::itemActivated, this, &NetsDialog::activate);
    connect(joinButton, &QPushButton::clicked, this, [this] { joinNet(QString()); });
    connect(leaveButton, &QPushButton::clicked, this, &NetsDialog::leaveChosen);
    // Rebuilding is driven by this signal, so the join and leave handlers here do not refill the
    // list themselves.
    connect(&nets, &StationNets::netsChanged, this, &NetsDialog::refill);
    refill();
    resize(420, 300);
}

QString NetsDialog::checkInSentence() {
    return checkInSuggestion();
}

// The list is cleared, then refilled in a fixed order: nets, then tactical calls, then the
// suggestion. The suggestion row appears only while checkInNet is missing from joinedNets.
void NetsDialog::refill() {
    netList->clear();
    const auto add = [this](const QString& text, Kind kind, const QString& group) {
        auto* entry = new QListWidgetItem(text, netList);
        entry->setData(KindRole, int(kind));
        entry->setData(GroupRole, group);
        return entry;
    };
    for (const QString& group : nets.joinedNets())
        add(tr("%1 (net on %2)", "a net's group and its group server")
                .arg(group, nets.groupServer()),
            Kind::Net, group);
    for (const QString& call : nets.tacticalCalls())
        add(tr("%1 (tactical call)").arg(call), Kind::Tactical, call);
    if (!nets.joinedNets().contains(QLatin1String(checkInNet)))
        add(checkInSentence(), Kind::Suggestion, QLatin1String(checkInNet))
            ->setToolTip(tr("Double-click to join through %1").arg(nets.groupServer()));
}

// Activating the suggestion row starts a join for its group. Any other row opens that group's
// conversation through open.
void NetsDialog::activate(QListWidgetItem* entry) {
    if (!entry)
        return;
    const QString group = entry->data(GroupRole).toString();
    if (Kind(entry->data(KindRole).toInt()) == Kind::Suggestion)
        joinNet(group);
    else
        open(group);
}

// An empty group means the user is asked for the group name first; a given group goes straight to
// the greeting prompt. Both prompts answer through callbacks, and a blank answer at either step
// ends the join. The group is trimmed and upper-cased for captions and for open, while
// joinNetWords receives it as typed.
void NetsDialog::joinNet(const QString& group) {
    const auto withGroup = [this](const QString& chosen) {
        if (chosen.trimmed().isEmpty())
            return;
        prompter.inputBox(tr("Your greeting to %1 (it goes out as \"CQ %1 ...\"):")
                              .arg(chosen.trimmed().toUpper()),
                          tr("Join %1").arg(chosen.trimmed().toUpper()),
                          // Sent on the air as typed: the default stays English.
                          QStringLiteral("Hello from Tarnby"),
                          [this, chosen](const QString& greeting) {
                              if (greeting.trimmed().isEmpty())
                                  return;
                              const Words refusal = nets.joinNetWords(chosen, greeting);
                              if (!refusal.isEmpty())
                                  prompter.messageBox(refusal.translated(), tr("Nets"));
                              else
                                  open(chosen.trimmed().toUpper());
                          });
    };
    if (!group.isEmpty()) {
        withGroup(group);
        return;
    }
    prompter.inputBox(tr("The group to join on %1:").arg(nets.groupServer()), tr("Join a net"),
                      QString(), withGroup);
}

// Acts on the current item rather than on the selection. Suggestion rows cannot be left, so they
// return without a message. For nets and tactical calls, non-empty refusal words are shown in a
// message box.
void NetsDialog::leaveChosen() {
    const QListWidgetItem* entry = netList->currentItem();
    if (!entry)
        return;
    const QString group = entry->data(GroupRole).toString();
    Words refusal;
    switch (Kind(entry->data(KindRole).toInt())) {
    case Kind::Net:
        refusal = nets.leaveNet(group);
        break;
    case Kind::Tactical:
        refusal = nets.leaveTactical(group);
        break;
    case Kind::Suggestion:
        return;
    }
    if (!refusal.isEmpty())
        prompter.messageBox(refusal.translated(), tr("Nets"));
}
