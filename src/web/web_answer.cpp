#include "web/web_answer.h"

#include "web/web_json.h"
#include "web/web_words.h"

namespace webanswer {

WebReply json(int status, const QJsonObject& object) {
    return {status, webjson::bytes(object), {}, {}};
}

WebReply error(int status, const QString& sentence) {
    return json(status, {{QStringLiteral("error"), sentence}});
}

WebReply ok() {
    return json(200, {{QStringLiteral("ok"), true}});
}

WebReply noContent() {
    return {204, {}, {}, {}};
}

WebReply notLoggedOn() {
    return error(401, QStringLiteral("Not logged on"));
}

WebReply tooManyFailures(std::chrono::milliseconds wait) {
    WebReply reply = json(429, {{QStringLiteral("error"),
                                 QStringLiteral("Too many failed log-ons: wait, then try again")},
                                {QStringLiteral("retryAfterMs"), double(wait.count())}});
    reply.headers.append({"Retry-After", QByteArray::number((wait.count() + 999) / 1000)});
    return reply;
}

QByteArray tokenOf(const WebCall& call) {
    return webrequest::sessionToken(
        webrequest::header(call.headers, "cookie").value_or(QByteArray()), call.tls);
}

QByteArray hostOf(const WebCall& call) {
    return webrequest::header(call.headers, "host").value_or(QByteArray());
}

QString languageOf(const WebCall& call) {
    return webwords::offered(
        webrequest::header(call.headers, webwords::languageHeader).value_or(QByteArray()));
}

} // namespace webanswer
