#pragma once
// Nets: tactical calls listened to, the group server's nets, ignored stations. The same
// calls the window and the console make; a refusal is the station's sentence.
#include "web/web_answer.h"

class Station;

class WebNetsController {
public:
    explicit WebNetsController(Station& station) : station(station) {}

    // GET /api/nets
    WebReply nets();
    // POST /api/nets/tactical
    WebReply tactical(const QJsonObject& body);
    // POST /api/nets/net
    WebReply net(const QJsonObject& body);
    // POST /api/ignore
    WebReply ignore(const QJsonObject& body);

private:
    Station& station;
};
