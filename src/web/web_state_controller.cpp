/*
 * Answers the page's state request from the station and the unread bulletin count, each sentence
 * worded in the language the call names.
 */
#include "web/web_state_controller.h"

#include "web/web_events.h"
#include "web/web_json.h"

WebReply WebStateController::state(const WebCall& call) {
    const QString language = webanswer::languageOf(call);
    return webanswer::json(200, webjson::state(station, events.bulletinsUnread(),
                                               [this, &language](const Words& words) {
                                                   return events.words().word(words, language);
                                               }));
}
