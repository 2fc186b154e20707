#pragma once
// A small APRS-IS server for tests, on a loopback port of its own: it answers a log-on
// with "# logresp", relays every packet line of a client to the other logged-on
// clients, and keeps each client's bytes exactly as they arrived. Switches make it
// unverify log-ons, drop acks and close the links, as real servers do.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

class AprsIsStandIn : public QObject {
    Q_OBJECT
public:
    explicit AprsIsStandIn(QObject* parent = nullptr);

    quint16 port() const { return server.serverPort(); }

    // Every client ever connected, in order, and what it sent (nothing from a client
    // that has not come yet).
    int clientCount() const { return int(clients.size()); }
    QByteArray bytesFrom(int client) const {
        return client < clientCount() ? clients.at(client)->received : QByteArray();
    }
    QTcpSocket* socketOf(int client) const { return clients.at(client)->socket; }
    int connectedClients() const;

    // Sends bytes as they stand to one client, or to every connected one.
    void sendTo(int client, const QByteArray& bytes);
    void sendToAll(const QByteArray& bytes);
    // Closes every client's link from the server's side.
    void closeAll();

    // "verified" or "unverified" in the log-on reply; like real servers, the stand-in
    // relays nothing from an unverified client.
    bool verifyLogons = true;
    int acksToDrop = 0; // relayed ack lines still to be swallowed

Q_SIGNALS:
    void clientConnected(int client);
    // A complete line (without CR LF) from a client.
    void lineReceived(int client, const QByteArray& line);

private:
    struct Client {
        QTcpSocket* socket = nullptr;
        QByteArray received; // every byte, as it came
        QByteArray pending;  // the start of a line not yet ended
        bool loggedOn = false;
        bool verified = false;
    };
    void accept();
    void read(int client);
    void handleLine(int client, const QByteArray& line);
    void relay(int from, const QByteArray& line);

    QTcpServer server;
    std::vector<std::unique_ptr<Client>> clients;
};
