#include "aprs_is_stand_in.h"

#include <QHostAddress>

AprsIsStandIn::AprsIsStandIn(QObject* parent) : QObject(parent) {
    connect(&server, &QTcpServer::newConnection, this, &AprsIsStandIn::accept);
    server.listen(QHostAddress::LocalHost, 0);
}

int AprsIsStandIn::connectedClients() const {
    int count = 0;
    for (const auto& client : clients)
        count += client->socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    return count;
}

void AprsIsStandIn::accept() {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        socket->setParent(this);
        clients.push_back(std::make_unique<Client>());
        clients.back()->socket = socket;
        const int index = int(clients.size()) - 1;
        connect(socket, &QTcpSocket::readyRead, this, [this, index] { read(index); });
        socket->write("# aprsc 2.1.4-g408ed49 stand-in\r\n");
        Q_EMIT clientConnected(index);
    }
}

void AprsIsStandIn::read(int index) {
    Client& client = *clients.at(index);
    const QByteArray bytes = client.socket->readAll();
    client.received += bytes;
    client.pending += bytes;
    for (qsizetype end = client.pending.indexOf("\r\n"); end >= 0;
         end = client.pending.indexOf("\r\n")) {
        const QByteArray line = client.pending.left(end);
        client.pending.remove(0, end + 2);
        handleLine(index, line);
    }
}

void AprsIsStandIn::handleLine(int index, const QByteArray& line) {
    Client& client = *clients.at(index);
    Q_EMIT lineReceived(index, line);
    if (line.startsWith("user ")) {
        client.loggedOn = true;
        client.verified = verifyLogons;
        const QByteArray call = line.split(' ').value(1);
        client.socket->write("# logresp " + call + (verifyLogons ? " verified" : " unverified") +
                             ", server STANDIN\r\n");
        return;
    }
    if (client.verified && !line.startsWith('#'))
        relay(index, line);
}

void AprsIsStandIn::relay(int from, const QByteArray& line) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return;
    if (line.mid(colon + 12, 3) == "ack" && acksToDrop > 0) {
        --acksToDrop;
        return;
    }
    // The path a server adds to a packet it got from a verified client.
    const QByteArray relayed = line.left(colon) + ",TCPIP*,qAC,STANDIN" + line.mid(colon) + "\r\n";
    for (int i = 0; i < clientCount(); ++i) {
        QTcpSocket* socket = clients.at(i)->socket;
        if (i != from && clients.at(i)->loggedOn &&
            socket->state() == QAbstractSocket::ConnectedState)
            socket->write(relayed);
    }
}

void AprsIsStandIn::sendTo(int client, const QByteArray& bytes) {
    clients.at(client)->socket->write(bytes);
}

void AprsIsStandIn::sendToAll(const QByteArray& bytes) {
    for (const auto& client : clients) {
        if (client->socket->state() == QAbstractSocket::ConnectedState)
            client->socket->write(bytes);
    }
}

void AprsIsStandIn::closeAll() {
    for (const auto& client : clients)
        client->socket->disconnectFromHost();
}
