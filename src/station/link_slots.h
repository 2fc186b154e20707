#pragma once
// The links to the APRS network the station runs: the one COMMS_TYPE names (the AGW
// engine, an APRS-IS server) and the attachment to the other APRS program. Whatever a
// link reports arrives through the slots' own signals, so the rest of the station stays
// connected when a link is replaced. The slots are kept in a list so that more than one
// link can run at once.
#include "base/data_folder.h"
#include "base/settings.h"
#include "base/words.h"
#include "messaging/link_kind.h"
#include "messaging/received_message.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Link;
class StatusBoard;
class UiView32Automation;
class UiView32Link;

// One running link as the faces show it: its name, whether it is up, still making its
// first connection or down, and what it said last (why it is down, when it tries again).
struct LinkState {
    enum class Phase { Connecting, Up, Down };
    LinkKind kind = LinkKind::None;
    Words name;
    Phase phase = Phase::Connecting;
    Words detail;
};

// A link's name for the user: "APRS-IS", "AGW", "UI-View32".
Words linkName(LinkKind kind);

class LinkSlots : public QObject {
    Q_OBJECT
public:
    LinkSlots(const Settings& settings, const DataFolder& folder, StatusBoard& status,
              QObject* parent = nullptr);
    ~LinkSlots() override;

    // Makes the link for a transport; tests put their own in. Returns nothing for a
    // transport this build cannot reach.
    using LinkFactory =
        std::function<std::unique_ptr<Link>(LinkKind, const Settings&, const DataFolder&)>;
    void setLinkFactory(LinkFactory factory) { linkFactory = std::move(factory); }
    // Makes the automation object of the other program; tests put in a stand-in.
    using UiView32Factory = std::function<std::unique_ptr<UiView32Automation>()>;
    void setUiView32Factory(UiView32Factory factory) { uiView32Factory = std::move(factory); }

    // Connects the transports that COMMS_TYPE names (exact, case-sensitive): one, or the
    // radio and APRS-IS for "AGW+Internet".
    void connectComms();
    // Drops the links and connects what the settings name now. An attachment to the other
    // program is kept: it is that program's, and attaching again would open a second one.
    void restartLink();

    // The first running link and its transport (None when there is none).
    Link* link() const;
    LinkKind linkKind() const;
    // The running link of `kind`, or nothing.
    Link* link(LinkKind kind) const;
    // The running radio link (AGW or KISS), or nullptr.
    Link* radio() const;
    // Hands a payload to the running link of `kind`; false when there is none or it did
    // not take it.
    // `path`: a digipeater path of its own on the radio (see Link::sendPayloadVia).
    bool sendThroughLink(LinkKind kind, const QString& payload,
                         const std::optional<QString>& path = std::nullopt);
    // True when COMMS_TYPE names the radio and APRS-IS at once: what a message came by is
    // worth showing.
    bool twoLinks() const { return linkKindsFor(settings.COMMS_TYPE).size() > 1; }
    // True when the link of `kind` runs and is connected.
    bool isUp(LinkKind kind) const;
    // With the radio and APRS-IS running, the sentence saying that one is down and the
    // other carries everything; empty when both are up or down, or one link runs, and
    // while the other is still making its first connection.
    Words fallbackText() const;
    // Every running link with its state, the radio first.
    QList<LinkState> states() const;
    // True when at least one running link can carry a message now.
    bool canCarry() const;
    // Where the calls the user listens to besides their own come from (the tactical
    // calls of the station's nets); every link is handed them as it starts.
    using ListenedCalls = std::function<QStringList()>;
    void setListenedCalls(ListenedCalls calls) { listenedCalls = std::move(calls); }
    // The listened calls changed: every running link is handed them now, and a link that
    // asks a server for traffic asks anew.
    void refreshFilters();

    // The other program: attaching (false when no automation object can be created; a
    // link already attached then stays), its call sign (empty when not attached), and
    // sending one message through it, which gives the text its ack will carry, or nothing
    // when it is not attached (said on the status line).
    bool startupUI_View32();
    QString getUIVCallsign() const;
    std::optional<QString> sendViaUIView32(const QString& toCall, const QString& message);
    UiView32Link* uiView32() const { return uiView32Link.get(); }
    // Why the other program cannot be reached on this system.
    static Words uiView32UnavailableText();

Q_SIGNALS:
    // The same meanings as Link's signals, from whichever link reported them; a message
    // names the link it came by (`via`).
    void stationHeard(const QString& callsign);
    void messageForUser(const ReceivedMessage& message);
    void messageOverheard(const ReceivedMessage& message);
    void ackForUser(const QString& sender, const QString& ackText);
    void rejectForUser(const QString& sender, const QString& rejectText);
    // The user's own packet came back by the link of `kind` (Link::ownPacketHeard).
    void ownPacketHeard(LinkKind kind, const QString& route);
    // A general query ("?APRS?") heard by the link of `kind`.
    void generalQuery(LinkKind kind, const QString& sender);
    void bulletinReceived(const QString& sender, const QString& addressee, const QString& text);
    // One link came up or went down.
    void connectedChanged(bool connected);
    // A link's state or what it said last changed, or the links were replaced.
    void statesChanged();
    // A link of `kind` was attached and is starting.
    void linkAttached(LinkKind kind);
    // The other program is closing: the program ends with it.
    void uiView32Closing();

private:
    struct Slot {
        LinkKind kind;
        std::unique_ptr<Link> link;
        bool reported = false; // it said once whether it is up: no longer connecting first
        Words lastText;        // what it said last on the status line
    };
    void attachLink(std::unique_ptr<Link> newLink, LinkKind kind);
    // What a link receives becomes the slots' own signals.
    void relayReceived(Link* link, LinkKind kind);
    void linkConnectedChanged(const Link* from, bool connected);

    const Settings& settings;
    const DataFolder& folder;
    StatusBoard& status;
    LinkFactory linkFactory;
    UiView32Factory uiView32Factory;
    ListenedCalls listenedCalls;
    std::vector<Slot> slots;
    std::unique_ptr<UiView32Link> uiView32Link;
    Words toldFallback; // the last fallbackText told, empty while both links are up
};
