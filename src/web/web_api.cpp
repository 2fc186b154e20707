#include "web/web_api.h"

#include "web/web_routes.h"
#include "web/web_sessions.h"

WebReply WebApi::handle(const WebCall& call) {
    WebReply refusal;
    if (!webroutes::methodAnswered(call.method, refusal))
        return refusal;
    const bool post = call.method == "POST";
    if (post && !webrequest::originAllowed(webrequest::header(call.headers, "origin"),
                                           webanswer::hostOf(call), call.tls, false))
        return webanswer::error(403, QStringLiteral("The request did not come from this page."));
    QJsonObject body;
    if (post) {
        const webrequest::Body parsed =
            webrequest::parseBody(webrequest::header(call.headers, "content-length"), call.body);
        if (!parsed.error.isEmpty())
            return webanswer::error(400, parsed.error);
        body = parsed.object;
    }
    const webroutes::Routing routing = webroutes::route(
        call.method, call.path, [&] { return sessions.use(webanswer::tokenOf(call)); });
    if (!routing.route)
        return routing.refusal;
    return routing.route->handler(controllers, call, body);
}
