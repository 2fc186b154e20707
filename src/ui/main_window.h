#pragma once
// The main window: contacts, compose box, conversation pane, status and indicator,
// menus and the tray icon. A face over the station: it shows what the station's parts
// signal and acts through their operations.
#include "base/data_folder.h"
#include "station/station.h"
#include "ui/prompter.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPushButton;
class QSplitter;
class QTextEdit;
class ConversationModel;
class ConversationStore;
class ConversationView;
class StatusLine;
class ArchiveViewer;
class TrayIcon;
class AboutBox;
class MessagePopup;
class SoundPlayer;
class SetupDialog;
class NetsDialog;
class QMenu;
struct ServiceEntry;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Station& station, QWidget* parent = nullptr);
    ~MainWindow() override;

    Station& station() { return core; }
    TrayIcon& trayIcon() { return *tray; }

    // Start-up: the station's steps, then the window is shown and the tray icon added.
    void Form_Load();

    void menuFileExit_Click();
    void menuArchive_Click();
    void menuSetup_Click();
    void menuHelpHelp_Click();
    void menuAbout_Click();
    // The help file Help opens: TarnbyHelp.chm in the data folder.
    QString helpFile() const;
    // 3 s after the window was made: minimised once when MINIMIZE_ON_STARTUP asks for it.
    void Timer2_Minimize_Timer();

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

    // Conversations: every shown line lands in the conversation with its other station;
    // the contact list and the list of other conversations ("All" and stations that are
    // no contact) show unread counts and the time of the last line.
    ConversationStore& conversations() { return *store; }
    // Shows the conversation with `peer` (empty: "All") and chooses it as the addressee:
    // a contact through the contact list, another station through the other list.
    void selectConversation(const QString& peer);
    // Reply to a line: chooses its other station and puts the focus in the compose box.
    void replyTo(const QModelIndex& line);
    // Ctrl+R: reply to the chosen line of the pane, else to the last received one.
    void replyToCurrent();
    // Nets: join a tactical chat (asks for its call), the Nets list, write to a service.
    void joinTacticalChat();
    void openNets();
    void writeToService(const ServiceEntry& service);
    // Chooses `call` as the addressee and shows its conversation, also before it has a line.
    void writeTo(const QString& call);
    // Adds the station of the shown conversation, which is no contact, to the contacts.
    void addShownStationAsContact();
    // Who the send button sends to: the chosen contact, or the station of a conversation
    // that is no contact; empty when none is chosen.
    QString addressee() const { return chosenAddressee.callsign; }
    // The last lines of message.arc, restored into the conversations at start.
    static constexpr int historyLines = Station::historyLines;
    void restoreHistory();

protected:
    void changeEvent(QEvent* event) override; // minimise to the tray
    void closeEvent(QCloseEvent* event) override;

private:
    // The call sign an entry of the contact list stands for (its text also shows presence).
    static QString callsignOf(const QListWidgetItem* entry);
    void buildControls();
    void buildMenus();
    void buildNetsMenu();
    // Who a reply to `line` goes to: the poster of a net's post, else its conversation.
    QString replyAddressee(const QModelIndex& line) const;
    void addIgnoreActions(QMenu* menu, const QModelIndex& line);
    // The conversation's digipeater path on the radio (UNPROTO, direct or its own) and
    // whether its messages go out once, no ack expected.
    void addPathMenu(QMenu* menu, const QString& peer);
    void connectContactControls();
    void connectComposeControls();
    void connectKeyboard();
    void Form_Resize();
    void Form_Unload();
    void showIndicator(bool green);
    // The addressee of the send button, kept here; its caption is drawn from it.
    struct Addressee {
        QString callsign; // empty until one is chosen
        QString name;     // a contact's name, shown in the caption
        bool contact = false;
    };
    void chooseAddressee(const Addressee& chosen);
    static QString sendCaption(const Addressee& addressee);
    void connectConversations();
    void conversationMessage(const ConversationEntry& entry);
    void showConversationOf(const QString& peer);
    void refreshOtherConversations();
    void decorateEntry(QListWidgetItem* entry, const QString& peer);
    void decorateConversation(const QString& peer);
    void showUnreadTotal(int total);
    void conversationMenu(const QPoint& at);
    void OtherConversations_Click();
    void notifyOnDesktop(const ConversationEntry& entry);
    void restoreWindowLayout();
    void saveWindowLayout() const;

    Station& core;
    TrayIcon* tray = nullptr;
    QPointer<AboutBox> aboutBox;
    DialogPrompter dialogPrompter{this};
    Prompter* prompter = &dialogPrompter;
    QPointer<MessagePopup> messagePopup;
    SoundPlayer* sound = nullptr;
    QPointer<ArchiveViewer> archiveViewer;
    QPointer<SetupDialog> setupDialog;
    QPointer<NetsDialog> netsDialog;

    QLabel* contactsCaption = nullptr;
    QListWidget* contactList = nullptr;
    QPushButton* addContactButton = nullptr;
    QPushButton* deleteContactButton = nullptr;
    QLabel* contactPhoto = nullptr;
    QLabel* composeCaption = nullptr;
    QTextEdit* composeBox = nullptr;
    QPushButton* sendButton = nullptr;
    QLabel* conversationCaption = nullptr;
    ConversationView* conversationView = nullptr;
    QListWidget* otherConversations = nullptr;
    QPushButton* addStation = nullptr;
    QSplitter* mainSplitter = nullptr;
    QSplitter* leftSplitter = nullptr;
    QSplitter* rightSplitter = nullptr;
    StatusLine* statusLine = nullptr;
    ConversationStore* store = nullptr;
    ConversationModel* shownConversation = nullptr;
    // Stays chosen until another is: also while "All" is shown, and after its contact is
    // deleted.
    Addressee chosenAddressee;
    // The conversation of the last desktop notification, opened by a click on it.
    QString notifiedPeer;
    QLabel* pendingCounter = nullptr;
    QLabel* connectionCaption = nullptr;
    QLineEdit* connectionLight = nullptr;
    QLabel* applicationDir = nullptr;
    QTimer Timer2_Minimize;
    bool startupMinimiseDone = false;
};
