#pragma once
// The station: the program without a face. It owns its parts (the status line, the
// settings, the archive, the contacts, the links, the messages, the bulletins), starts
// them in the program's order, runs the housekeeping timers and wires the parts to one
// another. It knows no face: the window, the console and the headless face use the
// parts' operations and draw what their signals tell.
#include "base/clock.h"
#include "base/data_folder.h"
#include "base/settings.h"
#include "station/archive_writer.h"
#include "station/beacon.h"
#include "station/contact_book.h"
#include "station/conversation_paths.h"
#include "station/conversation_store.h"
#include "station/gpsd_feed.h"
#include "station/heard_watch.h"
#include "station/link_slots.h"
#include "station/message_desk.h"
#include "station/outgoing.h"
#include "station/query_answers.h"
#include "station/remote_access.h"
#include "station/settings_store.h"
#include "station/station_bulletins.h"
#include "station/station_nets.h"
#include "station/status_board.h"

#include <QObject>
#include <QTimer>

class Station : public QObject {
    Q_OBJECT
public:
    explicit Station(DataFolder folder, const Clock* clock = nullptr, QObject* parent = nullptr);
    ~Station() override;

    // Start-up: everything up to showing a face, in the program's order.
    void Form_Load();

    const Settings& settings() const { return settingsStore.settings(); }
    // Rewrites one key of the settings file and reloads the settings.
    void changeConfig(const QString& Key, const QString& Value, bool upCase);
    // Setup's Save: writes the settings at once and brings the running link and console in
    // line with them.
    void saveSettings(const Settings& wanted);
    // Brings the running links and console in line with the settings after they changed
    // from `before`: the link starts again when the transport, its host, port or the call
    // sign changed, the console when any of its settings changed.
    void applySettings(const Settings& before);

    const DataFolder& folder() const { return dataFolder; }
    QString applicationDir() const { return dataFolder.path(); }
    const Clock& clock() const { return *clockSource; }

    // The parts.
    StatusBoard& statusBoard() { return statusLine; }
    const StatusBoard& statusBoard() const { return statusLine; }
    QString status() const { return statusLine.status(); }
    ContactBook& contacts() { return contactBook; }
    const ContactBook& contacts() const { return contactBook; }
    LinkSlots& links() { return linkSlots; }
    const LinkSlots& links() const { return linkSlots; }
    MessageDesk& messages() { return messageDesk; }
    const MessageDesk& messages() const { return messageDesk; }
    StationBulletins& bulletins() { return bulletinDesk; }
    const StationBulletins& bulletins() const { return bulletinDesk; }
    // The beacon: position and status reports on the links' schedule.
    Beacon& beacon() { return stationBeacon; }
    const Beacon& beacon() const { return stationBeacon; }
    // The position from gpsd (GPSD), which the beacon takes while it gives a fix.
    GpsdFeed& gpsd() { return gpsdFeed; }
    // Whether digipeaters and iGates carry the station's packets.
    HeardWatch& heardWatch() { return heard; }
    const HeardWatch& heardWatch() const { return heard; }
    QueryAnswers& queryAnswers() { return queries; }
    // The digipeater path of each conversation on the radio.
    ConversationPaths& paths() { return conversationPaths; }
    const ConversationPaths& paths() const { return conversationPaths; }
    StationNets& nets() { return stationNets; }
    const StationNets& nets() const { return stationNets; }
    // Everything a person writes, from any face: what it is, checked once, sent.
    Outgoing& outgoing() { return outgoingDesk; }
    const Outgoing& outgoing() const { return outgoingDesk; }
    // The conversations every face shows: a line read in one face is read in all.
    ConversationStore& conversations() { return conversationStore; }
    const ConversationStore& conversations() const { return conversationStore; }
    // Who may use the station from another computer: the credentials, the rule for the
    // built-in password, the log-on with its one budget of failed log-ons for every face
    // (on the system's clock).
    RemoteAccess& remoteAccess() { return access; }
    const RemoteAccess& remoteAccess() const { return access; }
    LogonThrottle& logonThrottle() { return access.throttle(); }

    // How many lines of the archive's end the conversations start with.
    static constexpr int historyLines = 500;

    // Housekeeping timer ticks.
    void Timer1_Timer();

    // Where the browser page can be reached from this network, as the browser face
    // tells it ("http://192.168.1.20:8073/"), with its certificate's SHA-256 fingerprint
    // (empty without HTTPS); empty while the page is off or answers this computer only.
    void setPageAddresses(const QStringList& addresses, const QString& fingerprint);
    QStringList pageAddresses() const { return pageAt; }
    QString pageFingerprint() const { return pageCertificate; }

Q_SIGNALS:
    // The page's addresses or fingerprint changed.
    void pageAddressesChanged();
    // The remote access settings changed: the console opens again with them (open
    // sessions end: they logged on with the old user name and password).
    void remoteAccessChanged();
    // Setup's settings were saved (from any face): faces that show them read them again.
    void settingsSaved();

private:
    void restoreHistory();
    // The conversation line an archive record shows.
    ConversationEntry lineOf(const ArchiveRecord& record) const;

    DataFolder dataFolder;
    QStringList pageAt;
    QString pageCertificate;
    Clock systemClock;
    const Clock* clockSource;

    StatusBoard statusLine;
    SettingsStore settingsStore;
    ArchiveWriter archive;
    ContactBook contactBook;
    LinkSlots linkSlots;
    MessageDesk messageDesk;
    StationBulletins bulletinDesk;
    StationNets stationNets;
    Beacon stationBeacon;
    GpsdFeed gpsdFeed;
    HeardWatch heard;
    QueryAnswers queries;
    ConversationPaths conversationPaths;
    Outgoing outgoingDesk;
    ConversationStore conversationStore;
    RemoteAccess access;

    QTimer Timer1;
    qint16 contactRefreshTicks = 0;
};
