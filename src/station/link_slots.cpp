#include "station/link_slots.h"

#include "station/link_factory.h"
#include "station/status_board.h"
#include "transport/link.h"
#include "transport/uiview32/uiview32_automation_factory.h"
#include "transport/uiview32/uiview32_link.h"

Words linkName(LinkKind kind) {
    // Names of programs and protocols, the same in every language; a TNC is worded.
    switch (kind) {
    case LinkKind::AGW:
        return Words::plain(QStringLiteral("AGW"));
    case LinkKind::KISS:
        return Words::say(QT_TRANSLATE_NOOP("Words", "KISS TNC"));
    case LinkKind::Internet:
        return Words::plain(QStringLiteral("APRS-IS"));
    case LinkKind::UIView32:
        return Words::plain(QStringLiteral("UI-View32"));
    default:
        return Words::plain(linkTag(kind));
    }
}

LinkSlots::LinkSlots(const Settings& settings, const DataFolder& folder, StatusBoard& status,
                     QObject* parent)
    : QObject(parent), settings(settings), folder(folder), status(status), linkFactory(createLink),
      uiView32Factory(createUiView32Automation) {}

LinkSlots::~LinkSlots() = default;

Words LinkSlots::uiView32UnavailableText() {
    return Words::say(::uiView32UnavailableText);
}

void LinkSlots::connectComms() {
    for (const LinkKind kind : linkKindsFor(settings.COMMS_TYPE)) {
        if (kind == LinkKind::UIView32) {
            if (!startupUI_View32())
                status.setStatus(uiView32UnavailableText());
            continue;
        }
        attachLink(linkFactory(kind, settings, folder), kind);
    }
}

void LinkSlots::attachLink(std::unique_ptr<Link> newLink, LinkKind kind) {
    if (!newLink)
        return;
    Link* added = newLink.get();
    slots.push_back({kind, std::move(newLink), false, {}});
    connect(added, &Link::statusText, this, [this, added](const Words& text) {
        for (Slot& slot : slots)
            if (slot.link.get() == added)
                slot.lastText = text;
        // While one of two links is down, whatever a link says keeps saying which one
        // carries everything.
        const Words fallback = fallbackText();
        status.setStatus(fallback.isEmpty() || text == fallback
                             ? text
                             : Words::say(QT_TRANSLATE_NOOP("Words", "%1 — %2"), {text, fallback}));
        Q_EMIT statesChanged();
    });
    connect(added, &Link::connectedChanged, this,
            [this, added](bool connected) { linkConnectedChanged(added, connected); });
    relayReceived(added, kind);
    if (listenedCalls)
        added->setListenedCalls(listenedCalls());
    Q_EMIT linkAttached(kind);
    Q_EMIT statesChanged();
    added->start();
}

void LinkSlots::linkConnectedChanged(const Link* from, bool connected) {
    // The light is green while any link is up; with two links the status line says which
    // one carries everything while the other is down.
    bool anyUp = connected;
    for (Slot& slot : slots) {
        if (slot.link.get() == from)
            slot.reported = true;
        anyUp = anyUp || (slot.link.get() != from && slot.link->isConnected());
    }
    status.setIndicator(anyUp);
    // Told once when it starts (a link trying again and again says nothing new), and
    // taken back when both carry again.
    const Words fallback = fallbackText();
    if (!(fallback == toldFallback) && !fallback.isEmpty())
        status.tell(fallback);
    else if (fallback.isEmpty() && !toldFallback.isEmpty())
        status.withdraw(toldFallback);
    toldFallback = fallback;
    Q_EMIT connectedChanged(connected);
    Q_EMIT statesChanged();
}

void LinkSlots::relayReceived(Link* link, LinkKind kind) {
    connect(link, &Link::stationHeard, this, &LinkSlots::stationHeard);
    const auto byThisLink = [kind](ReceivedMessage message) {
        message.via = kind;
        return message;
    };
    connect(link, &Link::messageForUser, this, [this, byThisLink](const ReceivedMessage& message) {
        Q_EMIT messageForUser(byThisLink(message));
    });
    connect(link, &Link::messageOverheard, this,
            [this, byThisLink](const ReceivedMessage& message) {
                Q_EMIT messageOverheard(byThisLink(message));
            });
    connect(link, &Link::ackForUser, this, &LinkSlots::ackForUser);
    connect(link, &Link::rejectForUser, this, &LinkSlots::rejectForUser);
    connect(link, &Link::ownPacketHeard, this,
            [this, kind](const QString& route) { Q_EMIT ownPacketHeard(kind, route); });
    connect(link, &Link::generalQuery, this,
            [this, kind](const QString& sender) { Q_EMIT generalQuery(kind, sender); });
    connect(link, &Link::bulletinReceived, this, &LinkSlots::bulletinReceived);
}

void LinkSlots::restartLink() {
    // The waiting messages stay queued: the new link sends their next tries.
    for (Slot& slot : slots)
        slot.link->disconnect(); // nothing it says now reaches the station
    slots.clear();
    toldFallback = {};
    status.setIndicator(false);
    if (linkKindFor(settings.COMMS_TYPE) == LinkKind::UIView32 && uiView32Link) {
        status.setIndicator(true);
        Q_EMIT statesChanged();
        return;
    }
    connectComms();
    Q_EMIT statesChanged();
}

Link* LinkSlots::link() const {
    return slots.empty() ? nullptr : slots.front().link.get();
}

LinkKind LinkSlots::linkKind() const {
    return slots.empty() ? LinkKind::None : slots.front().kind;
}

Link* LinkSlots::link(LinkKind kind) const {
    for (const Slot& slot : slots)
        if (slot.kind == kind)
            return slot.link.get();
    return nullptr;
}

Link* LinkSlots::radio() const {
    for (const Slot& slot : slots)
        if (isRadio(slot.kind))
            return slot.link.get();
    return nullptr;
}

bool LinkSlots::sendThroughLink(LinkKind kind, const QString& payload,
                                const std::optional<QString>& path) {
    // Only the links COMMS_TYPE named when they last started are connected; a transport
    // chosen since then is not, and a send through it fails.
    Link* target = link(kind);
    if (!target)
        return false;
    return path ? target->sendPayloadVia(payload, path) : target->sendPayload(payload);
}

bool LinkSlots::isUp(LinkKind kind) const {
    const Link* running = link(kind);
    return running && running->isConnected();
}

Words LinkSlots::fallbackText() const {
    const Link* radioLink = radio();
    if (!radioLink || !link(LinkKind::Internet))
        return {};
    // A link making its first connection is not down yet.
    for (const Slot& slot : slots)
        if (!slot.reported)
            return {};
    const bool radioUp = radioLink->isConnected();
    const bool internetUp = isUp(LinkKind::Internet);
    if (radioUp && !internetUp)
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "APRS-IS link down: sending through the radio only"));
    if (internetUp && !radioUp)
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "Radio link down: sending through APRS-IS only"));
    return {};
}

QList<LinkState> LinkSlots::states() const {
    QList<LinkState> list;
    // The attachment to the other program is up while it lasts.
    if (uiView32Link)
        list.append({LinkKind::UIView32, linkName(LinkKind::UIView32), LinkState::Phase::Up, {}});
    for (const Slot& slot : slots) {
        const LinkState::Phase phase = slot.link->isConnected() ? LinkState::Phase::Up
                                       : slot.reported          ? LinkState::Phase::Down
                                                                : LinkState::Phase::Connecting;
        list.append({slot.kind, linkName(slot.kind), phase, slot.lastText});
    }
    return list;
}

bool LinkSlots::canCarry() const {
    if (uiView32Link)
        return true;
    for (const Slot& slot : slots)
        if (slot.link->isConnected())
            return true;
    return false;
}

void LinkSlots::refreshFilters() {
    const QStringList calls = listenedCalls ? listenedCalls() : QStringList();
    for (Slot& slot : slots)
        slot.link->setListenedCalls(calls);
}

bool LinkSlots::startupUI_View32() {
    std::unique_ptr<UiView32Automation> automation = uiView32Factory ? uiView32Factory() : nullptr;
    if (!automation)
        return false;
    // A new attachment replaces the previous one with all its objects.
    uiView32Link = std::make_unique<UiView32Link>(std::move(automation));
    UiView32Link* attached = uiView32Link.get();
    relayReceived(attached, LinkKind::UIView32);
    connect(attached, &UiView32Link::closing, this, &LinkSlots::uiView32Closing);
    status.setIndicator(true);
    Q_EMIT statesChanged();
    return true;
}

QString LinkSlots::getUIVCallsign() const {
    return uiView32Link ? uiView32Link->getUIVCallsign() : QString();
}

std::optional<QString> LinkSlots::sendViaUIView32(const QString& toCall, const QString& message) {
    if (!uiView32Link) {
        status.setStatus(Words::say(QT_TRANSLATE_NOOP("Words", "UI-View32 is not attached: the "
                                                               "message to %1 was not sent"),
                                    {Words::plain(toCall)}));
        return std::nullopt;
    }
    return uiView32Link->sendMessage(toCall, message, settings.UNPROTO);
}
