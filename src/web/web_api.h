#pragma once
// The JSON API of the browser face (docs/web-api.md): one call in, one answer out. It
// knows no socket: the server hands it the request's parts and writes the answer; a
// log-on answer may ask to be held back, or to be made later (the shared throttle of
// failed log-ons, see station/remote_access.h).
#include "station/remote_access.h"
#include "web/web_request.h"

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <chrono>
#include <functional>

class Station;
class WebEvents;
class WebSessions;

struct WebCall {
    QByteArray method;
    QByteArray path;
    QByteArray query;
    webrequest::Headers headers;
    QByteArray body;
    QHostAddress remote;
    bool tls = false;
};

struct WebReply {
    int status = 200;
    QByteArray body; // JSON, or empty
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds hold{0}; // answer only after this long
    // When set, the answer is what this gives after `hold`, asked only while the client is
    // still connected (a log-on checked once the overall budget has room for it).
    std::function<WebReply()> later{};
};

class WebApi {
public:
    WebApi(Station& station, WebSessions& sessions, WebEvents& events)
        : station(station), sessions(sessions), events(events) {}

    // Every /api/ request.
    WebReply handle(const WebCall& call);
    // Whether a WebSocket upgrade may go on: 0 when it may, else the status to refuse with.
    // `token` receives the session's token.
    int admitEvents(const WebCall& call, QByteArray& token);

private:
    WebReply logon(const WebCall& call, const QJsonObject& body,
                   RemoteAccess::Budget budget = RemoteAccess::Budget::Respect);
    WebReply logoff(const QByteArray& token, bool tls);
    WebReply get(const WebCall& call);
    WebReply post(const WebCall& call, const QJsonObject& body);
    WebReply send(const QJsonObject& body);
    WebReply nets(const QByteArray& path, const QJsonObject& body);
    WebReply saveSettings(const WebCall& call, const QJsonObject& body,
                          RemoteAccess::Budget budget = RemoteAccess::Budget::Respect);

    Station& station;
    WebSessions& sessions;
    WebEvents& events;
};
