#pragma once
// The JSON API's controllers, one per resource, made together over the station, the
// session table and the event hub. The route table (web_routes.h) calls them.
#include "web/web_bulletins_controller.h"
#include "web/web_conversations_controller.h"
#include "web/web_events.h"
#include "web/web_logon_controller.h"
#include "web/web_messages_controller.h"
#include "web/web_nets_controller.h"
#include "web/web_services_controller.h"
#include "web/web_settings_controller.h"
#include "web/web_state_controller.h"

struct WebControllers {
    WebControllers(Station& station, WebSessions& sessions, WebEvents& events)
        : logon(station, sessions), state(station, events), conversations(station),
          messages(station), bulletins(station, events), nets(station), services(events.words()),
          settings(station, sessions, events.words()) {}

    WebLogonController logon;
    WebStateController state;
    WebConversationsController conversations;
    WebMessagesController messages;
    WebBulletinsController bulletins;
    WebNetsController nets;
    WebServicesController services;
    WebSettingsController settings;
};
