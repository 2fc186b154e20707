#include "station/station.h"

#include "messaging/archive_tail.h"
#include "transport/uiview32/addon_registration.h"
#include "transport/uiview32/uiview32_link.h"

#include <QCoreApplication>

Station::Station(DataFolder folder, const Clock* clock, QObject* parent)
    : QObject(parent), dataFolder(std::move(folder)), clockSource(clock ? clock : &systemClock),
      settingsStore(dataFolder, statusLine), archive(dataFolder, *clockSource, statusLine),
      contactBook(dataFolder, *clockSource, statusLine),
      linkSlots(settingsStore.settings(), dataFolder, statusLine),
      messageDesk(settingsStore, linkSlots, statusLine, archive, dataFolder, *clockSource),
      bulletinDesk(settingsStore.settings(), *clockSource, linkSlots, statusLine, archive),
      stationNets(settingsStore, linkSlots, messageDesk, statusLine),
      stationBeacon(settingsStore.settings(), *clockSource, linkSlots),
      gpsdFeed(settingsStore.settings()),
      heard(settingsStore.settings(), *clockSource, linkSlots, statusLine),
      queries(settingsStore.settings(), *clockSource, linkSlots, stationBeacon, messageDesk),
      conversationPaths(dataFolder, statusLine),
      outgoingDesk(settingsStore, messageDesk, bulletinDesk, stationNets, statusLine),
      access(settingsStore, systemClock) {
    // The store hears of a line before any face does: a face that shows it can mark it
    // read at once.
    connect(&messageDesk, &MessageDesk::outgoingChanged, &conversationStore,
            &ConversationStore::updateDelivery);
    connect(&messageDesk, &MessageDesk::conversationMessage, &conversationStore,
            [this](const ConversationEntry& entry) {
                // A group server's notice is a status line of its net: never unread. The
                // line's record is appended to the archive right after this signal.
                conversationStore.add(entry, entry.notice, archive.nextRecordAt());
            });
    conversationStore.setArchive({[this] { return archive.path(); },
                                  [this](const ArchiveRecord& record) { return lineOf(record); }});
    connect(&linkSlots, &LinkSlots::stationHeard, &contactBook, &ContactBook::stationHeard);
    connect(&stationBeacon, &Beacon::beaconSent, &heard, &HeardWatch::transmitted);
    connect(&gpsdFeed, &GpsdFeed::fixed, &stationBeacon, &Beacon::setLivePosition);
    connect(&gpsdFeed, &GpsdFeed::stopped, &stationBeacon, &Beacon::clearLivePosition);
    connect(&gpsdFeed, &GpsdFeed::statusText, &statusLine,
            qOverload<const Words&>(&StatusBoard::setStatus));
    messageDesk.setPaths(&conversationPaths);
    // The other program is closing: end at once, as File > Exit does, without the
    // window's close-down.
    connect(&linkSlots, &LinkSlots::uiView32Closing, this, [] { QCoreApplication::exit(0); });

    Timer1.setInterval(60000);
    connect(&Timer1, &QTimer::timeout, this, &Station::Timer1_Timer);
    Timer1.start();
}

Station::~Station() = default;

void Station::Form_Load() {
    settingsStore.load();
    contactBook.loadContacts();
    conversationPaths.load();
    linkSlots.connectComms();
    messageDesk.loadWaitingMessages();
    stationBeacon.restart();
    gpsdFeed.restart();
    restoreHistory();
    if (const QString error = registerAddOn(settings(), QCoreApplication::applicationFilePath());
        !error.isEmpty())
        statusLine.setStatus(error);
    if (settings().COMMS_TYPE == QLatin1String("UI-View32") && linkSlots.uiView32())
        linkSlots.uiView32()->startupSwitch();
}

void Station::restoreHistory() {
    const archivetail::Tail tail =
        archivetail::readLastRecords(dataFolder.file(QLatin1String("message.arc")), historyLines);
    if (!tail.error.isEmpty())
        statusLine.setStatus(tail.error);
    // Restored lines count as read and carry no delivery mark.
    for (const ArchiveRecord& record : tail.records)
        conversationStore.add(lineOf(record), true, record.at);
}

ConversationEntry Station::lineOf(const ArchiveRecord& record) const {
    ConversationEntry entry;
    entry.sender = record.from;
    entry.addressee = record.to;
    entry.text = record.text;
    entry.time = record.when;
    entry.own = record.from == settings().HOME_CALLSIGN;
    if (stationNets.isTacticalCall(record.to))
        entry.group = record.to.toUpper(); // back in its tactical chat
    return entry;
}

void Station::changeConfig(const QString& Key, const QString& Value, bool upCase) {
    settingsStore.changeConfig(Key, Value, upCase);
}

void Station::saveSettings(const Settings& wanted) {
    applySettings(settingsStore.save(wanted));
    Q_EMIT settingsSaved();
}

void Station::Timer1_Timer() {
    // What a full disk or a failing folder kept in memory is written now.
    settingsStore.writeUnsaved();
    contactBook.saveIfUnsaved();
    archive.writeWaiting();
    messageDesk.quietTick();
    heard.tick();
    contactRefreshTicks = qint16(contactRefreshTicks + 1);
    if (contactRefreshTicks >= 20) {
        contactRefreshTicks = 0;
        contactBook.refreshPresence();
    }
}

void Station::setPageAddresses(const QStringList& addresses, const QString& fingerprint) {
    if (addresses == pageAt && fingerprint == pageCertificate)
        return;
    pageAt = addresses;
    pageCertificate = fingerprint;
    Q_EMIT pageAddressesChanged();
}
