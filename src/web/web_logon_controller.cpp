/*
 * Turns the browser's log-on, log-off and event-socket requests into replies. A log-on body is
 * checked, then passed to the station's remote access, whose verdict picks the reply: a wait, a
 * retry held for later, a 401 with a status line, or a new session cookie. Log-off ends the
 * session named by the request's token and clears the cookie. admitEvents checks that token and
 * the Origin before an event socket opens.
 */
#include "web/web_logon_controller.h"

#include "station/source_address.h"
#include "station/station.h"
#include "web/web_sessions.h"

namespace {
// Max-Age=0 makes the browser drop the cookie at once; Secure is added only over TLS, where the
// __Host- name needs it.
QByteArray cookie(const QByteArray& value, bool tls, bool clear) {
    QByteArray text =
        webrequest::sessionCookieName(tls) + '=' + value + "; Path=/; HttpOnly; SameSite=Strict";
    if (clear)
        text += "; Max-Age=0";
    if (tls)
        text += "; Secure";
    return text;
}
} // namespace

WebReply WebLogonController::logon(const WebCall& call, const QJsonObject& body,
                                   RemoteAccess::Budget budget) {
    const webrequest::Logon request = webrequest::readLogon(body);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    RemoteAccess& access = station.remoteAccess();
    const QString source = sourceOf(call.remote);
    using Outcome = RemoteAccess::Verdict::Outcome;
    const RemoteAccess::Verdict verdict =
        access.logOn(source, request.username, request.password, budget);
    switch (verdict.outcome) {
    case Outcome::SourceWaits:
        return webanswer::tooManyFailures(verdict.wait);
    case Outcome::CheckLater: {
        // Strangers have spent the overall budget: checked once it has room, as the console
        // does, and only if the client is still there. A guesser that hangs up gets no
        // check, and the owner's right password is not refused.
        WebReply reply;
        reply.hold = verdict.wait;
        // The call and body are captured by value and the controller by pointer, so the controller
        // must outlive the held reply. The same log-on runs again with Budget::Waited.
        reply.later = [this, call, body] {
            return logon(call, body, RemoteAccess::Budget::Waited);
        };
        return reply;
    }
    case Outcome::Failed: {
        WebReply reply = webanswer::error(401, QStringLiteral("Logon Failed"));
        reply.hold = verdict.wait;
        LogonThrottle& throttle = access.throttle();
        // The wait is shown in seconds: a sourceWait of 2500 ms reads 2.5.
        station.statusBoard().setStatus(
            QStringLiteral("Browser Logon Failed: [%1] %2 failed logon(s) from this address; it "
                           "waits %3 s before the next")
                .arg(call.remote.toString())
                .arg(throttle.failureCount(source))
                .arg(throttle.sourceWait(source).count() / 1000.0));
        return reply;
    }
    case Outcome::LoggedOn:
        break;
    }
    WebReply reply = webanswer::ok();
    // The cookie has no Max-Age, so it lasts until the browser session ends.
    reply.headers.append({"Set-Cookie", cookie(sessions.begin(), call.tls, false)});
    return reply;
}

WebReply WebLogonController::logoff(const WebCall& call) {
    sessions.end(webanswer::tokenOf(call));
    WebReply reply = webanswer::noContent();
    reply.headers.append({"Set-Cookie", cookie({}, call.tls, true)});
    return reply;
}

int WebLogonController::admitEvents(const WebCall& call, QByteArray& token) {
    token = webanswer::tokenOf(call);
    // The session is checked before the Origin, so a missing or unknown token answers 401 even
    // from a foreign page.
    if (!sessions.use(token))
        return 401;
    if (!webrequest::originAllowed(webrequest::header(call.headers, "origin"),
                                   webanswer::hostOf(call), call.tls, true))
        return 403;
    return 0;
}
