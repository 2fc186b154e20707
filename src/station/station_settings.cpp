// The station after Setup's Save: the link and the console start again with the new
// settings instead of waiting for the next start of the program.
#include "console/telnet_server.h"
#include "station/station.h"
#include "station/station_console_host.h"
#include "transport/link.h"

namespace {
using Field = QString Settings::*;

bool anyChanged(const Settings& before, const Settings& after,
                std::initializer_list<Field> fields) {
    for (Field field : fields)
        if (before.*field != after.*field)
            return true;
    return false;
}
} // namespace

void Station::applySettings(const Settings& before) {
    const bool linkChanged = anyChanged(
        before, config,
        {&Settings::COMMS_TYPE, &Settings::HOME_CALLSIGN, &Settings::AGW_HOST, &Settings::AGW_PORT,
         &Settings::AGW_TX_PORT, &Settings::UNPROTO, &Settings::NET_HOST, &Settings::NET_PORT,
         &Settings::NET_VALIDATION_CODE, &Settings::NET_FILTER});
    const bool consoleChanged =
        anyChanged(before, config,
                   {&Settings::REMOTE_ENABLED, &Settings::REMOTE_PORT, &Settings::ACTUAL_USERNAME,
                    &Settings::ACTUAL_PASSWORD});
    if (linkChanged)
        restartLink();
    if (consoleChanged)
        restartConsole();
    if (linkChanged || consoleChanged)
        setStatus(QStringLiteral("Settings saved: %1 started again with the new settings")
                      .arg(linkChanged && consoleChanged
                               ? QStringLiteral("the link and the console")
                           : linkChanged ? QStringLiteral("the link")
                                         : QStringLiteral("the console")));
}

void Station::restartLink() {
    // The waiting messages stay queued: the new link sends their next tries.
    if (activeLink)
        activeLink->disconnect(this);
    activeLink.reset();
    activeKind = LinkKind::None;
    setIndicator(false);
    // An attachment to UI-View32 (made at start-up or by Auto Setup) is kept: it is the
    // other program's, and attaching again would open a second one.
    if (linkKindFor(config.COMMS_TYPE) == LinkKind::UIView32 && uiView32Link) {
        setIndicator(true);
        return;
    }
    connectComms();
}

void Station::restartConsole() {
    // Open sessions end: they logged on with the old user name and password.
    telnet = std::make_unique<TelnetServer>(*consoleHost);
    connect(this, &Station::consoleBroadcast, telnet.get(), &TelnetServer::telnetBroadcast);
    telnet->startTelnetListener();
}
