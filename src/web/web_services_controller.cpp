/*
 * Answers the services directory as JSON, each Words entry rendered by WebWords in the call's
 * language.
 */
#include "web/web_services_controller.h"

#include "web/web_json.h"
#include "web/web_words.h"

WebReply WebServicesController::services(const WebCall& call) {
    const QString language = webanswer::languageOf(call);
    return webanswer::json(200, webjson::services([this, &language](const Words& said) {
                               return words.word(said, language);
                           }));
}
