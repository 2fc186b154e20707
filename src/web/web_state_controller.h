#pragma once
// GET /api/state: the station at a glance (link, pending count, conversations, contacts,
// bulletins), what the page shows first and fetches again after a settings event.
#include "web/web_answer.h"

class Station;
class WebEvents;

class WebStateController {
public:
    WebStateController(Station& station, WebEvents& events) : station(station), events(events) {}

    // Worded in the language the page names (webanswer::languageOf).
    WebReply state(const WebCall& call);

private:
    Station& station;
    WebEvents& events;
};
