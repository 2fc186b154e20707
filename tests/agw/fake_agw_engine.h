#pragma once
// A stand-in AGW Packet Engine on a loopback port: accepts the link, records every byte
// it sends, and sends back whatever a test gives it.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class FakeAgwEngine : public QObject {
    Q_OBJECT
public:
    FakeAgwEngine();
    quint16 port() const { return server.serverPort(); }
    // Connections accepted so far.
    int connections() const { return accepted; }
    // What the current connection sent, and its frames as cut by the length field.
    QByteArray received() const { return bytes; }
    QList<QByteArray> frames() const;
    void send(const QByteArray& data);
    void closeConnection();
    // Ends the connection with a reset (RST) instead of an orderly close.
    void resetConnection();
    // Reads nothing more of the current connection: TCP fills up behind it.
    void stopReading();
    bool hasConnection() const {
        return client && client->state() == QAbstractSocket::ConnectedState;
    }

private:
    QTcpServer server;
    QPointer<QTcpSocket> client;
    QByteArray bytes;
    int accepted = 0;
};

// One frame as an engine sends it.
QByteArray engineFrame(char kind, const QByteArray& data, const QByteArray& from = {});
