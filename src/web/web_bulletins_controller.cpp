#include "web/web_bulletins_controller.h"

#include "station/station.h"
#include "web/web_events.h"
#include "web/web_json.h"

WebReply WebBulletinsController::board() {
    return webanswer::json(200, webjson::bulletins(station, events.bulletinsUnread()));
}

WebReply WebBulletinsController::send(const QJsonObject& body) {
    const webrequest::Bulletin request = webrequest::readBulletin(body, true);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    const QString refusal = station.bulletins().sendBulletin(request.id, request.text);
    return refusal.isEmpty() ? webanswer::ok() : webanswer::error(400, refusal);
}

WebReply WebBulletinsController::cancel(const QJsonObject& body) {
    const webrequest::Bulletin request = webrequest::readBulletin(body, false);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    return station.bulletins().cancelBulletin(request.id)
               ? webanswer::ok()
               : webanswer::error(404,
                                  QStringLiteral("No bulletin of yours is sent under that id."));
}

WebReply WebBulletinsController::markRead(const QJsonObject& body) {
    if (WebReply refusal; webanswer::refused(webrequest::Fields(body).finish(), refusal))
        return refusal;
    events.bulletinsRead();
    return webanswer::noContent();
}
