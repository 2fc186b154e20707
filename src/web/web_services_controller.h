#pragma once
// GET /api/services: the directory of well-known services, in its order.
#include "web/web_answer.h"

class WebServicesController {
public:
    WebReply services();
};
