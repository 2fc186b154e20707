#pragma once
// The main window: contacts, compose box, conversation pane, status and indicator,
// menus and the tray icon. It owns the station and shows what the station signals.
#include "base/data_folder.h"
#include "station/station.h"
#include "ui/prompter.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class MessageArchive;
class TrayIcon;
class frmSplash;
class MessageNotif;
class SoundPlayer;
class setup;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(const DataFolder& folder, QWidget* parent = nullptr);
    ~Form1() override;

    Station& station() { return core; }
    TrayIcon& trayIcon() { return *tray; }

    // Start-up: the station's steps, then the window is shown and the tray icon added.
    void Form_Load();

    void menuFileExit_Click();
    void menuArchive_Click();
    void menuSetup_Click();
    void menuHelpHelp_Click();
    void menuAbout_Click();

    // Contacts: add, delete, choose the addressee, and draw the list with its presence
    // marks. The prompts and message boxes go through the prompter; tests put in their own.
    void Command1_Click();
    void Command3_Click();
    void List1_Click();
    // The send button: the compose box goes out to the chosen contact.
    void Command2_Click();
    void refreshContactList();
    void setPrompter(Prompter* replacement) { prompter = replacement; }

    // Tray clicks: a left click or double click restores and raises the window; a right
    // click only brings the program to the front.
    void restoreFromTray();
    void raiseFromTray();

    // A message after a quiet spell: the sound, the popup and the tray tip.
    void announceMessage(const QString& sender, const QString& text);

protected:
    void changeEvent(QEvent* event) override; // minimise to the tray
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void connectContactControls();
    void connectComposeControls();
    void connectKeyboard();
    void Form_Resize();
    void Form_Unload();
    void showIndicator(bool green);

    Station core;
    TrayIcon* tray = nullptr;
    QPointer<frmSplash> splash;
    DialogPrompter dialogPrompter{this};
    Prompter* prompter = &dialogPrompter;
    QPointer<MessageNotif> messageNotif;
    SoundPlayer* sound = nullptr;
    QPointer<MessageArchive> archiveViewer;
    QPointer<setup> setupDialog;

    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QTextEdit* RichTextBox2 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label3 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* status = nullptr;
    QLabel* applicationDir = nullptr;
};
