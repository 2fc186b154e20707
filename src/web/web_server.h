#pragma once
// The browser face's HTTP server: the page's files, the JSON API and the event socket on
// one port, plain or over TLS. Every answer carries the page's security headers; the API
// answers are never cached. It takes requests through Qt's HTTP server, without its
// router: each request is checked here and handed to WebApi.
#include "web/web_api.h"
#include "web/web_events.h"
#include "web/web_sessions.h"

#include <QAbstractHttpServer>
#include <QSslConfiguration>
#include <QTimer>
#include <optional>

class Station;

class WebServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    WebServer(Station& station, const Clock& clock, QObject* parent = nullptr);
    ~WebServer() override;

    // Listens on `address`:`port` (0: any free port), over TLS when `tls` is given.
    // Returns the port, or 0 with `error` set.
    quint16 start(const QHostAddress& address, quint16 port,
                  const std::optional<QSslConfiguration>& tls, QString& error);
    bool usesTls() const { return tlsOn; }
    // Answers only requests whose Host names this computer (see isLoopbackHost).
    void setLoopbackOnly(bool only) { loopbackOnly = only; }
    // Stops taking connections and ends every session (its sockets close).
    void stop();

    WebSessions& sessions() { return sessionTable; }
    WebEvents& events() { return eventHub; }

    // The headers every answer carries.
    static const QList<QPair<QByteArray, QByteArray>>& securityHeaders();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    WebCall callOf(const QHttpServerRequest& request, QTcpSocket* socket) const;
    WebReply staticFile(const QByteArray& method, const QByteArray& path) const;
    void answer(QTcpSocket* socket, const WebReply& reply, bool api);
    // An API answer, held or made later as the reply asks.
    void answerApi(QTcpSocket* socket, const WebReply& reply);
    void takeWebSockets();

    Station& station;
    WebSessions sessionTable;
    WebEvents eventHub;
    WebApi api;
    QTimer sweepTimer;
    bool tlsOn = false;
    bool loopbackOnly = false;
};
