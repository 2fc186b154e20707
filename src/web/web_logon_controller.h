#pragma once
// Log-on, log-off and the session an event socket needs. A log-on is checked by the
// station's remote access rules (the throttle of failed log-ons shared with the console);
// its answer may be held back, or made later.
#include "station/remote_access.h"
#include "web/web_answer.h"

class Station;
class WebSessions;

class WebLogonController {
public:
    WebLogonController(Station& station, WebSessions& sessions)
        : station(station), sessions(sessions) {}

    // POST /api/logon
    WebReply logon(const WebCall& call, const QJsonObject& body,
                   RemoteAccess::Budget budget = RemoteAccess::Budget::Respect);
    // POST /api/logoff
    WebReply logoff(const WebCall& call);
    // Whether a WebSocket upgrade may go on: 0 when it may, else the status to refuse with.
    // `token` receives the session's token.
    int admitEvents(const WebCall& call, QByteArray& token);

private:
    Station& station;
    WebSessions& sessions;
};
