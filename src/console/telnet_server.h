#pragma once
// The remote console: listens on REMOTE_PORT, numbers each accepted connection with the
// next slot, greets it, and sends the station's traffic lines to every session that has
// logged on.
#include "console/telnet_client.h"

#include <QObject>
#include <QTcpServer>
#include <map>
#include <optional>

class ConsoleHost;
class QTcpSocket;

class TelnetServer : public QObject {
    Q_OBJECT
public:
    // Sessions open at once; a further client is told so and closed.
    static constexpr int maxOpenSessions = 32;
    // The highest slot number handed out; after it new clients are refused until the
    // program starts again.
    static constexpr qint16 highestSlot = 32767;

    explicit TelnetServer(ConsoleHost& host, QObject* parent = nullptr);
    ~TelnetServer() override;

    // Opens the listener unless REMOTE_ENABLED is exactly "false". A port that is not a
    // number from 1 to 32767, or that cannot be opened, leaves the console off and says
    // why in the status line.
    void startTelnetListener();
    // Listens on `port` instead of REMOTE_PORT (0: any free port). Tests use it to stay
    // off fixed ports; it must come before startTelnetListener.
    void overrideListenPort(quint16 port) { portOverride = port; }
    bool isListening() const { return listener.isListening(); }
    quint16 serverPort() const { return listener.serverPort(); }

    // Sends `text` and the console line end to every open session that has logged on,
    // in slot order, unless REMOTE_ENABLED is exactly "false".
    void telnetBroadcast(const QString& text);

    // Sessions that are connected and not closed by the server.
    int openSessionCount() const;

    // The highest slot handed out so far; slots are never reused during a run.
    qint16 lastTelnetSlot = 0;

private:
    void Telnet_ConnectionRequest();
    void Telnet_Error(QAbstractSocket::SocketError error);
    void accept(QTcpSocket* socket);
    void refuse(QTcpSocket* socket, const QString& reason);
    void removeSession(qint16 slot, TelnetClient::End how);
    QString nowText() const;

    ConsoleHost& host;
    QTcpServer listener;
    std::optional<quint16> portOverride;
    std::map<qint16, TelnetClient*> sessions; // by slot; free slots are absent
};
