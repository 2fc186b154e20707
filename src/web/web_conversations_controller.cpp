#include "web/web_conversations_controller.h"

#include "station/station.h"
#include "web/web_json.h"

WebReply WebConversationsController::lines(const WebCall& call) {
    const webrequest::MessagesQuery query = webrequest::readMessagesQuery(call.query);
    if (WebReply refusal; webanswer::refused(query.error, refusal))
        return refusal;
    return webanswer::json(
        200, webjson::messages(station.conversations(), query.peer, query.before, query.limit));
}

WebReply WebConversationsController::earlierLines(const WebCall& call) {
    // The same query: `before` is a place in the archive, as the lines give it (`at`).
    const webrequest::MessagesQuery query = webrequest::readMessagesQuery(call.query);
    if (WebReply refusal; webanswer::refused(query.error, refusal))
        return refusal;
    return webanswer::json(200, webjson::earlierMessages(station.conversations(), query.peer,
                                                         query.before, query.limit));
}

WebReply WebConversationsController::setPath(const QJsonObject& body) {
    const webrequest::ConversationPath request = webrequest::readConversationPath(body);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    if (!request.path.isEmpty())
        if (const QString refused = station.paths().set(request.peer, request.path);
            !refused.isEmpty())
            return webanswer::error(400, refused);
    if (request.once)
        station.paths().setSendsOnce(request.peer, *request.once);
    return webanswer::noContent();
}

WebReply WebConversationsController::markRead(const QJsonObject& body) {
    const webrequest::Peer request = webrequest::readPeer(body);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    if (request.peer.isEmpty())
        station.conversations().markAllRead();
    else
        station.conversations().markRead(request.peer);
    return webanswer::noContent();
}
