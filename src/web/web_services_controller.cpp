#include "web/web_services_controller.h"

#include "web/web_json.h"

WebReply WebServicesController::services() {
    return webanswer::json(200, webjson::services());
}
