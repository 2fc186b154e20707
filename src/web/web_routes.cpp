/*
 * Keeps the API's routes in one constant table and answers every question about it by scanning
 * that table in order. methodAnswered runs first and refuses a method that no entry has. route
 * then picks the entry matching both method and path, or builds the refusal, and calls back for
 * the session only when the outcome depends on it. allowed builds the Allow header from the
 * methods present in the table, checking only GET and POST.
 */
#include "web/web_routes.h"

#include "web/web_controllers.h"

namespace {
using C = WebControllers;
using B = QJsonObject;

// The order is docs/web-api.md's.
constexpr WebRoute routes[] = {
    {"POST", "/api/logon", false,
     [](C& c, const WebCall& call, const B& body) { return c.logon.logon(call, body); }},
    {"POST", "/api/logoff", true,
     [](C& c, const WebCall& call, const B&) { return c.logon.logoff(call); }},
    {"GET", "/api/state", true,
     [](C& c, const WebCall& call, const B&) { return c.state.state(call); }},
    {"GET", "/api/messages", true,
     [](C& c, const WebCall& call, const B&) { return c.conversations.lines(call); }},
    {"GET", "/api/messages/earlier", true,
     [](C& c, const WebCall& call, const B&) { return c.conversations.earlierLines(call); }},
    {"GET", "/api/bulletins", true,
     [](C& c, const WebCall&, const B&) { return c.bulletins.board(); }},
    {"GET", "/api/settings", true,
     [](C& c, const WebCall& call, const B&) { return c.settings.settings(call); }},
    {"GET", "/api/services", true,
     [](C& c, const WebCall& call, const B&) { return c.services.services(call); }},
    {"GET", "/api/nets", true, [](C& c, const WebCall&, const B&) { return c.nets.nets(); }},
    {"POST", "/api/send", true,
     [](C& c, const WebCall&, const B& body) { return c.messages.send(body); }},
    {"POST", "/api/cancel", true,
     [](C& c, const WebCall&, const B& body) { return c.messages.cancel(body); }},
    {"POST", "/api/resend", true,
     [](C& c, const WebCall&, const B& body) { return c.messages.resend(body); }},
    {"POST", "/api/read", true,
     [](C& c, const WebCall&, const B& body) { return c.conversations.markRead(body); }},
    {"POST", "/api/path", true,
     [](C& c, const WebCall&, const B& body) { return c.conversations.setPath(body); }},
    {"POST", "/api/bulletins", true,
     [](C& c, const WebCall&, const B& body) { return c.bulletins.send(body); }},
    {"POST", "/api/bulletins/cancel", true,
     [](C& c, const WebCall&, const B& body) { return c.bulletins.cancel(body); }},
    {"POST", "/api/bulletins/read", true,
     [](C& c, const WebCall&, const B& body) { return c.bulletins.markRead(body); }},
    {"POST", "/api/nets/tactical", true,
     [](C& c, const WebCall&, const B& body) { return c.nets.tactical(body); }},
    {"POST", "/api/nets/net", true,
     [](C& c, const WebCall&, const B& body) { return c.nets.net(body); }},
    {"POST", "/api/ignore", true,
     [](C& c, const WebCall&, const B& body) { return c.nets.ignore(body); }},
    {"POST", "/api/settings", true,
     [](C& c, const WebCall& call, const B& body) { return c.settings.save(call, body); }},
};

// True when at least one entry has exactly this method. The comparison is case-sensitive, so "get"
// is taken by no route.
bool anyRouteTakes(const QByteArray& method) {
    for (const WebRoute& entry : routes)
        if (method == entry.method)
            return true;
    return false;
}
} // namespace

namespace webroutes {

// A view over the static array, valid for the whole run; callers get the entries themselves, in
// table order.
std::span<const WebRoute> table() {
    return routes;
}

// GET is tried before POST, so when present it sits at index 0 and HEAD lands right after it. With
// this table the result is "GET, HEAD, POST"; a table holding only POST routes would give "POST".
QByteArray allowed() {
    QByteArrayList methods;
    for (const char* method : {"GET", "POST"})
        if (anyRouteTakes(method))
            methods.append(method);
    if (methods.contains("GET"))
        methods.insert(1, "HEAD");
    return methods.join(", ");
}

// Gets the method as WebServer passes it, with HEAD already turned into GET and any other method
// into "OTHER", which no entry has. It fills `refusal` only when it returns false.
bool methodAnswered(const QByteArray& method, WebReply& refusal) {
    if (anyRouteTakes(method))
        return true;
    refusal = webanswer::error(405, QStringLiteral("Only GET and POST are answered."));
    refusal.headers.append({"Allow", allowed()});
    return false;
}

// The scan does not stop at a match. Each method and path pair appears once in the table, so at
// most one entry can match.
Routing route(const QByteArray& method, const QByteArray& path,
              const std::function<bool()>& hasSession) {
    const WebRoute* found = nullptr;
    for (const WebRoute& entry : routes)
        if (method == entry.method && path == entry.path)
            found = &entry;
    // Only POST /api/logon needs no session, so it is taken without asking hasSession. GET
    // /api/logon matches nothing and falls through to the checks below.
    if (found && !found->needsSession)
        return {found, {}};
    // Without a session nothing more is told, not even whether the path exists.
    if (!hasSession())
        return {nullptr, webanswer::notLoggedOn()};
    // Reached only with a session. A wrong path, or a wrong method for a known path, gives 404
    // here, where without a session it gave 401.
    if (!found)
        return {nullptr, webanswer::error(404, QStringLiteral("No such request."))};
    return {found, {}};
}

} // namespace webroutes
