#include "web/web_state_controller.h"

#include "web/web_events.h"
#include "web/web_json.h"

WebReply WebStateController::state() {
    return webanswer::json(200, webjson::state(station, events.bulletinsUnread()));
}
