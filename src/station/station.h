#pragma once
// The station: every piece of shared state of the program, its start-up, timers and
// shutdown. It knows no window; faces (the main window, the headless face, the console)
// show what it signals and act only through its operations.
#include "base/clock.h"
#include "base/data_folder.h"
#include "base/line_appender.h"
#include "base/settings.h"
#include "base/settings_file.h"
#include "console/console_host.h"
#include "messaging/contact_table.h"
#include "messaging/contacts_file.h"
#include "messaging/conversation_entry.h"
#include "messaging/outbox.h"
#include "messaging/outgoing_message.h"
#include "messaging/shown_messages.h"
#include "transport/link_kind.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class Link;
class TelnetServer;
class UiView32Automation;
class UiView32Link;
class StationConsoleHost;
class StationBulletins;

class Station : public QObject {
    Q_OBJECT
public:
    explicit Station(DataFolder folder, const Clock* clock = nullptr, QObject* parent = nullptr);
    ~Station() override;

    // Start-up: everything up to showing a window, in the program's order.
    void Form_Load();
    // Connects the transport that COMMS_TYPE names (exact, case-sensitive).
    void connectComms();

    // Rewrites one key of the settings file and reloads the settings.
    void changeConfig(const QString& Key, const QString& Value, bool upCase);
    const Settings& settings() const { return config; }
    // Brings the running links and console in line with the settings after they changed
    // from `before` (Setup's Save): the link starts again when the transport, its host,
    // port or the call sign changed, the console when any of its settings changed.
    void applySettings(const Settings& before);

    const DataFolder& folder() const { return dataFolder; }
    QString applicationDir() const { return dataFolder.path(); }
    QString helpFile() const { return helpFilePath; }
    const Clock& clock() const { return *clockSource; }

    // The status line: the last event in words.
    QString status() const { return statusText; }
    void setStatus(const QString& text);
    // The connection indicator: green when a transport is up.
    bool indicator() const { return indicatorGreen; }
    void setIndicator(bool green);

    // Housekeeping timer ticks.
    void Timer1_Timer();
    void Timer2_Minimize_Timer();

    // Timer1 ticks since a message was last shown (at most 8).
    qint16 quietTickCount() const { return quietTicks; }
    // The console's line end and prompt, set by start-up.
    const ConsoleTexts& consoleTexts() const { return texts; }

    // Messaging: numbering, sending, the queue of messages waiting for their ack,
    // showing and archiving, heard stations.
    // The text of a new message with the next sequence number (returned in `seqNum`),
    // which is advanced and saved at once.
    QString constructMessage(const QString& toCall, const QString& message, qint16& seqNum);
    // Sends one message (queued, it leaves at once when the link is up) and returns the
    // id of its delivery, 0 when it is not tracked. Refused, with the reason on the
    // status line, while the call sign is NOCALL, with no transport chosen, or when the
    // server would drop it (an unverified log-on).
    quint64 sendMessage(const QString& toCall, const QString& message);
    // What the user typed for `toCall`: cut into pieces of at most 67 bytes, each sent,
    // queued and shown before the next is cut. Returns why nothing was sent (also on
    // the status line and the console), empty when it was sent.
    QString sendComposed(const QString& toCall, const QString& typed);
    void queuePendingMessage(const QString& toCall, const QString& message, const QString& ackKey,
                             qint16 seqNum) {
        pending.queuePendingMessage(toCall, message, ackKey, seqNum);
    }
    Outbox& outbox() { return pending; }
    const Outbox& outbox() const { return pending; }
    // Shows, echoes and archives a message; a repeat of one received before is dropped.
    void displayMessage(const QString& sender, const QString& text, const QString& addressee);
    // A message received for the user, with its number (empty when it has none).
    void messageReceived(const QString& sender, const QString& text, const QString& addressee,
                         const QString& messageId);
    // Stops retrying a waiting message; it becomes Cancelled. False when no message with
    // this id waits.
    bool cancelOutgoing(quint64 id);
    // Sends the text of a message that was not delivered (or cancelled) again, as a new
    // message with a new number. False when the id is unknown.
    bool sendAgain(quint64 id);
    void ackReceived(const QString& station, const QString& ackText);
    // Appends one record to message.arc; what a full disk refuses waits in memory for the
    // next chance, in order.
    void archiveMessage(const QString& sender, const QString& addressee, const QString& text);
    void stationHeard(const QString& callsign);
    // One line to every console session that may see traffic (the console appends its
    // line end).
    void telnetBroadcast(const QString& text) { Q_EMIT consoleBroadcast(text); }

    // Contacts: the table of contacts.lst, presence, and the contact chosen for sending.
    qint16 findContact(const QString& callsign) const { return contacts.findContact(callsign); }
    // Adds a contact and saves the file. Returns the refusal to show the user, or nothing
    // when the contact was added.
    QString addContact(const QString& callsign, const QString& name, const QString& photo);
    void deleteContact(const QString& callsign);
    void refreshContactList() { Q_EMIT contactListRefreshRequested(); }
    void loadContacts();
    void saveContacts();
    // The entries of the contact list: a presence mark ("Y " when heard in the last 30
    // minutes, else "- ") and the call sign of each live contact, in slot order.
    QStringList contactListEntries() const;
    // Copies the contact into selectedContact; false when no live contact has the sign.
    bool selectContact(const QString& callsign);
    const ContactTable& contactTable() const { return contacts; }
    // The addressee of the send button; empty until chosen.
    const Contact& selectedContact() const { return chosenContact; }

    Link* link() const { return activeLink.get(); }
    LinkKind linkKind() const { return activeKind; }
    // Hands a payload to the link when it is the one of `kind` (the transport COMMS_TYPE
    // named when the links last started); false when it is not or did not take it.
    bool sendThroughLink(LinkKind kind, const QString& payload);
    // Makes the link for a transport; tests put their own in. Returns nothing for a
    // transport this build cannot reach.
    using LinkFactory = std::function<std::unique_ptr<Link>(LinkKind, Station&)>;
    void setLinkFactory(LinkFactory factory) { linkFactory = std::move(factory); }

    // Bulletins: the board, the user's own and their repeats.
    StationBulletins& bulletins() const { return *bulletinDesk; }

    // The remote console, opened by start-up.
    TelnetServer& telnetServer() const { return *telnet; }

    // The UI-View32 link: attaching (false when no automation object can be created; a
    // link already attached then stays), the other program's call sign (empty when not
    // attached), and sending one message through it, which gives the text its ack will
    // carry, or nothing when no link is attached.
    bool startupUI_View32();
    QString getUIVCallsign() const;
    std::optional<QString> sendViaUIView32(const QString& toCall, const QString& message);
    UiView32Link* uiView32() const { return uiView32Link.get(); }
    // Makes the automation object; tests put in a stand-in for the other program.
    using UiView32Factory = std::function<std::unique_ptr<UiView32Automation>()>;
    void setUiView32Factory(UiView32Factory factory) { uiView32Factory = std::move(factory); }

Q_SIGNALS:
    void statusChanged(const QString& text);
    void indicatorChanged(bool green);
    // The window should minimise (to the tray) now.
    void minimizeRequested();
    // The contact list should be drawn again.
    void contactListRefreshRequested();
    // A traffic line for the console sessions.
    void consoleBroadcast(const QString& text);
    // A message joins the conversation: the sender (own: the user's call sign) and text.
    void messageShown(const QString& sender, const QString& text, bool own);
    // A message after a quiet spell: sound, popup and tray tip.
    void messageAnnounced(const QString& sender, const QString& text);
    // The pending counter's text changed.
    void pendingCountChanged(const QString& labelText);
    // A message shown in the conversation, with its addressee and time (emitted together
    // with messageShown, right after it).
    void conversationMessage(const ConversationEntry& entry);
    // A message of the user's was queued or its delivery changed (tries, ack, given up,
    // cancelled). Emitted once as Waiting when queued, before its conversationMessage.
    void outgoingChanged(const OutgoingMessage& message);

private:
    void connectMessaging();
    bool transmitPending(const PendingMessage& message);
    bool retryLinkDown() const;
    QString sendRefusal() const;
    bool refuseSending();
    // Refuses an addressee that would be cut or break the message line; says why.
    bool refuseAddressee(const QString& toCall);
    // A message that could not leave: the status line and the console are told.
    void tellSendProblem(const QString& notice);
    void showMessage(const QString& sender, const QString& text, const QString& addressee,
                     const QString& messageId, quint64 outgoingId);
    void linkConnectedChanged(bool connected);
    void loadWaitingMessages();
    void saveWaitingMessages();
    void attachLink(std::unique_ptr<Link> newLink, LinkKind kind);
    void contactHeard(const QString& callsign);
    void reportFileError(const QString& what, const QString& error);
    void restartLink();
    void restartConsole();
    void reportArchiveError(const QString& error);
    // Writes what a full disk or a failing folder kept in memory: the settings, the
    // contacts and the archive records. Runs on every Timer1 tick.
    void writeUnsavedFiles();

    DataFolder dataFolder;
    SettingsFile settingsFile;
    Settings config;
    Clock systemClock;
    const Clock* clockSource;
    QString helpFilePath;
    QString statusText;
    bool indicatorGreen = false;
    qint16 quietTicks = 0;
    qint16 contactRefreshTicks = 0;
    ConsoleTexts texts;
    Contact chosenContact;

    ContactTable contacts;
    ContactsFile contactsFile;

    QTimer Timer1;
    QTimer Timer2_Minimize;
    bool startupMinimiseDone = false;

    LinkFactory linkFactory;
    std::unique_ptr<Link> activeLink;
    LinkKind activeKind = LinkKind::None;

    Outbox pending;
    bool waitingLoaded = false; // pending.lst is written only once it has been read
    ShownMessages shownMessages;

    std::unique_ptr<StationConsoleHost> consoleHost;
    std::unique_ptr<TelnetServer> telnet;

    UiView32Factory uiView32Factory;
    std::unique_ptr<UiView32Link> uiView32Link;

    std::unique_ptr<StationBulletins> bulletinDesk;
    LineAppender archiveLines;
    bool contactsUnsaved = false;
};
