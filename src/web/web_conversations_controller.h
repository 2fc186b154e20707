#pragma once
// The conversations: their lines (the station's newest ones, then the archive's older
// ones) and marking them read, which every face sees.
#include "web/web_answer.h"

class Station;

class WebConversationsController {
public:
    explicit WebConversationsController(Station& station) : station(station) {}

    // GET /api/messages
    WebReply lines(const WebCall& call);
    // GET /api/messages/earlier
    WebReply earlierLines(const WebCall& call);
    // POST /api/read
    WebReply markRead(const QJsonObject& body);
    // POST /api/path
    WebReply setPath(const QJsonObject& body);

private:
    Station& station;
};
