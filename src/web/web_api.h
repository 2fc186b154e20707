#pragma once
// The JSON API of the browser face (docs/web-api.md): one call in, one answer out. It
// knows no socket: the server hands it the request's parts and writes the answer. It
// checks what every call must pass (method, Origin, body), then dispatches through the
// route table (web_routes.h) to the resource's controller; a log-on answer may ask to be
// held back, or to be made later (the shared throttle of failed log-ons, see
// station/remote_access.h).
#include "web/web_answer.h"
#include "web/web_controllers.h"

class Station;
class WebEvents;
class WebSessions;

class WebApi {
public:
    WebApi(Station& station, WebSessions& sessions, WebEvents& events)
        : sessions(sessions), controllers(station, sessions, events) {}

    // Every /api/ request.
    WebReply handle(const WebCall& call);
    // Whether a WebSocket upgrade may go on: 0 when it may, else the status to refuse with.
    // `token` receives the session's token.
    int admitEvents(const WebCall& call, QByteArray& token) {
        return controllers.logon.admitEvents(call, token);
    }

private:
    WebSessions& sessions;
    WebControllers controllers;
};
