#include "web/web_server.h"

#include "web/connection_guard.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QWebSocket>

namespace {
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 421:
        return "Misdirected Request";
    case 426:
        return "Upgrade Required";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    default:
        return "Error";
    }
}

QByteArray contentTypeOf(const QByteArray& path) {
    static const QList<QPair<QByteArray, QByteArray>> types{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".json", "application/json; charset=utf-8"},
        {".webmanifest", "application/manifest+json; charset=utf-8"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".ico", "image/x-icon"},
        {".txt", "text/plain; charset=utf-8"},
    };
    for (const auto& [suffix, type] : types)
        if (path.endsWith(suffix))
            return type;
    return "application/octet-stream";
}

QByteArray errorJson(const char* sentence) {
    return QByteArray("{\"error\":\"") + sentence + "\"}";
}
} // namespace

WebServer::WebServer(Station& station, const Clock& clock, QObject* parent)
    : QAbstractHttpServer(parent), station(station), sessionTable(clock), eventHub(station),
      api(station, sessionTable, eventHub) {
    connect(&sessionTable, &WebSessions::ended, &eventHub, &WebEvents::endSession);
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &WebServer::takeWebSockets);
    sweepTimer.setInterval(60000);
    connect(&sweepTimer, &QTimer::timeout, &sessionTable, &WebSessions::sweep);
    sweepTimer.start();
}

WebServer::~WebServer() {
    eventHub.closeAll();
}

const QList<QPair<QByteArray, QByteArray>>& WebServer::securityHeaders() {
    static const QList<QPair<QByteArray, QByteArray>> headers{
        {"Content-Security-Policy",
         "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
         "connect-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'self'"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Frame-Options", "DENY"},
    };
    return headers;
}

quint16 WebServer::start(const QHostAddress& address, quint16 port,
                         const std::optional<QSslConfiguration>& tls, QString& error) {
    QTcpServer* listener = nullptr;
    if (tls) {
        auto* secure = new GuardedSslServer(this);
        secure->setSslConfiguration(*tls);
        listener = secure;
    } else {
        listener = new GuardedTcpServer(this);
    }
    if (!listener->listen(address, port)) {
        error = listener->errorString();
        delete listener;
        return 0;
    }
    tlsOn = tls.has_value();
    bind(listener);
    return listener->serverPort();
}

void WebServer::stop() {
    for (QTcpServer* listener : servers())
        listener->close();
    sessionTable.endAll();
    eventHub.closeAll();
}

WebCall WebServer::callOf(const QHttpServerRequest& request, QTcpSocket* socket) const {
    WebCall call;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        call.method = "GET";
        break;
    case QHttpServerRequest::Method::Post:
        call.method = "POST";
        break;
    case QHttpServerRequest::Method::Head:
        call.method = "HEAD";
        break;
    default:
        call.method = "OTHER";
        break;
    }
    const QUrl url = request.url();
    call.path = url.path(QUrl::FullyEncoded).toUtf8();
    call.query = url.query(QUrl::FullyEncoded).toUtf8();
    call.headers = request.headers();
    call.body = request.body();
    call.remote = socket->peerAddress();
    call.tls = qobject_cast<QSslSocket*>(socket) != nullptr;
    return call;
}

bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    ConnectionGuard::answered(socket);
    const WebCall call = callOf(request, socket);
    if (loopbackOnly && !webrequest::isLoopbackHost(
                            webrequest::header(call.headers, "host").value_or(QByteArray()))) {
        answer(socket,
               {421,
                errorJson("This page answers this computer only: open it as 127.0.0.1."),
                {{"Connection", "close"}},
                {}},
               true);
        socket->disconnectFromHost();
        return true;
    }
    const bool upgrade = webrequest::header(call.headers, "upgrade")
                             .value_or(QByteArray())
                             .compare("websocket", Qt::CaseInsensitive) == 0;
    if (upgrade) {
        // Let through only with a live session and from the page's own origin; the
        // refusal is written by missingHandler.
        QByteArray token;
        if (call.path != "/ws" || api.admitEvents(call, token) != 0)
            return false;
        ConnectionGuard::release(socket);
        return true;
    }
    if (call.path == "/ws") {
        answer(socket, {426, errorJson("Use a WebSocket"), {}, {}}, true);
        return true;
    }
    if (call.path.startsWith("/api/")) {
        answerApi(socket, api.handle(call));
        return true;
    }
    answer(socket, staticFile(call.method, call.path), false);
    return true;
}

void WebServer::answerApi(QTcpSocket* socket, const WebReply& reply) {
    if (reply.hold.count() <= 0 && !reply.later) {
        answer(socket, reply, true);
        return;
    }
    // A failed log-on is answered once the shared budget has room for it; a log-on that
    // waits for the budget is checked then, only while its client is still there.
    QPointer<QTcpSocket> later(socket);
    QTimer::singleShot(reply.hold, this, [this, later, reply] {
        if (!later || later->state() != QAbstractSocket::ConnectedState)
            return;
        if (reply.later)
            answerApi(later, reply.later());
        else
            answer(later, reply, true);
    });
}

void WebServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Only a WebSocket upgrade that was refused comes here.
    QByteArray token;
    const WebCall call = callOf(request, socket);
    const int status = call.path != "/ws" ? 404 : api.admitEvents(call, token);
    answer(socket,
           {status == 0 ? 400 : status,
            errorJson(status == 401 ? "Not logged on" : "Refused"),
            {{"Connection", "close"}},
            {}},
           true);
}

WebReply WebServer::staticFile(const QByteArray& method, const QByteArray& path) const {
    if (method != "GET")
        return {405, errorJson("Only GET is answered here."), {}, {}};
    QByteArray name = path == "/" ? QByteArray("/index.html") : path;
    // Only the page's own files: no climbing out of its folder, no encoded characters.
    if (name.contains("..") || name.contains('%') || name.contains('\\') || name.contains("//"))
        return {404, errorJson("No such file."), {}, {}};
    QFile file(QStringLiteral(":/web") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly))
        return {404, errorJson("No such file."), {}, {}};
    WebReply reply{200, file.readAll(), {{"Content-Type", contentTypeOf(name)}}, {}};
    return reply;
}

void WebServer::answer(QTcpSocket* socket, const WebReply& reply, bool api) {
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    bool typed = false;
    for (const auto& [name, value] : reply.headers) {
        head += name + ": " + value + "\r\n";
        typed = typed || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (!typed && !reply.body.isEmpty())
        head += "Content-Type: application/json; charset=utf-8\r\n";
    for (const auto& [name, value] : securityHeaders())
        head += name + ": " + value + "\r\n";
    if (api)
        head += "Cache-Control: no-store\r\n";
    if (tlsOn)
        head += "Strict-Transport-Security: max-age=31536000\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    if (socket->write(head + reply.body) < 0)
        socket->abort();
    ConnectionGuard::answered(socket);
}

void WebServer::takeWebSockets() {
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        if (!socket)
            break;
        // Checked again on the socket's own request: its cookie names a live session
        // and its Origin is the page's.
        WebCall call;
        const QNetworkRequest request = socket->request();
        for (const QByteArray& name : request.rawHeaderList())
            call.headers.append({name, request.rawHeader(name)});
        call.tls = tlsOn;
        QByteArray token;
        if (api.admitEvents(call, token) != 0) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("Not logged on"));
            socket.release()->deleteLater();
            continue;
        }
        eventHub.add(std::move(socket), token);
    }
}
