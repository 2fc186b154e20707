#pragma once
// Messages going out: a text sent as the window and the console send it, and a waiting
// message cancelled or sent again.
#include "web/web_answer.h"

class MessageDesk;
class Station;

class WebMessagesController {
public:
    explicit WebMessagesController(Station& station) : station(station) {}

    // POST /api/send
    WebReply send(const QJsonObject& body);
    // POST /api/cancel
    WebReply cancel(const QJsonObject& body);
    // POST /api/resend
    WebReply resend(const QJsonObject& body);

private:
    // Does `act` to the waiting message the body names: 404 when there is none.
    WebReply onWaiting(const QJsonObject& body, bool (MessageDesk::*act)(quint64));

    Station& station;
};
