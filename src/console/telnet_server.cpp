#include "console/telnet_server.h"

#include "base/settings.h"
#include "base/text_bytes.h"
#include "console/console_host.h"
#include "console/regional_time.h"
#include "console/telnet_client.h"
#include "console/telnet_input_filter.h"

#include <QTcpSocket>
#include <vector>

TelnetServer::TelnetServer(ConsoleHost& host, QObject* parent) : QObject(parent), host(host) {
    connect(&listener, &QTcpServer::newConnection, this, &TelnetServer::Telnet_ConnectionRequest);
    connect(&listener, &QTcpServer::acceptError, this, &TelnetServer::Telnet_Error);
}

TelnetServer::~TelnetServer() {
    // The connections end with the program; nothing is reported for them.
    for (auto& [slot, client] : sessions) {
        client->disconnect(this);
        delete client;
    }
}

void TelnetServer::startTelnetListener() {
    const Settings& settings = host.settings();
    if (settings.REMOTE_ENABLED == QLatin1String("false"))
        return;
    quint16 port = 0;
    if (portOverride) {
        port = *portOverride;
    } else {
        bool isNumber = false;
        const qint16 configured = settings.REMOTE_PORT.toShort(&isNumber);
        if (!isNumber || configured < 1) {
            host.setStatus(
                QStringLiteral("Telnet console off: REMOTE_PORT is not a port from 1 to 32767"));
            return;
        }
        port = quint16(configured);
    }
    if (!listener.listen(QHostAddress::Any, port))
        host.setStatus(QStringLiteral("Telnet console off: cannot listen on port %1: %2")
                           .arg(port)
                           .arg(listener.errorString()));
}

void TelnetServer::Telnet_Error(QAbstractSocket::SocketError error) {
    Q_UNUSED(error);
    const QString reason = listener.errorString();
    listener.close();
    host.setStatus(QStringLiteral("Telnet console stopped: %1").arg(reason));
}

void TelnetServer::Telnet_ConnectionRequest() {
    while (QTcpSocket* socket = listener.nextPendingConnection())
        accept(socket);
}

void TelnetServer::accept(QTcpSocket* socket) {
    if (openSessionCount() >= maxOpenSessions) {
        refuse(socket, QStringLiteral("Too many sessions open, try again later"));
        return;
    }
    if (lastTelnetSlot >= highestSlot) {
        refuse(socket, QStringLiteral("No more sessions until the program restarts"));
        return;
    }
    const qint16 slot = ++lastTelnetSlot;
    auto* client = new TelnetClient(socket, slot, host, this);
    sessions[slot] = client;
    connect(client, &TelnetClient::ended, this, &TelnetServer::removeSession);
    client->greet();
    host.setStatus(QStringLiteral("Telnet Connected: [") + client->peerAddressText() +
                   QStringLiteral("] ") + nowText());
}

void TelnetServer::refuse(QTcpSocket* socket, const QString& reason) {
    const QString peer = dottedPeerAddress(*socket);
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->write(toTelnetBytes(reason + host.consoleTexts().telnetNewline));
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
    host.setStatus(QStringLiteral("Telnet Refused: [") + peer + QStringLiteral("] ") + reason);
}

void TelnetServer::removeSession(qint16 slot, TelnetClient::End how) {
    const auto it = sessions.find(slot);
    if (it == sessions.end())
        return;
    TelnetClient* client = it->second;
    sessions.erase(it);
    const QString peer = client->peerAddressText();
    client->deleteLater();
    switch (how) {
    case TelnetClient::End::ByPeer:
        host.setStatus(QStringLiteral("Closed: [") + peer + QStringLiteral("]"));
        break;
    case TelnetClient::End::NotReading:
        host.setStatus(QStringLiteral("Telnet Closed: [") + peer +
                       QStringLiteral("] the client stopped reading"));
        break;
    case TelnetClient::End::ByServer:
        break;
    }
}

void TelnetServer::telnetBroadcast(const QString& text) {
    if (host.settings().REMOTE_ENABLED == QLatin1String("false"))
        return;
    const QByteArray bytes = toTelnetBytes(text + host.consoleTexts().telnetNewline);
    // Slots are looked up one by one: a write may end a session on the way.
    std::vector<qint16> targets;
    for (const auto& [slot, client] : sessions)
        targets.push_back(slot);
    for (const qint16 slot : targets) {
        const auto it = sessions.find(slot);
        if (it != sessions.end() && it->second->isOpen() && it->second->isLoggedOn())
            it->second->writeToClient(bytes);
    }
}

int TelnetServer::openSessionCount() const {
    int open = 0;
    for (const auto& [slot, client] : sessions)
        open += client->isOpen() ? 1 : 0;
    return open;
}

QString TelnetServer::nowText() const {
    const QDateTime now = host.now();
    return shortDateText(now.date()) + QLatin1Char(' ') + timeOfDayText(now.time());
}
