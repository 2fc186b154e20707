#pragma once
// GET /api/services: the directory of well-known services, in its order.
#include "web/web_answer.h"

class WebWords;

class WebServicesController {
public:
    explicit WebServicesController(WebWords& words) : words(words) {}

    // Described in the language the page names.
    WebReply services(const WebCall& call);

private:
    WebWords& words;
};
