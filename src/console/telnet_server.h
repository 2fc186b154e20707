#pragma once
// The remote console: listens on REMOTE_PORT, numbers each accepted connection with the
// lowest free slot, greets it, and sends the station's traffic lines to every session that
// has logged on. No client can keep the owner out: each source has only a few sessions
// that have not logged on, a newcomer pushes out a session picked at random among those
// that connected a while ago without logging on (see session_admission.h), sessions that
// do not log on are closed a minute after they connected whatever they send, and failed
// logons are slowed down per source and overall (see logon_throttle.h).
#include "console/session_admission.h"
#include "console/telnet_client.h"
#include "station/logon_throttle.h"

#include <QObject>
#include <QTcpServer>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

class Station;
class QTcpSocket;

class TelnetServer : public QObject {
    Q_OBJECT
public:
    // Sessions open at once, and of them the ones not logged on from one source.
    static constexpr int maxOpenSessions = 32;
    static constexpr int maxWaitingPerSource = 4;
    // A session not logged on that connected this long ago may make room for a newcomer,
    // whatever it has sent meanwhile.
    static constexpr std::chrono::milliseconds defaultGraceBeforeReplace{5000};
    // The highest slot number; numbers of closed sessions are handed out again, lowest
    // first.
    static constexpr qint16 highestSlot = 32767;
    // A session that has not logged on after this long is closed.
    static constexpr std::chrono::milliseconds defaultLogonTimeout{60000};

    // With the station's log-on throttle, shared with the other faces.
    explicit TelnetServer(Station& station, QObject* parent = nullptr);
    // With `throttle`, which may be shared with other faces that take the same password;
    // it must outlive the server.
    TelnetServer(Station& station, LogonThrottle& throttle, QObject* parent = nullptr);
    ~TelnetServer() override;

    // Opens the listener unless REMOTE_ENABLED is off. A port that is not a
    // number from 1 to 32767, or that cannot be opened, leaves the console off and says
    // why in the status line. While ACTUAL_PASSWORD is the built-in one, the listener
    // takes connections from this computer only (loopback), and the status says why.
    void startTelnetListener();
    // Listens on `port` instead of REMOTE_PORT (0: any free port). Tests use it to stay
    // off fixed ports; it must come before startTelnetListener.
    void overrideListenPort(quint16 port) { portOverride = port; }
    // For tests: a shorter wait for the logon of a new session.
    void setLogonTimeout(std::chrono::milliseconds timeout) { logonTimeout = timeout; }
    // For tests: a shorter time before a session not logged on may make room.
    void setGraceBeforeReplace(std::chrono::milliseconds grace) {
        limits.graceBeforeReplace = grace;
    }
    bool isListening() const { return listener.isListening(); }
    quint16 serverPort() const { return listener.serverPort(); }
    QHostAddress serverAddress() const { return listener.serverAddress(); }

    // Sends `text` and the console line end to every open session that has logged on,
    // in slot order, unless REMOTE_ENABLED is off.
    void telnetBroadcast(const QString& text);

    // Sessions that are connected and not closed by the server.
    int openSessionCount() const;
    // The slot numbers in use (open sessions and those still closing), lowest first.
    QList<qint16> slotsInUse() const;

    // The highest slot handed out so far.
    qint16 lastTelnetSlot = 0;

private:
    void Telnet_ConnectionRequest();
    void Telnet_Error(QAbstractSocket::SocketError error);
    void accept(QTcpSocket* socket);
    // Open sessions, oldest first.
    QList<TelnetClient*> openSessions() const;
    std::optional<qint16> freeSlot() const;
    void refuse(QTcpSocket* socket, const QString& reason);
    void removeSession(qint16 slot, TelnetClient::End how);
    QString nowText() const;

    Station& station;
    QTcpServer listener;
    std::optional<quint16> portOverride;
    std::chrono::milliseconds logonTimeout = defaultLogonTimeout;
    AdmissionLimits limits{maxOpenSessions, maxWaitingPerSource, defaultGraceBeforeReplace};
    LogonThrottle& throttle;
    quint64 arrivals = 0;
    std::map<qint16, TelnetClient*> sessions; // by slot; free slots are absent
};
