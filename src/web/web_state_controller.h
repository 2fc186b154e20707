#pragma once
// GET /api/state: the station at a glance (link, pending count, conversations, contacts,
// bulletins), what the page shows first and fetches again after a settings event.
#include "web/web_answer.h"

class Station;
class WebEvents;

class WebStateController {
public:
    WebStateController(Station& station, WebEvents& events) : station(station), events(events) {}

    WebReply state();

private:
    Station& station;
    WebEvents& events;
};
