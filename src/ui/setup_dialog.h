#pragma once
// The setup dialog: the user's call sign, the transport, the start-up flag, the
// parameters of the links and remote access (the console and the browser page). It is filled from
// the settings when opened, checks the fields and writes every one to the settings file when saved;
// a changed transport, call sign or console setting takes effect at once.
#include "base/callsign.h"
#include "base/settings.h"
#include "ui/prompter.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Station;

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit SetupDialog(Station& station, QWidget* parent = nullptr);

    // Fills every field from the settings, dropping unsaved edits; secrets are hidden
    // again.
    void fill();

    // Said when Auto Setup cannot reach the other program.
    static QString unavailableText();
    // The two sentences shown at the first start, while the call sign is NOCALL.
    static QString firstStartText();
    // Which KISS choice suits which TNC, in one sentence each.
    static QString kissChoiceText();

protected:
    void showEvent(QShowEvent* event) override;
    // A narrower dialog needs more height for its wrapped notes: it never gets less.

private:
    void buildPanels();
    // Grows the dialog to the height its notes need at its width, as far as the screen
    // allows: Qt gives a window with word-wrapped text at most two thirds of the screen at
    // its first show, which cut the notes in the panels.
    void growToContent();
    // What is wrong with the fields, one sentence each; `firstWrong` gets the first field
    // at fault.
    QStringList problems(QWidget** firstWrong) const;
    void Command1_Click(); // Auto Setup
    // Save refuses what the schema's checks refuse, with the sentences; an accepted call
    // sign is shown trimmed and in upper case.
    void Command2_Click(); // Save Settings
    void Command3_Click(); // Cancel
    // COMMS_TYPE as the combo names it ("AGW and Internet" is stored as AGW+Internet).
    QString commsTypeValue() const;
    // The settings the fields hold, as they would be saved.
    Settings wanted() const;
    // The field of a key (its "settingKey" property names the key).
    QWidget* widgetOf(const settingschema::SettingKey& key) const;
    // The note under the password: while it is the built-in one, the console and the
    // browser page serve this computer only.
    void addBuiltInPasswordNote(QFormLayout* telnetForm);
    void showBuiltInPasswordNote();
    // The browser page's addresses on this network, the first as a QR code.
    void showPageAddress();

    Station& station;
    // Told without blocking: the rest of the program keeps running meanwhile.
    DialogPrompter prompter{this};

    // The fields that hold one key's text or flag each (the combos are read apart).
    struct Binding {
        QString Settings::*field;
        QWidget* widget;
    };
    QList<Binding> bindings;

    QLineEdit* callsign = nullptr;
    QComboBox* commsType = nullptr;
    QComboBox* sendPath = nullptr; // SEND_PATH, as the item's data
    QCheckBox* minimizeOnStartup = nullptr;
    QCheckBox* telnetEnabled = nullptr;
    QLineEdit* agwHost = nullptr;
    QLineEdit* agwPort = nullptr;
    QLineEdit* agwTxPort = nullptr;
    QLineEdit* kissHost = nullptr;
    QLineEdit* kissPort = nullptr;
    QComboBox* kissDevice = nullptr; // the serial ports found, editable
    QLineEdit* kissSpeed = nullptr;
    QLineEdit* kissTxPort = nullptr;
    QLineEdit* kissTxDelay = nullptr;
    QLineEdit* kissPersist = nullptr;
    QLineEdit* kissSlotTime = nullptr;
    QLineEdit* kissTxTail = nullptr;
    QCheckBox* kissFullDuplex = nullptr;
    QLineEdit* netHost = nullptr;
    QLineEdit* netPort = nullptr;
    QLineEdit* validationCode = nullptr;
    QCheckBox* validationCodeShow = nullptr;
    QLineEdit* netFilter = nullptr;
    QLineEdit* tacticalCalls = nullptr;
    QLabel* tacticalWarning = nullptr;
    QLineEdit* telnetPort = nullptr;
    QLineEdit* telnetUsername = nullptr;
    QLineEdit* telnetPassword = nullptr;
    QCheckBox* telnetPasswordShow = nullptr;
    QLabel* builtInPasswordNote = nullptr;
    QLabel* pageAddress = nullptr;
    QLabel* pageQrCode = nullptr;
    QCheckBox* webEnabled = nullptr;
    QLineEdit* webPort = nullptr;
    QLineEdit* webCert = nullptr;
    QLineEdit* webKey = nullptr;
    // The beacon: the symbol as the item's data.
    QLineEdit* position = nullptr;
    QComboBox* beaconSymbol = nullptr;
    QComboBox* timeFormat = nullptr;     // TIME_FORMAT, as the item's data
    QComboBox* windowLanguage = nullptr; // LANGUAGE, as the item's data (empty: the system's)
    QLineEdit* beaconComment = nullptr;
    QLineEdit* positionAmbiguity = nullptr;
    QLineEdit* statusText = nullptr;
    QLineEdit* gpsd = nullptr;
    QPushButton* autoSetupButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QWidget* panels = nullptr; // every panel, inside the dialog's scroll area
    QLabel* firstStartNote = nullptr;
    QLabel* problemNote = nullptr;
};
