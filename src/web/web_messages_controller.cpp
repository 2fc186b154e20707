#include "web/web_messages_controller.h"

#include "station/station.h"

WebReply WebMessagesController::send(const QJsonObject& body) {
    const webrequest::Send request = webrequest::readSend(body);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    // The station decides what the text is; its refusal goes back in its words and as a
    // code, 400 for an addressee that can never be written to, 409 for the moment.
    const WriteResult result = station.outgoing().write(request.to, request.text);
    if (result.sent())
        return webanswer::ok();
    return webanswer::json(result.addresseeRefused() ? 400 : 409,
                           {{QStringLiteral("error"), refusalText(result)},
                            {QStringLiteral("refusal"), refusalCode(result.refusal)}});
}

WebReply WebMessagesController::cancel(const QJsonObject& body) {
    return onWaiting(body, &MessageDesk::cancelOutgoing);
}

WebReply WebMessagesController::resend(const QJsonObject& body) {
    return onWaiting(body, &MessageDesk::sendAgain);
}

WebReply WebMessagesController::onWaiting(const QJsonObject& body,
                                          bool (MessageDesk::*act)(quint64)) {
    const webrequest::DeliveryId request = webrequest::readDeliveryId(body);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    return (station.messages().*act)(request.id)
               ? webanswer::ok()
               : webanswer::error(404,
                                  QStringLiteral("No such message waits or can be sent again."));
}
