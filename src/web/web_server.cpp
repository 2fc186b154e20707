#include "web/web_server.h"

#include "station/source_address.h"
#include "station/station.h"
#include "web/own_addresses.h"
#include "web/request_head.h"
#include "web/web_answer.h"
#include "web/web_connection.h"

#include <QFile>
#include <QSslSocket>
#include <QWebSocket>

namespace {
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 304:
        return "Not Modified";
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
    case 411:
        return "Length Required";
    case 431:
        return "Request Header Fields Too Large";
    case 505:
        return "HTTP Version Not Supported";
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

} // namespace

WebServer::WebServer(Station& station, const Clock& clock, QObject* parent)
    : QObject(parent), station(station),
      sessionTable(clock, station.folder().file(QStringLiteral("web_sessions.lst"))),
      eventHub(station), api(station, sessionTable, eventHub),
      pageFiles(QStringLiteral(":/web"), QByteArrayLiteral(TARNBY_VERSION)),
      webSockets(QStringLiteral("Tarnby"), QWebSocketServer::NonSecureMode), clock(clock) {
    connect(&sessionTable, &WebSessions::ended, &eventHub, &WebEvents::endSession);
    connect(&listener, &WebListener::accepted, this, &WebServer::accept);
    connect(&webSockets, &QWebSocketServer::newConnection, this, &WebServer::takeWebSockets);
    sweepTimer.setInterval(60000);
    connect(&sweepTimer, &QTimer::timeout, &sessionTable, &WebSessions::sweep);
    connect(&sweepTimer, &QTimer::timeout, this, &WebServer::forgetClosed);
    sweepTimer.start();
}

WebServer::~WebServer() {
    // The connections, event sockets' included, are children of the server and go with it.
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
                         const std::optional<QSslConfiguration>& tlsConfiguration, QString& error) {
    if (!listener.listen(address, port)) {
        error = listener.errorString();
        return 0;
    }
    tls = tlsConfiguration;
    return listener.serverPort();
}

void WebServer::stop() {
    listener.close();
    sessionTable.endAll();
    eventHub.closeAll();
}

void WebServer::forgetClosed() {
    for (qsizetype i = open.size() - 1; i >= 0; --i) {
        const Tracked& tracked = open.at(i);
        if (tracked.socket && tracked.socket->state() != QAbstractSocket::UnconnectedState)
            continue;
        // An event socket's connection that closed: its WebSocket keeps no hold on it.
        if (tracked.socket && !tracked.http)
            tracked.socket->deleteLater();
        open.removeAt(i);
    }
}

int WebServer::openConnections() {
    forgetClosed();
    return int(open.size());
}

void WebServer::accept(qintptr descriptor) {
    QTcpSocket* socket = tls ? new QSslSocket : new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (auto* secure = qobject_cast<QSslSocket*>(socket))
        secure->setSslConfiguration(*tls);
    const QString source = sourceOf(socket->peerAddress());
    forgetClosed();
    QList<OpenConnection> seen;
    seen.reserve(open.size());
    for (const Tracked& tracked : std::as_const(open))
        seen.append({tracked.source, tracked.http && tracked.http->idle()});
    const WebAdmission admission = admitWebConnection(seen, source, limits);
    if (admission.verdict == WebAdmission::Verdict::Refuse) {
        socket->abort();
        delete socket;
        return;
    }
    if (admission.verdict == WebAdmission::Verdict::Replace) {
        QTcpSocket* replaced = open.at(admission.replaced).socket;
        open.removeAt(admission.replaced);
        replaced->abort();
    }
    auto* connection = new WebConnection(socket, source, this);
    connect(connection, &WebConnection::requestArrived, this, &WebServer::handle);
    open.append({socket, connection, source});
}

bool WebServer::hostAllowed(const QByteArray& host) {
    // Besides this computer's own names, those WEB_ALLOWED_HOSTS lists (a reverse proxy's).
    if (webrequest::isLoopbackHost(host) ||
        webrequest::hostIsOneOf(host, station.settings().list(&Settings::WEB_ALLOWED_HOSTS)))
        return true;
    // Looked up again when a name is not known, at most every 10 s: an address that came
    // after the start (a new lease) is taken, and no request can make a lookup each time.
    const qint64 now = clock.monotonicMs();
    if (ownNamesAtMs < 0 || now - ownNamesAtMs >= 10000) {
        ownNames = namesOfThisComputer();
        ownNamesAtMs = now;
    }
    return webrequest::hostIsOneOf(host, ownNames);
}

void WebServer::handle(WebConnection* connection, const webrequest::RequestHead& head,
                       const QByteArray& body) {
    if (head.status != 0) {
        answer(connection, webanswer::error(head.status, head.error), true, false, true);
        return;
    }
    WebCall call;
    // HEAD is answered as GET is, without the body.
    const bool headOnly = head.method == "HEAD";
    if (headOnly || head.method == "GET" || head.method == "POST")
        call.method = headOnly ? QByteArray("GET") : head.method;
    else
        call.method = "OTHER";
    call.path = head.path;
    call.query = head.query;
    call.headers = head.headers;
    call.body = body;
    call.remote = connection->socket()->peerAddress();
    call.tls = tls.has_value();
    const QByteArray host = webanswer::hostOf(call);
    if (loopbackOnly && !webrequest::isLoopbackHost(host)) {
        answer(
            connection,
            webanswer::error(
                421, QStringLiteral("This page answers this computer only: open it as 127.0.0.1.")),
            true, headOnly, true);
        return;
    }
    if (!hostAllowed(host)) {
        // A name pointed at this computer by another site (DNS rebinding) reaches nothing.
        answer(connection,
               webanswer::error(
                   421,
                   QStringLiteral("This page answers under this computer's own names only: "
                                  "add the name to WEB_ALLOWED_HOSTS to reach it under another.")),
               true, headOnly, true);
        return;
    }
    if (head.upgrade) {
        upgrade(connection, call);
        return;
    }
    if (call.path == "/ws") {
        answer(connection, webanswer::error(426, QStringLiteral("Use a WebSocket")), true,
               headOnly);
        return;
    }
    if (call.path.startsWith("/api/")) {
        answerApi(connection, api.handle(call), headOnly);
        return;
    }
    answer(connection, staticFile(call), false, headOnly);
}

void WebServer::answerApi(WebConnection* connection, const WebReply& reply, bool headOnly) {
    if (reply.hold.count() <= 0 && !reply.later) {
        answer(connection, reply, true, headOnly);
        return;
    }
    // A failed log-on is answered once the shared budget has room for it; a log-on that
    // waits for the budget is checked then, only while its client is still there. The
    // connection reads no further request meanwhile.
    QPointer<WebConnection> later(connection);
    QTimer::singleShot(reply.hold, this, [this, later, reply, headOnly] {
        if (!later || !later->socket() ||
            later->socket()->state() != QAbstractSocket::ConnectedState)
            return;
        if (reply.later)
            answerApi(later, reply.later(), headOnly);
        else
            answer(later, reply, true, headOnly);
    });
}

void WebServer::upgrade(WebConnection* connection, const WebCall& call) {
    // Only with a live session and from the page's own origin.
    QByteArray token;
    const int status = call.path != "/ws" ? 404 : api.admitEvents(call, token);
    if (status != 0 || call.method != "GET") {
        answer(connection,
               status == 401
                   ? webanswer::notLoggedOn()
                   : webanswer::error(status == 0 ? 400 : status, QStringLiteral("Refused")),
               true, false, true);
        return;
    }
    QTcpSocket* socket = connection->release();
    // Still counted: its entry now watches the socket alone.
    for (Tracked& tracked : open)
        if (tracked.socket == socket)
            tracked.http = nullptr;
    socket->setParent(this);
    // Closed by the peer or by the WebSocket: gone once the WebSocket lets go of it.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The WebSocket handshake has its deadline too. The timer bears the name under which
    // QWebSocketServer ends its own handshake timer once the socket is upgraded.
    auto* handshake = new QTimer(socket);
    handshake->setObjectName(QStringLiteral("handshakeTimer"));
    handshake->setSingleShot(true);
    connect(handshake, &QTimer::timeout, socket, &QTcpSocket::abort);
    handshake->start(WebConnection::handshakeMs);
    webSockets.handleConnection(socket);
}

WebReply WebServer::staticFile(const WebCall& call) {
    if (call.method != "GET") {
        WebReply refused =
            webanswer::error(405, QStringLiteral("Only GET and HEAD are answered here."));
        refused.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET, HEAD")));
        return refused;
    }
    const QByteArray& path = call.path;
    const QByteArray name = path == "/" ? QByteArray("/index.html") : path;
    // Only the page's own files: no climbing out of its folder, no encoded characters.
    if (name.contains("..") || name.contains('%') || name.contains('\\') || name.contains("//") ||
        name.endsWith('/'))
        return webanswer::error(404, QStringLiteral("No such file."));
    const StaticFile* file = pageFiles.find(name);
    if (!file)
        return webanswer::error(404, QStringLiteral("No such file."));
    // Asked again each time (a new Tarnby may have new files), answered in a few bytes
    // while the browser's copy is still the one served.
    WebReply reply{200, {}, {{"ETag", file->etag}, {"Cache-Control", "no-cache"}}, {}};
    if (const auto tags = webrequest::header(call.headers, "If-None-Match");
        tags && staticfiles::matchesEtag(*tags, file->etag)) {
        reply.status = 304;
        return reply;
    }
    reply.headers.append(qMakePair(QByteArray("Content-Type"), file->type));
    if (!file->gzipped.isEmpty()) {
        reply.headers.append(qMakePair(QByteArray("Vary"), QByteArray("Accept-Encoding")));
        const auto accepted = webrequest::header(call.headers, "Accept-Encoding");
        if (accepted && staticfiles::acceptsGzip(*accepted)) {
            reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
            reply.body = file->gzipped;
            return reply;
        }
    }
    reply.body = file->body;
    return reply;
}

void WebServer::answer(WebConnection* connection, const WebReply& reply, bool api, bool headOnly,
                       bool close) {
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    bool typed = false;
    bool allow = false;
    for (const auto& [name, value] : reply.headers) {
        head += name + ": " + value + "\r\n";
        typed = typed || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        allow = allow || name.compare("Allow", Qt::CaseInsensitive) == 0;
    }
    if (reply.status == 405 && !allow)
        head += "Allow: GET, HEAD, POST\r\n";
    if (!typed && !reply.body.isEmpty())
        head += "Content-Type: application/json; charset=utf-8\r\n";
    for (const auto& [name, value] : securityHeaders())
        head += name + ": " + value + "\r\n";
    if (api)
        head += "Cache-Control: no-store\r\n";
    if (tls)
        head += "Strict-Transport-Security: max-age=31536000\r\n";
    if (close)
        head += "Connection: close\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    connection->send(headOnly ? head : head + reply.body, close);
}

void WebServer::takeWebSockets() {
    while (webSockets.hasPendingConnections()) {
        std::unique_ptr<QWebSocket> socket(webSockets.nextPendingConnection());
        if (!socket)
            break;
        // Checked again on the socket's own request: its cookie names a live session
        // and its Origin is the page's.
        WebCall call;
        const QNetworkRequest request = socket->request();
        for (const QByteArray& name : request.rawHeaderList())
            call.headers.append({name, request.rawHeader(name)});
        call.tls = tls.has_value();
        // Upgraded: its handshake deadline is over.
        for (const Tracked& tracked : std::as_const(open))
            if (tracked.socket && !tracked.http &&
                tracked.socket->peerPort() == socket->peerPort() &&
                tracked.socket->peerAddress() == socket->peerAddress())
                delete tracked.socket->findChild<QTimer*>(QStringLiteral("handshakeTimer"));
        QByteArray token;
        if (api.admitEvents(call, token) != 0) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("Not logged on"));
            socket.release()->deleteLater();
            continue;
        }
        eventHub.add(std::move(socket), WebSessions::keyOf(token));
    }
}
