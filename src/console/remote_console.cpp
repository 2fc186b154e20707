#include "console/remote_console.h"

#include "station/station.h"
#include "station/text_lines.h"

RemoteConsole::RemoteConsole(Station& station, QObject* parent)
    : QObject(parent), station(station), telnet(std::make_unique<TelnetServer>(station)) {
    const QString newline = ConsoleTexts::standard().telnetNewline;
    connect(&station.messages(), &MessageDesk::conversationMessage, this,
            [this, newline](const ConversationEntry& entry) {
                send(newline + textlines::shownLine(entry, this->station.links().twoLinks()));
            });
    connect(&station.messages(), &MessageDesk::outgoingChanged, this,
            [this, newline](const OutgoingMessage& message) {
                if (const QString line = textlines::deliveryEvent(message); !line.isEmpty())
                    send(newline + line);
                // With two links each copy of the user's messages says by which it left.
                if (this->station.links().twoLinks() &&
                    message.state == OutgoingMessage::State::Waiting)
                    if (const QString copy = textlines::copyLine(message); !copy.isEmpty())
                        send(newline + copy);
            });
    connect(&station.bulletins(), &StationBulletins::bulletinPosted, this,
            [this, newline](const BulletinEntry& entry) {
                send(newline + textlines::bulletinLine(entry));
            });
    connect(
        &station.statusBoard(), &StatusBoard::notice, this,
        [this, newline](const QString& notice) { send(newline + textlines::noticeLine(notice)); });
    connect(&station, &Station::remoteAccessChanged, this, &RemoteConsole::restart);
}

RemoteConsole::~RemoteConsole() = default;

void RemoteConsole::start() {
    telnet->startTelnetListener();
}

void RemoteConsole::restart() {
    // Open sessions end: they logged on with the old user name and password.
    // Failed log-ons stay counted: the throttle is the station's.
    telnet = std::make_unique<TelnetServer>(station);
    telnet->startTelnetListener();
}

void RemoteConsole::send(const QString& text) {
    Q_EMIT broadcast(text);
    telnet->telnetBroadcast(text);
}
