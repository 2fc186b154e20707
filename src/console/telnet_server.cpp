/*
 * Runs the telnet listener and keeps the sessions in a map keyed by slot number. Each connection
 * signal drains the pending sockets into accept(). accept() shows admitConnection() a snapshot of
 * the open sessions, oldest first, and then refuses the newcomer, replaces a quiet session, or
 * goes straight on. It then gives the newcomer the lowest free slot. A client's ended signal
 * reaches removeSession(), which drops the entry, schedules the client's deletion and reports why
 * it closed. The status board reports connections, refusals, closes and listener failures.
 */
#include "console/telnet_server.h"

#include "base/settings.h"
#include "base/text_bytes.h"
#include "console/regional_time.h"
#include "console/telnet_client.h"
#include "console/telnet_input_filter.h"
#include "station/source_address.h"
#include "station/station.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <algorithm>
#include <vector>

TelnetServer::TelnetServer(Station& station, QObject* parent)
    : TelnetServer(station, station.logonThrottle(), parent) {}

TelnetServer::TelnetServer(Station& station, LogonThrottle& throttle, QObject* parent)
    : QObject(parent), station(station), throttle(throttle) {
    connect(&listener, &QTcpServer::newConnection, this, &TelnetServer::Telnet_ConnectionRequest);
    connect(&listener, &QTcpServer::acceptError, this, &TelnetServer::Telnet_Error);
}

TelnetServer::~TelnetServer() {
    // The connections end with the program; nothing is reported for them.
    for (auto& [slot, client] : sessions) {
        // Disconnected first, so removeSession() cannot run and erase entries from the map while
        // this loop walks it.
        client->disconnect(this);
        delete client;
    }
}

void TelnetServer::startTelnetListener() {
    // Closing before anything else means a call with the console switched off leaves nothing
    // listening.
    listener.close(); // started again after a change of settings: listen afresh
    const Settings& settings = station.settings();
    if (!settings.isOn(&Settings::REMOTE_ENABLED))
        return;
    quint16 port = 0;
    // An override is used as given, even 0 (any free port), and skips the REMOTE_PORT check.
    if (portOverride) {
        port = *portOverride;
    } else {
        const std::optional<quint16> configured = settings.port(&Settings::REMOTE_PORT);
        if (!configured) {
            station.statusBoard().setStatus(
                QStringLiteral("Telnet console off: REMOTE_PORT is not a port from 1 to 32767"));
            return;
        }
        port = *configured;
    }
    const RemoteAccess& access = station.remoteAccess();
    if (!listener.listen(access.listenAddress(), port)) {
        station.statusBoard().setStatus(
            QStringLiteral("Telnet console off: cannot listen on port %1: %2")
                .arg(port)
                .arg(listener.errorString()));
        return;
    }
    if (access.thisComputerOnly())
        station.statusBoard().setStatus(
            RemoteAccess::thisComputerOnlyText(RemoteAccess::Face::Console));
}

void TelnetServer::Telnet_Error(QAbstractSocket::SocketError error) {
    Q_UNUSED(error);
    // The reason is read before close(), which may change the listener's error state.
    const QString reason = listener.errorString();
    listener.close();
    station.statusBoard().setStatus(QStringLiteral("Telnet console stopped: %1").arg(reason));
}

void TelnetServer::Telnet_ConnectionRequest() {
    // One newConnection signal may stand for several sockets, so all pending sockets are taken.
    while (QTcpSocket* socket = listener.nextPendingConnection())
        accept(socket);
}

void TelnetServer::accept(QTcpSocket* socket) {
    const QList<TelnetClient*> open = openSessions();
    QList<AdmittedSession> seen;
    // admission.replaced is an index into `open`, so `seen` must be built in the same oldest-first
    // order.
    for (const TelnetClient* client : open)
        seen.append({client->source(), client->isLoggedOn(), client->connectedFor()});
    const Admission admission = admitConnection(seen, sourceOf(socket->peerAddress()), limits,
                                                QRandomGenerator::global()->generate());
    if (admission.verdict == Admission::Verdict::Refuse) {
        refuse(socket, admission.refusal);
        return;
    }
    if (admission.verdict == Admission::Verdict::Replace) {
        TelnetClient* quiet = open.at(admission.replaced);
        const QString peer = quiet->peerAddressText();
        quiet->replace();
        station.statusBoard().setStatus(
            QStringLiteral("Telnet Closed: [%1] had not logged on; replaced by [%2]")
                .arg(peer, dottedPeerAddress(*socket)));
    }
    const std::optional<qint16> slot = freeSlot();
    if (!slot) {
        refuse(socket, QStringLiteral("No free session slot, try again later"));
        return;
    }
    // For example, slots handed out 1, 2, then 1 again leave this at 2.
    lastTelnetSlot = qMax(lastTelnetSlot, *slot);
    auto* client = new TelnetClient(socket, *slot, station, throttle, logonTimeout, this);
    // A counter that only grows, so openSessions() can sort by arrival.
    client->arrival = ++arrivals;
    sessions[*slot] = client;
    // removeSession() is reached through this connection only.
    connect(client, &TelnetClient::ended, this, &TelnetServer::removeSession);
    client->greet();
    station.statusBoard().setStatus(QStringLiteral("Telnet Connected: [") +
                                    client->peerAddressText() + QStringLiteral("] ") + nowText());
}

QList<TelnetClient*> TelnetServer::openSessions() const {
    QList<TelnetClient*> open;
    for (const auto& [slot, client] : sessions) {
        // Sessions still closing stay in the map but are left out here.
        if (client->isOpen())
            open.append(client);
    }
    std::sort(open.begin(), open.end(),
              [](const TelnetClient* a, const TelnetClient* b) { return a->arrival < b->arrival; });
    return open;
}

// Walks the slots in ascending order and stops at the first gap. For example, {1,2,4} gives 3 and
// an empty map gives 1. Only when slots 1 to 32767 are all in use does the candidate reach
// highestSlot while matching, and nullopt is returned.
std::optional<qint16> TelnetServer::freeSlot() const {
    qint16 candidate = 1;
    for (const auto& [slot, client] : sessions) { // in slot order
        if (slot != candidate)
            break;
        if (candidate == highestSlot)
            return std::nullopt;
        ++candidate;
    }
    return candidate;
}

QList<qint16> TelnetServer::slotsInUse() const {
    QList<qint16> slots;
    for (const auto& [slot, client] : sessions)
        slots.append(slot);
    return slots;
}

void TelnetServer::refuse(QTcpSocket* socket, const QString& reason) {
    const QString peer = dottedPeerAddress(*socket);
    // Parented to the server, so a socket that never disconnects is still deleted with the server.
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->write(toTelnetBytes(reason + ConsoleTexts::standard().telnetNewline));
    socket->disconnectFromHost();
    // If disconnectFromHost() has already left the socket unconnected, it is queued for deletion
    // here too.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
    station.statusBoard().setStatus(QStringLiteral("Telnet Refused: [") + peer +
                                    QStringLiteral("] ") + reason);
}

void TelnetServer::removeSession(qint16 slot, TelnetClient::End how) {
    const auto it = sessions.find(slot);
    // A slot no longer in the map, for example after a second ended signal, is ignored.
    if (it == sessions.end())
        return;
    TelnetClient* client = it->second;
    sessions.erase(it);
    const QString peer = client->peerAddressText();
    // The signal comes from this client, so it is deleted later rather than at once.
    client->deleteLater();
    switch (how) {
    case TelnetClient::End::ByPeer:
        station.statusBoard().setStatus(QStringLiteral("Closed: [") + peer + QStringLiteral("]"));
        break;
    case TelnetClient::End::NotReading:
        station.statusBoard().setStatus(QStringLiteral("Telnet Closed: [") + peer +
                                        QStringLiteral("] the client stopped reading"));
        break;
    case TelnetClient::End::NoLogon:
        station.statusBoard().setStatus(
            QStringLiteral("Telnet Closed: [") + peer +
            QStringLiteral("] no logon within %1 s").arg(logonTimeout.count() / 1000.0));
        break;
    case TelnetClient::End::ByServer:
    // Replacement is already reported in accept(), and a close by the server needs no status line.
    case TelnetClient::End::Replaced:
        break;
    }
}

void TelnetServer::telnetBroadcast(const QString& text) {
    if (!station.settings().isOn(&Settings::REMOTE_ENABLED))
        return;
    // Encoded once, then the same bytes are written to each session.
    const QByteArray bytes = toTelnetBytes(text + ConsoleTexts::standard().telnetNewline);
    // Slots are looked up one by one: a write may end a session on the way.
    std::vector<qint16> targets;
    for (const auto& [slot, client] : sessions)
        targets.push_back(slot);
    for (const qint16 slot : targets) {
        const auto it = sessions.find(slot);
        // The session must still be open and logged on when its turn comes.
        if (it != sessions.end() && it->second->isOpen() && it->second->isLoggedOn())
            it->second->writeToClient(bytes);
    }
}

int TelnetServer::openSessionCount() const {
    int open = 0;
    // Counts only open sessions, so it can be lower than the size of slotsInUse().
    for (const auto& [slot, client] : sessions)
        open += client->isOpen() ? 1 : 0;
    return open;
}

QString TelnetServer::nowText() const {
    // Uses the station's clock rather than the system time.
    const QDateTime now = station.clock().now();
    return shortDateText(now.date()) + QLatin1Char(' ') + timeOfDayText(now.time());
}
