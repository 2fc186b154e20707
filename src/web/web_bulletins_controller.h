#pragma once
// Bulletins: the board, sending and cancelling one's own, and marking them read.
#include "web/web_answer.h"

class Station;
class WebEvents;

class WebBulletinsController {
public:
    WebBulletinsController(Station& station, WebEvents& events)
        : station(station), events(events) {}

    // GET /api/bulletins
    WebReply board();
    // POST /api/bulletins
    WebReply send(const QJsonObject& body);
    // POST /api/bulletins/cancel
    WebReply cancel(const QJsonObject& body);
    // POST /api/bulletins/read
    WebReply markRead(const QJsonObject& body);

private:
    Station& station;
    WebEvents& events;
};
