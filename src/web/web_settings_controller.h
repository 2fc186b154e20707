#pragma once
// The settings: every one of them (the password never), with the page's Setup form, and
// a change saved as the Setup dialog's Save saves it. Changing the password, the user
// name or the call sign needs the current password, which counts with the log-ons.
#include "station/remote_access.h"
#include "web/web_answer.h"
#include "web/web_words.h"

class Station;
class WebSessions;

class WebSettingsController {
public:
    WebSettingsController(Station& station, WebSessions& sessions, WebWords& words)
        : station(station), sessions(sessions), words(words) {}

    // GET /api/settings: the form worded in the language the call names.
    WebReply settings(const WebCall& call);
    // POST /api/settings
    WebReply save(const WebCall& call, const QJsonObject& body,
                  RemoteAccess::Budget budget = RemoteAccess::Budget::Respect);

private:
    Station& station;
    WebSessions& sessions;
    WebWords& words;
};
