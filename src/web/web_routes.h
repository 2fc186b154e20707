#pragma once
// The JSON API's routes in one table: method, path, whether a session is needed, and the
// controller's call that answers. WebApi dispatches through it; the refusals that follow
// from the table (405 with Allow, 401, 404) are decided by `route` alone.
#include "web/web_answer.h"

#include <span>

struct WebControllers;

struct WebRoute {
    using Handler = WebReply (*)(WebControllers&, const WebCall&, const QJsonObject& body);
    const char* method; // GET (HEAD is answered as GET) or POST
    const char* path;
    bool needsSession;
    Handler handler;
};

namespace webroutes {
// Every route, each once.
std::span<const WebRoute> table();
// The methods the API answers, as an Allow header gives them ("GET, HEAD, POST").
QByteArray allowed();

// What the table makes of a call: its route, or the answer that refuses it. A call with
// no route is refused 401 without a live session, 404 with one; only a route that needs
// no session is taken without. `hasSession` is asked only when the answer depends on it.
struct Routing {
    const WebRoute* route = nullptr;
    WebReply refusal;
};
Routing route(const QByteArray& method, const QByteArray& path,
              const std::function<bool()>& hasSession);
// Refuses a method no route takes (405 with Allow), before anything else is looked at.
bool methodAnswered(const QByteArray& method, WebReply& refusal);
} // namespace webroutes
