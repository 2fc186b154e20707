// The station's side of the UI-View32 link: attaching to the other program and sending
// through it. Its events reach the same operations as the other links' signals.
#include "station/station.h"
#include "station/station_bulletins.h"
#include "transport/uiview32/uiview32_link.h"

#include <QCoreApplication>

bool Station::startupUI_View32() {
    std::unique_ptr<UiView32Automation> automation = uiView32Factory ? uiView32Factory() : nullptr;
    if (!automation)
        return false;
    // A new attachment replaces the previous one with all its objects.
    uiView32Link = std::make_unique<UiView32Link>(std::move(automation));
    UiView32Link* link = uiView32Link.get();
    connect(link, &UiView32Link::stationHeard, this, &Station::stationHeard);
    connect(link, &UiView32Link::messageForUser, this, &Station::messageReceived);
    connect(link, &UiView32Link::ackForUser, this, &Station::ackReceived);
    connect(link, &UiView32Link::bulletinReceived, bulletinDesk.get(),
            &StationBulletins::bulletinReceived);
    // The other program is closing: end at once, as File > Exit does, without the
    // window's close-down.
    connect(link, &UiView32Link::closing, this, [] { QCoreApplication::exit(0); });
    setIndicator(true);
    return true;
}

QString Station::getUIVCallsign() const {
    return uiView32Link ? uiView32Link->getUIVCallsign() : QString();
}

std::optional<QString> Station::sendViaUIView32(const QString& toCall, const QString& message) {
    if (!uiView32Link) {
        setStatus(QStringLiteral("UI-View32 is not attached: the message to %1 was not sent")
                      .arg(toCall));
        return std::nullopt;
    }
    return uiView32Link->sendMessage(toCall, message, config.UNPROTO);
}
