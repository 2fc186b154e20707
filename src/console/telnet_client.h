#pragma once
// One accepted console connection: its socket and its session. Reads what the client
// sends into the session, writes what the session and the broadcasts send, and tells the
// server how the connection ended.
#include "console/telnet_session.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

class Station;
class LogonThrottle;

class TelnetClient : public QObject, public TelnetSessionHost {
    Q_OBJECT
public:
    // How a connection ended.
    enum class End { ByPeer, ByServer, NotReading, NoLogon, Replaced };

    // Output that a client leaves unread beyond this closes its connection, so a client
    // that never reads cannot make the program hold traffic without bound.
    static constexpr qint64 maxUnreadOutput = 1 << 20;

    // Takes `socket` (connected) over as its child. A client that has not logged on
    // within `logonTimeout` is closed; `throttle` makes it wait after failed logons from
    // its source and holds back the answer to a failure while the overall budget is spent.
    TelnetClient(QTcpSocket* socket, qint16 slot, Station& station, LogonThrottle& throttle,
                 std::chrono::milliseconds logonTimeout, QObject* parent = nullptr);

    qint16 slot() const { return slotNumber; }
    QString peerAddressText() const { return peerAddress; }
    // What the connection is counted under (see source_address.h).
    QString source() const { return peerSource; }
    // How long ago the client connected.
    std::chrono::milliseconds connectedFor() const {
        return std::chrono::milliseconds(connected.elapsed());
    }
    // Connected and not closed by the server.
    bool isOpen() const;
    bool isLoggedOn() const { return session.isLoggedOn(); }
    // Closes the connection, with a word to the client, to make room for a new one.
    void replace();
    // Which of the open connections came first (set by the server).
    quint64 arrival = 0;

    // The greeting and the prompt that a new client receives.
    void greet();

    void writeToClient(const QByteArray& bytes) override;
    void closeFromServer() override;
    const Settings& settings() const override;
    QStringList pageAddresses() const override;
    QDateTime now() const override;
    QString write(const QString& to, const QString& typed) override;
    void displayMessage(const QString& sender, const QString& text,
                        const QString& addressee) override;
    QString sendBulletin(const QString& id, const QString& text) override;
    QString netCommand(const QString& word, const QString& rest) override;
    QString servicesText(const QString& nl) override;
    bool logonMustWait() override;
    void logonFailed() override;

Q_SIGNALS:
    // The connection is gone; the client may be deleted later.
    void ended(qint16 slot, TelnetClient::End how);

private:
    void Telnet_DataArrival();
    void Telnet_Error(QAbstractSocket::SocketError error);
    void Telnet_Close();
    void closeNow(End how);
    void closeWithNotice(End how, const QString& notice);
    void logonTimedOut();
    void waitEnded();
    void holdEnded();
    bool answerHeld() const { return holdTimer.isActive(); }

    QTcpSocket* socket;
    const qint16 slotNumber;
    Station& station;
    const QString peerAddress;
    const QString peerSource;
    LogonThrottle& throttle;
    TelnetSession session;
    QTimer logonTimer;
    QTimer waitTimer;
    // While it runs, what the session sends (the answer to a failed log-on) is kept in
    // `heldOutput`, and a close the session asked for waits with it.
    QTimer holdTimer;
    QByteArray heldOutput;
    bool closeAfterHold = false;
    QElapsedTimer connected;
    bool closedByServer = false;
    End endedHow = End::ByPeer;
};

// The peer's IPv4 address in dotted decimal (an IPv4-mapped IPv6 address included).
QString dottedPeerAddress(const QTcpSocket& socket);
