#include "ui/setup.h"

#include "base/callsign.h"
#include "station/settings_checks.h"
#include "station/station.h"
#include "transport/uiview32/uiview32_link.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QGroupBox* panel(const QString& heading) {
    auto* box = new QGroupBox(heading);
    useFamily(box, fonts::comicSans);
    return box;
}

// A secret field: dots, with a toggle beside it that shows the text while it is ticked.
QWidget* withShowToggle(QLineEdit* field, QCheckBox*& toggle, const char* toggleName) {
    field->setEchoMode(QLineEdit::Password);
    toggle = named(new QCheckBox(QStringLiteral("Show")), toggleName);
    QObject::connect(toggle, &QCheckBox::toggled, field, [field](bool shown) {
        field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(toggle);
    return row;
}

// A box is ticked for any setting but exactly "false"; a cleared box saves "false".
bool flagIsOn(const QString& value) {
    return value != QLatin1String("false");
}
QString flagText(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

setup::setup(Station& station, QWidget* parent) : QDialog(parent), station(station) {
    setObjectName(QStringLiteral("setup"));
    setWindowTitle(QStringLiteral("Setup"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildPanels();
}

QString setup::unavailableText() {
    return QLatin1String(uiView32UnavailableText);
}

void setup::buildPanels() {
    callsign = named(new QLineEdit, "callsign");
    Combo1 = named(new QComboBox, "Combo1");
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    minimize = named(new QCheckBox(QStringLiteral("Minimize on start-up")), "minimize");
    telnet_enabled = named(new QCheckBox(QStringLiteral("Telnet Enabled")), "telnet_enabled");
    agw_host = named(new QLineEdit, "agw_host");
    agw_port = named(new QLineEdit, "agw_port");
    agw_tx_port = named(new QLineEdit, "agw_tx_port");
    net_host = named(new QLineEdit, "net_host");
    net_port = named(new QLineEdit, "net_port");
    net_val_code = named(new QLineEdit, "net_val_code");
    net_filter = named(new QLineEdit, "net_filter");
    telnet_port = named(new QLineEdit, "telnet_port");
    telnet_username = named(new QLineEdit, "telnet_username");
    telnet_password = named(new QLineEdit, "telnet_password");
    Command1 = named(new QPushButton(QStringLiteral("Auto Setup")), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Save Settings")), "Command2");
    Command3 = named(new QPushButton(QStringLiteral("Cancel")), "Command3");
    // Enter saves, wherever the focus is; Space still presses the focused button.
    Command1->setAutoDefault(false);
    Command3->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &setup::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &setup::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &setup::Command3_Click);

    QGroupBox* general = panel(QStringLiteral("General Settings"));
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(QStringLiteral("Callsign"), callsign);
    generalForm->addRow(QStringLiteral("Communication Type"), Combo1);
    generalForm->addRow(minimize);
    generalForm->addRow(telnet_enabled);

    QGroupBox* uiView32 = panel(QStringLiteral("UI-View32"));
    auto* uiView32Layout = new QVBoxLayout(uiView32);
    uiView32Layout->addWidget(Command1);
    uiView32Layout->addStretch();

    QGroupBox* agw = panel(QStringLiteral("AGW"));
    auto* agwForm = new QFormLayout(agw);
    agwForm->addRow(QStringLiteral("IP/Host Name"), agw_host);
    agwForm->addRow(QStringLiteral("Port"), agw_port);
    agwForm->addRow(QStringLiteral("Port to TX On"), agw_tx_port);

    QGroupBox* telnet = panel(QStringLiteral("Telnet"));
    auto* telnetForm = new QFormLayout(telnet);
    telnetForm->addRow(QStringLiteral("Port"), telnet_port);
    telnetForm->addRow(QStringLiteral("Username"), telnet_username);
    telnetForm->addRow(
        QStringLiteral("Password"),
        withShowToggle(telnet_password, telnet_password_show, "telnet_password_show"));
    addBuiltInPasswordNote(telnetForm);

    QGroupBox* internet = panel(QStringLiteral("Internet APRS Server"));
    auto* internetForm = new QFormLayout(internet);
    internetForm->addRow(QStringLiteral("IP/Host Name"), net_host);
    internetForm->addRow(QStringLiteral("Port"), net_port);
    internetForm->addRow(QStringLiteral("Validation Code "),
                         withShowToggle(net_val_code, net_val_code_show, "net_val_code_show"));
    internetForm->addRow(QStringLiteral("Filter Param"), net_filter);

    QGroupBox* action = panel(QStringLiteral("Action"));
    auto* actionLayout = new QVBoxLayout(action);
    actionLayout->addWidget(Command2);
    actionLayout->addWidget(Command3);
    actionLayout->addStretch();

    firstStartNote = named(new QLabel(firstStartText()), "firstStartNote");
    firstStartNote->setWordWrap(true);
    problem = named(new QLabel, "problem");
    problem->setWordWrap(true);
    problem->setForegroundRole(QPalette::BrightText);
    problem->setBackgroundRole(QPalette::Highlight);
    problem->setAutoFillBackground(true);
    problem->setMargin(4);
    problem->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(firstStartNote, 0, 0, 1, 2);
    grid->addWidget(general, 1, 0);
    grid->addWidget(uiView32, 1, 1);
    grid->addWidget(agw, 2, 0);
    grid->addWidget(telnet, 2, 1);
    grid->addWidget(internet, 3, 0);
    grid->addWidget(action, 3, 1);
    grid->addWidget(problem, 4, 0, 1, 2);
    // The buttons have their dialog now: a default set before that would not take.
    Command2->setDefault(true);
}

QString setup::firstStartText() {
    return QStringLiteral(
        "Welcome to Tarnby. Enter your call sign, choose the Communication Type (AGW for Dire "
        "Wolf or another AGW Packet Engine, Internet for an APRS-IS server) and fill in its "
        "panel, then press Save Settings.");
}

void setup::fill() {
    Combo1->clear();
    Combo1->addItems(
        {QStringLiteral("UI-View32"), QStringLiteral("AGW"), QStringLiteral("Internet")});
    const Settings& settings = station.settings();
    callsign->setText(settings.HOME_CALLSIGN);
    // Shown as stored, also when it names none of the transports.
    Combo1->setEditText(settings.COMMS_TYPE);
    agw_host->setText(settings.AGW_HOST);
    agw_port->setText(settings.AGW_PORT);
    agw_tx_port->setText(settings.AGW_TX_PORT);
    net_host->setText(settings.NET_HOST);
    net_port->setText(settings.NET_PORT);
    net_val_code->setText(settings.NET_VALIDATION_CODE);
    net_filter->setText(settings.NET_FILTER);
    minimize->setChecked(flagIsOn(settings.MINIMIZE_ON_STARTUP));
    telnet_password->setText(settings.ACTUAL_PASSWORD);
    telnet_username->setText(settings.ACTUAL_USERNAME);
    telnet_port->setText(settings.REMOTE_PORT);
    telnet_enabled->setChecked(flagIsOn(settings.REMOTE_ENABLED));
    telnet_password_show->setChecked(false);
    net_val_code_show->setChecked(false);
    // At the first start (the call sign still the default) the dialog says what to do.
    firstStartNote->setVisible(settings.HOME_CALLSIGN == QLatin1String("NOCALL"));
    // The note on the console's built-in password joins here.
    problem->clear();
    problem->hide();
}

QStringList setup::problems(QWidget** firstWrong) const {
    // The same checks as `tarnby --set`, captioned with the fields' labels.
    const QString commsType = Combo1->currentText();
    const auto check = [&](const char* key, QLineEdit* field, const char* caption) {
        return settingschecks::problem(QLatin1String(key), field->text(), commsType,
                                       QLatin1String(caption));
    };
    const struct {
        QWidget* field;
        QString problem;
    } checks[] = {
        {callsign, settingschecks::callsign(callsign->text(), callsignRule())},
        {agw_host, check("AGW_HOST", agw_host, "AGW IP/Host Name")},
        {agw_port, check("AGW_PORT", agw_port, "AGW Port")},
        {agw_tx_port, check("AGW_TX_PORT", agw_tx_port, "Port to TX On")},
        {net_host, check("NET_HOST", net_host, "Internet APRS Server IP/Host Name")},
        {net_port, check("NET_PORT", net_port, "Internet APRS Server Port")},
        {net_val_code, check("NET_VALIDATION_CODE", net_val_code, "Validation Code")},
        {net_filter, check("NET_FILTER", net_filter, "Filter")},
        {telnet_username, check("ACTUAL_USERNAME", telnet_username, "Telnet Username")},
        {telnet_password, check("ACTUAL_PASSWORD", telnet_password, "Telnet Password")},
        {telnet_port, check("REMOTE_PORT", telnet_port, "Telnet Port")},
    };
    QStringList found;
    for (const auto& check : checks) {
        if (check.problem.isEmpty())
            continue;
        if (found.isEmpty() && firstWrong)
            *firstWrong = check.field;
        found << check.problem;
    }
    return found;
}

void setup::Command1_Click() {
    if (!station.startupUI_View32()) {
        prompter.messageBox(unavailableText(), QStringLiteral("Tarnby"));
        return;
    }
    callsign->setText(station.getUIVCallsign());
    Combo1->setEditText(QStringLiteral("UI-View32"));
}

void setup::Command2_Click() {
    QWidget* firstWrong = nullptr;
    if (const QStringList found = problems(&firstWrong); !found.isEmpty()) {
        problem->setText(found.join(QLatin1Char('\n')));
        problem->show();
        growToContent();
        firstWrong->setFocus();
        return;
    }
    callsign->setText(normalizedCallsign(callsign->text()));
    const Settings before = station.settings();
    // Every field is read before the first write: each write reloads the settings.
    const struct {
        const char* key;
        QString value;
        bool upCase;
    } fields[] = {
        {"COMMS_TYPE=", Combo1->currentText(), false},
        {"HOME_CALLSIGN=", callsign->text(), true},
        {"AGW_HOST=", agw_host->text(), false},
        {"AGW_PORT=", agw_port->text(), false},
        {"AGW_TX_PORT=", agw_tx_port->text(), false},
        {"NET_HOST=", net_host->text(), false},
        {"NET_PORT=", net_port->text(), false},
        {"NET_VALIDATION_CODE=", net_val_code->text(), false},
        {"NET_FILTER=", net_filter->text(), false},
        {"MINIMIZE_ON_STARTUP=", flagText(minimize), false},
        // Kept as typed: a password's letter case is part of it.
        {"ACTUAL_PASSWORD=", telnet_password->text(), false},
        {"ACTUAL_USERNAME=", telnet_username->text(), true},
        {"REMOTE_PORT=", telnet_port->text(), false},
        {"REMOTE_ENABLED=", flagText(telnet_enabled), false},
    };
    for (const auto& field : fields)
        station.changeConfig(QLatin1String(field.key), field.value, field.upCase);
    close();
    // The links and the console start again when their settings changed.
    station.applySettings(before);
}

CallsignRule setup::callsignRule() const {
    return settingschecks::callsignRuleFor(Combo1->currentText());
}

void setup::addBuiltInPasswordNote(QFormLayout* telnetForm) {
    builtInPasswordNote = named(
        new QLabel(QStringLiteral("While the password is the built-in one, the console answers "
                                  "this computer only. Choose your own to reach it from others.")),
        "builtInPasswordNote");
    builtInPasswordNote->setWordWrap(true);
    telnetForm->addRow(builtInPasswordNote);
    connect(telnet_password, &QLineEdit::textChanged, this, &setup::showBuiltInPasswordNote);
}

void setup::showBuiltInPasswordNote() {
    builtInPasswordNote->setVisible(isBuiltInPassword(telnet_password->text()));
}

void setup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    growToContent();
}

void setup::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (hasHeightForWidth())
        setMinimumHeight(heightForWidth(event->size().width()));
}

void setup::growToContent() {
    layout()->activate();
    const int wide = std::max(width(), sizeHint().width());
    QSize wanted(
        wide, std::max(height(), hasHeightForWidth() ? heightForWidth(wide) : sizeHint().height()));
    if (const QScreen* shownOn = screen())
        wanted = wanted.boundedTo(shownOn->availableGeometry().size());
    if (wanted != size())
        resize(wanted);
}

void setup::Command3_Click() {
    close();
}
