#include "station/station.h"

#include "console/telnet_server.h"
#include "messaging/message_archive.h"
#include "station/link_factory.h"
#include "station/station_bulletins.h"
#include "station/station_console_host.h"
#include "transport/link.h"
#include "transport/uiview32/addon_registration.h"
#include "transport/uiview32/uiview32_automation_factory.h"
#include "transport/uiview32/uiview32_link.h"

#include <QCoreApplication>

Station::Station(DataFolder folder, const Clock* clock, QObject* parent)
    : QObject(parent), dataFolder(std::move(folder)), settingsFile(dataFolder),
      clockSource(clock ? clock : &systemClock), linkFactory(createLink),
      pending([this](const PendingMessage& message) { return transmitPending(message); },
              [this] { return retryLinkDown(); }, *clockSource),
      uiView32Factory(createUiView32Automation),
      archiveLines(dataFolder.file(QLatin1String(messagearchive::fileName))) {
    config.resetToDefaults();
    connectMessaging();

    Timer1.setInterval(60000);
    connect(&Timer1, &QTimer::timeout, this, &Station::Timer1_Timer);
    Timer1.start();

    Timer2_Minimize.setInterval(3000);
    Timer2_Minimize.setSingleShot(true);
    connect(&Timer2_Minimize, &QTimer::timeout, this, &Station::Timer2_Minimize_Timer);
    Timer2_Minimize.start();

    consoleHost = std::make_unique<StationConsoleHost>(*this);
    telnet = std::make_unique<TelnetServer>(*consoleHost);
    connect(this, &Station::consoleBroadcast, telnet.get(), &TelnetServer::telnetBroadcast);
    bulletinDesk = std::make_unique<StationBulletins>(*this);
}

Station::~Station() = default;

void Station::Form_Load() {
    helpFilePath = dataFolder.file(QStringLiteral("TarnbyHelp.chm"));
    texts.telnetNewline = QStringLiteral("\n\r");
    texts.telnetPrompt = texts.telnetNewline + QStringLiteral("cmd> ");

    if (!settingsFile.exists())
        reportFileError(QStringLiteral("create"), settingsFile.createDefaultConfig());
    reportFileError(QStringLiteral("read"), settingsFile.loadConfig(config));

    loadContacts();
    refreshContactList();
    connectComms();
    loadWaitingMessages();
    if (const QString error = registerAddOn(config, QCoreApplication::applicationFilePath());
        !error.isEmpty())
        setStatus(error);
    quietTicks = 0;
    telnet->startTelnetListener();
    if (config.COMMS_TYPE == QLatin1String("UI-View32") && uiView32Link)
        uiView32Link->startupSwitch();
}

void Station::connectComms() {
    const LinkKind kind = linkKindFor(config.COMMS_TYPE);
    if (kind == LinkKind::UIView32) {
        if (!startupUI_View32())
            setStatus(QLatin1String(uiView32UnavailableText));
        return;
    }
    if (kind == LinkKind::None)
        return;
    attachLink(linkFactory(kind, *this), kind);
}

void Station::attachLink(std::unique_ptr<Link> newLink, LinkKind kind) {
    activeLink = std::move(newLink);
    activeKind = activeLink ? kind : LinkKind::None;
    if (!activeLink)
        return;
    connect(activeLink.get(), &Link::statusText, this, &Station::setStatus);
    connect(activeLink.get(), &Link::connectedChanged, this, &Station::linkConnectedChanged);
    connect(activeLink.get(), &Link::stationHeard, this, &Station::stationHeard);
    connect(activeLink.get(), &Link::messageForUser, this, &Station::messageReceived);
    // On the radio one transmission every couple of seconds spares the channel; a server
    // takes a short burst.
    pending.setPacingMs(kind == LinkKind::AGW ? 2000 : 500);
    connect(activeLink.get(), &Link::ackForUser, this, &Station::ackReceived);
    connect(activeLink.get(), &Link::bulletinReceived, bulletinDesk.get(),
            &StationBulletins::bulletinReceived);
    activeLink->start();
}

void Station::changeConfig(const QString& Key, const QString& Value, bool upCase) {
    reportFileError(QStringLiteral("write"), settingsFile.changeConfig(config, Key, Value, upCase));
}

void Station::reportFileError(const QString& what, const QString& error) {
    if (error.isEmpty())
        return;
    QString text =
        QStringLiteral("Cannot %1 the settings file %2: %3").arg(what, settingsFile.path(), error);
    if (settingsFile.hasUnsavedChange())
        text += QStringLiteral(" (the file is left as it was; the change is kept and written "
                               "at the next chance)");
    setStatus(text);
}

void Station::reportArchiveError(const QString& error) {
    if (error.isEmpty())
        return;
    setStatus(QStringLiteral("Cannot write the archive %1: %2 (%3 record(s) kept to write later)")
                  .arg(archiveLines.path(), error)
                  .arg(archiveLines.waitingCount()));
}

void Station::writeUnsavedFiles() {
    if (settingsFile.hasUnsavedChange())
        reportFileError(QStringLiteral("write"), settingsFile.writeUnsaved());
    if (contactsUnsaved)
        saveContacts();
    if (archiveLines.waitingCount() > 0)
        reportArchiveError(archiveLines.retry());
}

void Station::setStatus(const QString& text) {
    statusText = text;
    Q_EMIT statusChanged(text);
}

void Station::setIndicator(bool green) {
    indicatorGreen = green;
    Q_EMIT indicatorChanged(green);
}

void Station::Timer1_Timer() {
    writeUnsavedFiles();
    quietTicks = qint16(qMin(quietTicks + 1, 8));
    contactRefreshTicks = qint16(contactRefreshTicks + 1);
    if (contactRefreshTicks >= 20) {
        contactRefreshTicks = 0;
        Q_EMIT contactListRefreshRequested();
    }
}

void Station::Timer2_Minimize_Timer() {
    Timer2_Minimize.stop();
    if (startupMinimiseDone)
        return;
    startupMinimiseDone = true;
    if (config.MINIMIZE_ON_STARTUP != QLatin1String("false"))
        Q_EMIT minimizeRequested();
}
