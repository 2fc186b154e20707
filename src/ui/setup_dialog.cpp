#include "ui/setup_dialog.h"

#include "base/aprs_is_port_hint.h"
#include "base/callsign.h"
#include "base/language.h"
#include "base/qr_code.h"
#include "messaging/link_kind.h"
#include "station/settings_checks.h"
#include "station/station.h"
#include "transport/kiss/kiss_serial_connection.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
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
    toggle = named(new QCheckBox(QCoreApplication::translate("SetupDialog", "Show")), toggleName);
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

QString flagText(const QCheckBox* box) {
    return settingschema::boolValue(box->isChecked());
}

const settingschema::SettingKey& commsTypeKey() {
    return settingschema::of(&Settings::COMMS_TYPE);
}

} // namespace

SetupDialog::SetupDialog(Station& station, QWidget* parent) : QDialog(parent), station(station) {
    setObjectName(QStringLiteral("setup"));
    setWindowTitle(tr("Setup"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildPanels();
}

QString SetupDialog::unavailableText() {
    return LinkSlots::uiView32UnavailableText().translated();
}

void SetupDialog::buildPanels() {
    callsign = named(new QLineEdit, "callsign");
    commsType = named(new QComboBox, "Combo1");
    commsType->setEditable(true);
    commsType->setInsertPolicy(QComboBox::NoInsert);
    sendPath = named(new QComboBox, "send_path");
    commsType->setProperty("settingKey", QString(commsTypeKey().name()));
    sendPath->setProperty("settingKey", QStringLiteral("SEND_PATH"));
    sendPath->setToolTip(
        tr("With AGW and Internet: how the copies of a message leave. A link that is down never "
           "takes one: the other carries everything."));
    minimizeOnStartup = named(new QCheckBox(tr("Minimize on start-up")), "minimize");
    telnetEnabled = named(new QCheckBox(tr("Telnet Enabled")), "telnet_enabled");
    agwHost = named(new QLineEdit, "agw_host");
    agwPort = named(new QLineEdit, "agw_port");
    agwTxPort = named(new QLineEdit, "agw_tx_port");
    netHost = named(new QLineEdit, "net_host");
    netPort = named(new QLineEdit, "net_port");
    validationCode = named(new QLineEdit, "net_val_code");
    netFilter = named(new QLineEdit, "net_filter");
    tacticalCalls = named(new QLineEdit, "tactical_calls");
    tacticalCalls->setPlaceholderText(tr("such as MYCLUB-NET,EVENT1"));
    tacticalCalls->setToolTip(
        tr("Tactical calls whose messages you see in a group conversation, comma separated. "
           "Messages to them are never acked, and yours to them go out once, unnumbered."));
    tacticalWarning = named(new QLabel, "tactical_warning");
    tacticalWarning->setWordWrap(true);
    tacticalWarning->hide();
    connect(tacticalCalls, &QLineEdit::textChanged, this, [this](const QString& typed) {
        const QString warning = settingschecks::tacticalCallsWarning(typed).translated();
        tacticalWarning->setText(warning);
        tacticalWarning->setVisible(!warning.isEmpty());
    });
    kissHost = named(new QLineEdit, "kiss_host");
    kissPort = named(new QLineEdit, "kiss_port");
    kissDevice = named(new QComboBox, "kiss_device");
    kissDevice->setEditable(true);
    kissDevice->lineEdit()->setObjectName(QStringLiteral("kiss_device_text"));
    kissDevice->lineEdit()->setPlaceholderText(
        Words::say(settingschema::of(&Settings::KISS_DEVICE).hint).translated());
    kissSpeed = named(new QLineEdit, "kiss_speed");
    kissTxPort = named(new QLineEdit, "kiss_tx_port");
    kissTxDelay = named(new QLineEdit, "kiss_txdelay");
    kissPersist = named(new QLineEdit, "kiss_persist");
    kissSlotTime = named(new QLineEdit, "kiss_slottime");
    kissTxTail = named(new QLineEdit, "kiss_txtail");
    for (QLineEdit* parameter : {kissTxDelay, kissPersist, kissSlotTime, kissTxTail})
        parameter->setPlaceholderText(tr("the TNC's own"));
    kissFullDuplex = named(new QCheckBox(tr("Full duplex")), "kiss_fullduplex");
    telnetPort = named(new QLineEdit, "telnet_port");
    telnetUsername = named(new QLineEdit, "telnet_username");
    telnetPassword = named(new QLineEdit, "telnet_password");
    webEnabled = named(new QCheckBox(tr("Browser Page Enabled")), "web_enabled");
    webPort = named(new QLineEdit, "web_port");
    webCert = named(new QLineEdit, "web_cert");
    webKey = named(new QLineEdit, "web_key");
    webCert->setPlaceholderText(tr("PEM file, for HTTPS"));
    webKey->setPlaceholderText(tr("PEM file, for HTTPS"));
    position = named(new QLineEdit, "position");
    position->setPlaceholderText(tr("such as 49.0583,-72.0292 or FN31pr"));
    position->setToolTip(Words::say(settingschema::of(&Settings::POSITION).hint).translated());
    beaconSymbol = named(new QComboBox, "beacon_symbol");
    timeFormat = named(new QComboBox, "time_format");
    windowLanguage = named(new QComboBox, "language");
    windowLanguage->setToolTip(tr("The window speaks it from its next start."));
    beaconComment = named(new QLineEdit, "beacon_comment");
    beaconComment->setMaxLength(43);
    positionAmbiguity = named(new QLineEdit, "position_ambiguity");
    positionAmbiguity->setToolTip(
        Words::say(settingschema::of(&Settings::POSITION_AMBIGUITY).hint).translated());
    statusText = named(new QLineEdit, "status_text");
    statusText->setMaxLength(62);
    gpsd = named(new QLineEdit, "gpsd");
    gpsd->setPlaceholderText(tr("host:port, empty: off"));
    bindings = {
        {&Settings::HOME_CALLSIGN, callsign},
        {&Settings::AGW_HOST, agwHost},
        {&Settings::AGW_PORT, agwPort},
        {&Settings::AGW_TX_PORT, agwTxPort},
        {&Settings::KISS_HOST, kissHost},
        {&Settings::KISS_PORT, kissPort},
        {&Settings::KISS_DEVICE, kissDevice->lineEdit()},
        {&Settings::KISS_SPEED, kissSpeed},
        {&Settings::KISS_TX_PORT, kissTxPort},
        {&Settings::KISS_TXDELAY, kissTxDelay},
        {&Settings::KISS_PERSIST, kissPersist},
        {&Settings::KISS_SLOTTIME, kissSlotTime},
        {&Settings::KISS_TXTAIL, kissTxTail},
        {&Settings::KISS_FULLDUPLEX, kissFullDuplex},
        {&Settings::NET_HOST, netHost},
        {&Settings::NET_PORT, netPort},
        {&Settings::NET_VALIDATION_CODE, validationCode},
        {&Settings::NET_FILTER, netFilter},
        {&Settings::TACTICAL_CALLS, tacticalCalls},
        {&Settings::MINIMIZE_ON_STARTUP, minimizeOnStartup},
        {&Settings::ACTUAL_PASSWORD, telnetPassword},
        {&Settings::ACTUAL_USERNAME, telnetUsername},
        {&Settings::REMOTE_PORT, telnetPort},
        {&Settings::REMOTE_ENABLED, telnetEnabled},
        {&Settings::WEB_ENABLED, webEnabled},
        {&Settings::WEB_PORT, webPort},
        {&Settings::WEB_CERT, webCert},
        {&Settings::WEB_KEY, webKey},
        {&Settings::POSITION, position},
        {&Settings::BEACON_SYMBOL, beaconSymbol},
        {&Settings::TIME_FORMAT, timeFormat},
        {&Settings::LANGUAGE, windowLanguage},
        {&Settings::BEACON_COMMENT, beaconComment},
        {&Settings::POSITION_AMBIGUITY, positionAmbiguity},
        {&Settings::STATUS_TEXT, statusText},
        {&Settings::GPSD, gpsd},
    };
    for (const Binding& binding : bindings)
        binding.widget->setProperty("settingKey", QString(settingschema::of(binding.field).name()));
    autoSetupButton = named(new QPushButton(tr("Auto Setup")), "Command1");
    saveButton = named(new QPushButton(tr("Save Settings")), "Command2");
    cancelButton = named(new QPushButton(tr("Cancel")), "Command3");
    // Enter saves, wherever the focus is; Space still presses the focused button.
    autoSetupButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    connect(autoSetupButton, &QPushButton::clicked, this, &SetupDialog::Command1_Click);
    connect(saveButton, &QPushButton::clicked, this, &SetupDialog::Command2_Click);
    connect(cancelButton, &QPushButton::clicked, this, &SetupDialog::Command3_Click);

    QGroupBox* general = panel(tr("General Settings"));
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(tr("Callsign"), callsign);
    generalForm->addRow(tr("Communication Type"), commsType);
    auto* kissChoice = named(new QLabel(kissChoiceText()), "kiss_choice");
    kissChoice->setWordWrap(true);
    generalForm->addRow(kissChoice);
    generalForm->addRow(tr("Send Path"), sendPath);
    generalForm->addRow(tr("Time of day"), timeFormat);
    generalForm->addRow(tr("Language"), windowLanguage);
    // The send path matters only with both links.
    connect(commsType, &QComboBox::currentTextChanged, this,
            [this] { sendPath->setEnabled(linkKindsFor(commsTypeValue()).size() > 1); });
    generalForm->addRow(tr("Tactical Calls"), tacticalCalls);
    generalForm->addRow(tacticalWarning);
    generalForm->addRow(minimizeOnStartup);

    QGroupBox* uiView32 = panel(QStringLiteral("UI-View32"));
    auto* uiView32Layout = new QVBoxLayout(uiView32);
    uiView32Layout->addWidget(autoSetupButton);
    uiView32Layout->addStretch();

    QGroupBox* agw = panel(QStringLiteral("AGW"));
    auto* agwForm = new QFormLayout(agw);
    agwForm->addRow(tr("IP/Host Name"), agwHost);
    agwForm->addRow(tr("Port"), agwPort);
    agwForm->addRow(tr("Port to TX On"), agwTxPort);

    QGroupBox* kiss = panel(tr("KISS TNC"));
    auto* kissForm = new QFormLayout(kiss);
    kissForm->addRow(tr("IP/Host Name"), kissHost);
    kissForm->addRow(tr("Port"), kissPort);
    kissForm->addRow(tr("Serial Device"), kissDevice);
    kissForm->addRow(tr("Serial Speed"), kissSpeed);
    kissForm->addRow(tr("TNC Port to TX On"), kissTxPort);
    // The TNC's own channel settings, sent only when set.
    auto* timing = new QGridLayout;
    timing->addWidget(new QLabel(tr("TX Delay")), 0, 0);
    timing->addWidget(kissTxDelay, 0, 1);
    timing->addWidget(new QLabel(tr("TX Tail")), 0, 2);
    timing->addWidget(kissTxTail, 0, 3);
    timing->addWidget(new QLabel(tr("Persistence")), 1, 0);
    timing->addWidget(kissPersist, 1, 1);
    timing->addWidget(new QLabel(tr("Slot Time")), 1, 2);
    timing->addWidget(kissSlotTime, 1, 3);
    kissForm->addRow(timing);
    kissForm->addRow(kissFullDuplex);

    // Both remote faces take the same user name and password.
    QGroupBox* telnet = panel(tr("Remote access"));
    auto* telnetForm = new QFormLayout(telnet);
    telnetForm->addRow(tr("Username"), telnetUsername);
    telnetForm->addRow(tr("Password"),
                       withShowToggle(telnetPassword, telnetPasswordShow, "telnet_password_show"));
    addBuiltInPasswordNote(telnetForm);
    telnetForm->addRow(telnetEnabled);
    telnetForm->addRow(tr("Port"), telnetPort);
    telnetForm->addRow(webEnabled);
    telnetForm->addRow(tr("Browser Port"), webPort);
    telnetForm->addRow(tr("Certificate"), webCert);
    telnetForm->addRow(tr("Private Key"), webKey);
    pageAddress = named(new QLabel, "pageAddress");
    pageAddress->setWordWrap(true);
    pageAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pageQrCode = named(new QLabel, "pageQrCode");
    telnetForm->addRow(pageAddress);
    telnetForm->addRow(pageQrCode);
    connect(&station, &Station::pageAddressesChanged, this, &SetupDialog::showPageAddress);
    showPageAddress();

    QGroupBox* internet = panel(tr("Internet APRS Server"));
    auto* internetForm = new QFormLayout(internet);
    internetForm->addRow(tr("IP/Host Name"), netHost);
    internetForm->addRow(tr("Port"), netPort);
    auto* portHint = named(new QLabel(Words::say(aprsIsPortHint).translated()), "net_port_hint");
    portHint->setWordWrap(true);
    internetForm->addRow(portHint);
    internetForm->addRow(tr("Validation Code "),
                         withShowToggle(validationCode, validationCodeShow, "net_val_code_show"));
    internetForm->addRow(tr("Filter Param"), netFilter);

    // Why it matters is the position's tool tip and the note under the fields.
    QGroupBox* beacon = panel(tr("Beacon"));
    auto* beaconForm = new QFormLayout(beacon);
    beaconForm->addRow(tr("Position"), position);
    auto* why = named(new QLabel(tr("Without a position Tarnby sends no beacon, and "
                                    "iGates stop passing messages from APRS-IS to "
                                    "you over the radio.")),
                      "beacon_why");
    why->setWordWrap(true);
    beaconForm->addRow(why);
    beaconForm->addRow(tr("Symbol"), beaconSymbol);
    beaconForm->addRow(tr("Comment"), beaconComment);
    beaconForm->addRow(tr("Ambiguity (0-4)"), positionAmbiguity);
    beaconForm->addRow(tr("Status text"), statusText);
    beaconForm->addRow(QStringLiteral("gpsd"), gpsd);

    QGroupBox* action = panel(tr("Action"));
    auto* actionLayout = new QVBoxLayout(action);
    actionLayout->addWidget(saveButton);
    actionLayout->addWidget(cancelButton);
    actionLayout->addStretch();

    firstStartNote = named(new QLabel(firstStartText()), "firstStartNote");
    firstStartNote->setWordWrap(true);
    problemNote = named(new QLabel, "problem");
    problemNote->setWordWrap(true);
    problemNote->setForegroundRole(QPalette::BrightText);
    problemNote->setBackgroundRole(QPalette::Highlight);
    problemNote->setAutoFillBackground(true);
    problemNote->setMargin(4);
    problemNote->hide();

    // The panels scroll when the screen is smaller than they are (a 1024×600 netbook, a
    // language with longer words): every field stays reachable.
    panels = named(new QWidget, "setupPanels");
    auto* scroll = named(new QScrollArea, "setupScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* grid = new QGridLayout(panels);
    grid->addWidget(firstStartNote, 0, 0, 1, 2);
    grid->addWidget(general, 1, 0);
    grid->addWidget(uiView32, 1, 1);
    grid->addWidget(agw, 2, 0);
    grid->addWidget(telnet, 2, 1);
    grid->addWidget(internet, 3, 0);
    grid->addWidget(action, 3, 1);
    grid->addWidget(kiss, 4, 0);
    grid->addWidget(beacon, 4, 1);
    grid->addWidget(problemNote, 5, 0, 1, 2);
    scroll->setWidget(panels);
    // The buttons have their dialog now: a default set before that would not take.
    saveButton->setDefault(true);
}

QString SetupDialog::kissChoiceText() {
    return tr("A sound-card modem such as Dire Wolf: KISS over TCP (or AGW). A hardware TNC on USB "
              "or Bluetooth: KISS over a serial line. A LoRa APRS iGate: KISS over TCP.");
}

QString SetupDialog::firstStartText() {
    return tr("Welcome to Tarnby. Enter your call sign, choose the Communication Type (AGW or KISS "
              "over TCP for Dire Wolf, KISS over a serial line for a TNC on USB or Bluetooth, "
              "Internet for an APRS-IS server) and fill in its "
              "panel, then press Save Settings.");
}

void SetupDialog::fill() {
    // The transports of the schema; NONE, no link yet, only as the stored value.
    commsType->clear();
    for (const settingschema::Choice& choice : commsTypeKey().choices)
        if (QLatin1String(choice.value) != QLatin1String(commsTypeKey().defaultValue))
            commsType->addItem(Words::say(choice.label).translated(), QLatin1String(choice.value));
    const Settings& settings = station.settings();
    // Shown as stored, also when it names none of the transports.
    const int stored = commsType->findData(settings.COMMS_TYPE);
    commsType->setEditText(stored < 0 ? settings.COMMS_TYPE : commsType->itemText(stored));
    // The serial ports there are now, and the stored device also when it is not there.
    kissDevice->clear();
    kissDevice->addItems(KissSerialConnection::availableDevices());
    sendPath->clear();
    for (const settingschema::Choice& choice : settingschema::of(&Settings::SEND_PATH).choices)
        sendPath->addItem(Words::say(choice.label).translated(), QLatin1String(choice.value));
    // A value the file holds that is none of them is shown, and refused at Save.
    if (sendPath->findData(settings.SEND_PATH) < 0)
        sendPath->addItem(settings.SEND_PATH, settings.SEND_PATH);
    sendPath->setCurrentIndex(sendPath->findData(settings.SEND_PATH));
    timeFormat->clear();
    for (const settingschema::Choice& choice : settingschema::of(&Settings::TIME_FORMAT).choices)
        timeFormat->addItem(Words::say(choice.label).translated(), QLatin1String(choice.value));
    // Each language by its own name, so that a reader of any of them finds theirs.
    windowLanguage->clear();
    windowLanguage->addItem(tr("System language"), QString());
    for (const settingschema::Choice& choice : language::offered())
        windowLanguage->addItem(QString::fromUtf8(choice.label), QLatin1String(choice.value));
    beaconSymbol->clear();
    for (const settingschema::Choice& choice : settingschema::of(&Settings::BEACON_SYMBOL).choices)
        beaconSymbol->addItem(Words::say(choice.label).translated(), QLatin1String(choice.value));
    for (const Binding& binding : bindings) {
        if (auto* box = qobject_cast<QCheckBox*>(binding.widget))
            box->setChecked(settings.isOn(binding.field));
        else if (auto* edit = qobject_cast<QLineEdit*>(binding.widget))
            edit->setText(settings.*binding.field);
        else if (auto* list = qobject_cast<QComboBox*>(binding.widget)) {
            // A value the file holds that is none of the choices is shown, and refused.
            if (list->findData(settings.*binding.field) < 0)
                list->addItem(settings.*binding.field, settings.*binding.field);
            list->setCurrentIndex(list->findData(settings.*binding.field));
        }
    }
    telnetPasswordShow->setChecked(false);
    validationCodeShow->setChecked(false);
    // At the first start (the call sign still the default) the dialog says what to do.
    firstStartNote->setVisible(settings.HOME_CALLSIGN == QLatin1String("NOCALL"));
    // The note on the console's built-in password joins here.
    problemNote->clear();
    problemNote->hide();
}

Settings SetupDialog::wanted() const {
    Settings wanted = station.settings();
    wanted.COMMS_TYPE = commsTypeValue();
    wanted.SEND_PATH = sendPath->currentData().toString();
    for (const Binding& binding : bindings) {
        if (const auto* box = qobject_cast<const QCheckBox*>(binding.widget))
            wanted.*binding.field = flagText(box);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(binding.widget))
            wanted.*binding.field = edit->text();
        else if (const auto* list = qobject_cast<const QComboBox*>(binding.widget))
            wanted.*binding.field = list->currentData().toString();
    }
    // Stored as the schema stores them: the call sign trimmed and upper-cased, the
    // tactical calls in one spelling; the password as typed.
    for (const Settings::Key& key : Settings::keys())
        if (key.faces & settingschema::Window)
            wanted.*key.field = settingschecks::normalized(key, wanted.*key.field);
    return wanted;
}

QWidget* SetupDialog::widgetOf(const settingschema::SettingKey& key) const {
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->property("settingKey").toString() == key.name())
            return widget;
    return nullptr;
}

QStringList SetupDialog::problems(QWidget** firstWrong) const {
    // The same checks as `tarnby --set` and the page, on every key the dialog offers,
    // captioned with the fields' names.
    QList<const settingschema::SettingKey*> offered;
    for (const Settings::Key& key : Settings::keys())
        if (key.faces & settingschema::Window)
            offered.append(&key);
    QStringList found;
    for (const settingschecks::Refusal& refusal :
         settingschecks::refusals(wanted(), offered, settingschecks::Naming::ByCaption)) {
        if (found.isEmpty() && firstWrong)
            *firstWrong = widgetOf(*refusal.key);
        found << refusal.sentence.translated();
    }
    return found;
}

void SetupDialog::Command1_Click() {
    if (!station.links().startupUI_View32()) {
        prompter.messageBox(unavailableText(), QStringLiteral("Tarnby"));
        return;
    }
    callsign->setText(station.links().getUIVCallsign());
    commsType->setEditText(QStringLiteral("UI-View32"));
}

void SetupDialog::Command2_Click() {
    QWidget* firstWrong = nullptr;
    if (const QStringList found = problems(&firstWrong); !found.isEmpty()) {
        problemNote->setText(found.join(QLatin1Char('\n')));
        problemNote->show();
        growToContent();
        firstWrong->setFocus();
        return;
    }
    const Settings saved = wanted();
    callsign->setText(saved.HOME_CALLSIGN);
    close();
    // Written at once; the links and remote access start again when their settings
    // changed.
    station.saveSettings(saved);
}

QString SetupDialog::commsTypeValue() const {
    // A transport's words name it; anything else typed is taken as typed (and checked).
    const QString shown = commsType->currentText();
    const int listed = commsType->findText(shown);
    return listed < 0 ? shown : commsType->itemData(listed).toString();
}

void SetupDialog::addBuiltInPasswordNote(QFormLayout* telnetForm) {
    builtInPasswordNote =
        named(new QLabel(tr("While the password is the built-in one, the console and the "
                            "browser page answer this computer only. Choose your own to "
                            "reach them from others.")),
              "builtInPasswordNote");
    builtInPasswordNote->setWordWrap(true);
    telnetForm->addRow(builtInPasswordNote);
    connect(telnetPassword, &QLineEdit::textChanged, this, &SetupDialog::showBuiltInPasswordNote);
}

void SetupDialog::showPageAddress() {
    const QStringList addresses = station.pageAddresses();
    QString text;
    if (!addresses.isEmpty())
        //: %1 is the page's address, or several joined by " or "
        text = tr("Open the page on a phone at %1")
                   .arg(addresses.join(tr(" or ", "between the page's addresses")));
    if (!station.pageFingerprint().isEmpty())
        text += QLatin1Char('\n') +
                tr("Certificate SHA-256 fingerprint: %1").arg(station.pageFingerprint());
    pageAddress->setText(text);
    pageAddress->setVisible(!text.isEmpty());
    const QrCode code = addresses.isEmpty() ? QrCode{} : qrCodeOf(addresses.first());
    if (code.size == 0) {
        pageQrCode->clear();
        pageQrCode->hide();
        return;
    }
    // Four modules of quiet zone around dark modules on white, 4 pixels a module.
    const int quiet = 4;
    const int scale = 4;
    QImage image(code.size + 2 * quiet, code.size + 2 * quiet, QImage::Format_Mono);
    image.setColorCount(2);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size; ++x)
            if (code.at(x, y))
                image.setPixel(x + quiet, y + quiet, 1);
    pageQrCode->setPixmap(
        QPixmap::fromImage(image.scaled(image.width() * scale, image.height() * scale,
                                        Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    pageQrCode->setAccessibleName(tr("QR code of %1").arg(addresses.first()));
    pageQrCode->show();
}

void SetupDialog::showBuiltInPasswordNote() {
    builtInPasswordNote->setVisible(isBuiltInPassword(telnetPassword->text()));
}

void SetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    growToContent();
}

void SetupDialog::growToContent() {
    // As large as the panels want, within the screen; beyond it they scroll.
    panels->layout()->activate();
    const int wide = std::max(width(), panels->sizeHint().width());
    QSize wanted(wide,
                 std::max(height(), panels->hasHeightForWidth() ? panels->heightForWidth(wide)
                                                                : panels->sizeHint().height()));
    if (const QScreen* shownOn = screen())
        wanted = wanted.boundedTo(shownOn->availableGeometry().size());
    if (wanted != size())
        resize(wanted);
}

void SetupDialog::Command3_Click() {
    close();
}
