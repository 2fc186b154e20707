#pragma once
// The settings: every one of them (the password never), with the page's Setup form, and
// a change saved as the Setup dialog's Save saves it. Changing the password, the user
// name or the call sign needs the current password, which counts with the log-ons.
#include "station/remote_access.h"
#include "web/web_answer.h"

class Station;
class WebSessions;

class WebSettingsController {
public:
    WebSettingsController(Station& station, WebSessions& sessions)
        : station(station), sessions(sessions) {}

    // GET /api/settings
    WebReply settings();
    // POST /api/settings
    WebReply save(const WebCall& call, const QJsonObject& body,
                  RemoteAccess::Budget budget = RemoteAccess::Budget::Respect);

private:
    Station& station;
    WebSessions& sessions;
};
