#pragma once
// The browser face's HTTP server: the page's files, the JSON API and the event socket on
// one port, plain or over TLS. Every answer carries the page's security headers; the API
// answers are never cached. Connections are taken by its own listener: each is admitted
// (connection_admission.h), read by a WebConnection, checked here and handed to WebApi; a
// WebSocket upgrade goes on to QWebSocketServer and then WebEvents.
//
// Open connections are counted from the sockets themselves (alive and connected), so a
// connection frees its place the moment it closes, whatever became of it: an HTTP request
// socket, an event socket, or one that left during its TLS handshake.
#include "web/connection_admission.h"
#include "web/static_files.h"
#include "web/web_api.h"
#include "web/web_events.h"
#include "web/web_sessions.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocketServer>
#include <optional>

class Station;
class WebConnection;
namespace webrequest {
struct RequestHead;
}

// A listener that hands each accepted connection on at once, so none waits in a queue
// of its own (QSslServer counts handshakes in progress against its queue and stops
// accepting while it is full).
class WebListener : public QTcpServer {
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;
Q_SIGNALS:
    void accepted(qintptr descriptor);

protected:
    void incomingConnection(qintptr descriptor) override { Q_EMIT accepted(descriptor); }
};

class WebServer : public QObject {
    Q_OBJECT
public:
    static constexpr WebAdmissionLimits limits{512, 32};

    WebServer(Station& station, const Clock& clock, QObject* parent = nullptr);
    ~WebServer() override;

    // Listens on `address`:`port` (0: any free port), over TLS when `tls` is given.
    // Returns the port, or 0 with `error` set.
    quint16 start(const QHostAddress& address, quint16 port,
                  const std::optional<QSslConfiguration>& tls, QString& error);
    bool usesTls() const { return tls.has_value(); }
    QHostAddress address() const { return listener.serverAddress(); }
    // Answers only requests whose Host names this computer (see isLoopbackHost).
    void setLoopbackOnly(bool only) { loopbackOnly = only; }
    // Stops taking connections and ends every session (its sockets close).
    void stop();
    // Connections open now (event sockets and TLS handshakes included).
    int openConnections();

    WebSessions& sessions() { return sessionTable; }
    WebEvents& events() { return eventHub; }

    // The headers every answer carries.
    static const QList<QPair<QByteArray, QByteArray>>& securityHeaders();

private:
    struct Tracked {
        QPointer<QTcpSocket> socket;
        QPointer<WebConnection> http; // null once the socket became an event socket
        QString source;
    };
    void accept(qintptr descriptor);
    void forgetClosed();
    void handle(WebConnection* connection, const webrequest::RequestHead& head,
                const QByteArray& body);
    bool hostAllowed(const QByteArray& host);
    void upgrade(WebConnection* connection, const WebCall& call);
    WebReply staticFile(const WebCall& call);
    void answer(WebConnection* connection, const WebReply& reply, bool api, bool head = false,
                bool close = false);
    // An API answer, held or made later as the reply asks.
    void answerApi(WebConnection* connection, const WebReply& reply, bool headOnly);
    void takeWebSockets();

    Station& station;
    WebSessions sessionTable;
    WebEvents eventHub;
    WebApi api;
    WebListener listener;
    StaticFiles pageFiles;
    QWebSocketServer webSockets;
    QList<Tracked> open; // oldest first
    QTimer sweepTimer;
    std::optional<QSslConfiguration> tls;
    bool loopbackOnly = false;
    QStringList ownNames; // this computer's names and addresses, looked up now and then
    qint64 ownNamesAtMs = -1;
    const Clock& clock;
};
