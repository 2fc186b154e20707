#pragma once
// What the JSON API reads and answers: a call's parts as the server took them, and the
// reply the server writes. The answers every controller gives are made here, once.
#include "web/web_request.h"

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <chrono>
#include <functional>

struct WebCall {
    QByteArray method;
    QByteArray path;
    QByteArray query;
    webrequest::Headers headers;
    QByteArray body;
    QHostAddress remote;
    bool tls = false;
};

struct WebReply {
    int status = 200;
    QByteArray body; // JSON, or empty
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds hold{0}; // answer only after this long
    // When set, the answer is what this gives after `hold`, asked only while the client is
    // still connected (a log-on checked once the overall budget has room for it).
    std::function<WebReply()> later{};
};

namespace webanswer {
WebReply json(int status, const QJsonObject& object);
// `{"error": sentence}`.
WebReply error(int status, const QString& sentence);
// A request reader's refusal (400), or nothing when the request was read.
inline bool refused(const QString& why, WebReply& reply) {
    if (why.isEmpty())
        return false;
    reply = error(400, why);
    return true;
}
WebReply ok();
WebReply noContent();
WebReply notLoggedOn();
// 429 while this address waits after its own failed log-ons.
WebReply tooManyFailures(std::chrono::milliseconds wait);
// The session token the call's cookie carries (empty when none).
QByteArray tokenOf(const WebCall& call);
QByteArray hostOf(const WebCall& call);
// The page's language the call names (X-Tarnby-Language), "en" when none is offered.
QString languageOf(const WebCall& call);
} // namespace webanswer
