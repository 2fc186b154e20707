#include "web/web_api.h"

#include "station/settings_checks.h"
#include "station/source_address.h"
#include "station/station.h"
#include "web/web_events.h"
#include "web/web_json.h"
#include "web/web_sessions.h"

namespace {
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

WebReply WebApi::handle(const WebCall& call) {
    const bool post = call.method == "POST";
    if (!post && call.method != "GET")
        return error(405, QStringLiteral("Only GET and POST are answered."));
    if (post && !webrequest::originAllowed(webrequest::header(call.headers, "origin"), hostOf(call),
                                           call.tls, false))
        return error(403, QStringLiteral("The request did not come from this page."));
    QJsonObject body;
    if (post) {
        const webrequest::Body parsed =
            webrequest::parseBody(webrequest::header(call.headers, "content-length"), call.body);
        if (!parsed.error.isEmpty())
            return error(400, parsed.error);
        body = parsed.object;
        if (call.path == "/api/logon")
            return logon(call, body);
    }
    const QByteArray token = tokenOf(call);
    if (!sessions.use(token))
        return error(401, QStringLiteral("Not logged on"));
    if (post)
        return call.path == "/api/logoff" ? logoff(token, call.tls) : this->post(call, body);
    return get(call);
}

int WebApi::admitEvents(const WebCall& call, QByteArray& token) {
    token = tokenOf(call);
    if (!sessions.use(token))
        return 401;
    if (!webrequest::originAllowed(webrequest::header(call.headers, "origin"), hostOf(call),
                                   call.tls, true))
        return 403;
    return 0;
}

WebReply WebApi::logon(const WebCall& call, const QJsonObject& body, RemoteAccess::Budget budget) {
    const webrequest::Logon request = webrequest::readLogon(body);
    if (!request.error.isEmpty())
        return error(400, request.error);
    RemoteAccess& access = station.remoteAccess();
    const QString source = sourceOf(call.remote);
    using Outcome = RemoteAccess::Verdict::Outcome;
    const RemoteAccess::Verdict verdict =
        access.logOn(source, request.username, request.password, budget);
    switch (verdict.outcome) {
    case Outcome::SourceWaits:
        return tooManyFailures(verdict.wait);
    case Outcome::CheckLater: {
        // Strangers have spent the overall budget: checked once it has room, as the console
        // does, and only if the client is still there. A guesser that hangs up gets no
        // check, and the owner's right password is not refused.
        WebReply reply;
        reply.hold = verdict.wait;
        reply.later = [this, call, body] {
            return logon(call, body, RemoteAccess::Budget::Waited);
        };
        return reply;
    }
    case Outcome::Failed: {
        WebReply reply = error(401, QStringLiteral("Logon Failed"));
        reply.hold = verdict.wait;
        LogonThrottle& throttle = access.throttle();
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
    WebReply reply = ok();
    reply.headers.append({"Set-Cookie", cookie(sessions.begin(), call.tls, false)});
    return reply;
}

WebReply WebApi::logoff(const QByteArray& token, bool tls) {
    sessions.end(token);
    WebReply reply = noContent();
    reply.headers.append({"Set-Cookie", cookie({}, tls, true)});
    return reply;
}

WebReply WebApi::get(const WebCall& call) {
    if (call.path == "/api/state")
        return json(200, webjson::state(station, events.bulletinsUnread()));
    if (call.path == "/api/messages") {
        const webrequest::MessagesQuery query = webrequest::readMessagesQuery(call.query);
        if (!query.error.isEmpty())
            return error(400, query.error);
        return json(
            200, webjson::messages(station.conversations(), query.peer, query.before, query.limit));
    }
    if (call.path == "/api/messages/earlier") {
        // The same query: `before` is a place in the archive, as the lines give it (`at`).
        const webrequest::MessagesQuery query = webrequest::readMessagesQuery(call.query);
        if (!query.error.isEmpty())
            return error(400, query.error);
        return json(200, webjson::earlierMessages(station.conversations(), query.peer, query.before,
                                                  query.limit));
    }
    if (call.path == "/api/bulletins")
        return json(200, webjson::bulletins(station, events.bulletinsUnread()));
    if (call.path == "/api/settings")
        return json(200, webjson::settings(station));
    if (call.path == "/api/nets")
        return json(200, webjson::nets(station));
    if (call.path == "/api/services")
        return json(200, webjson::services());
    return error(404, QStringLiteral("No such request."));
}

WebReply WebApi::post(const WebCall& call, const QJsonObject& body) {
    const QByteArray& path = call.path;
    if (path == "/api/send")
        return send(body);
    if (path == "/api/cancel" || path == "/api/resend") {
        const webrequest::DeliveryId request = webrequest::readDeliveryId(body);
        if (!request.error.isEmpty())
            return error(400, request.error);
        const bool done = path == "/api/cancel" ? station.messages().cancelOutgoing(request.id)
                                                : station.messages().sendAgain(request.id);
        return done ? ok()
                    : error(404, QStringLiteral("No such message waits or can be sent again."));
    }
    if (path == "/api/read") {
        const webrequest::Peer request = webrequest::readPeer(body);
        if (!request.error.isEmpty())
            return error(400, request.error);
        if (request.peer.isEmpty())
            station.conversations().markAllRead();
        else
            station.conversations().markRead(request.peer);
        return noContent();
    }
    if (path == "/api/bulletins" || path == "/api/bulletins/cancel") {
        const bool sending = path == "/api/bulletins";
        const webrequest::Bulletin request = webrequest::readBulletin(body, sending);
        if (!request.error.isEmpty())
            return error(400, request.error);
        if (!sending)
            return station.bulletins().cancelBulletin(request.id)
                       ? ok()
                       : error(404, QStringLiteral("No bulletin of yours is sent under that id."));
        const QString refusal = station.bulletins().sendBulletin(request.id, request.text);
        return refusal.isEmpty() ? ok() : error(400, refusal);
    }
    if (path == "/api/bulletins/read") {
        if (const QString why = webrequest::Fields(body).finish(); !why.isEmpty())
            return error(400, why);
        events.bulletinsRead();
        return noContent();
    }
    if (path == "/api/settings")
        return saveSettings(call, body);
    if (path == "/api/nets/tactical" || path == "/api/nets/net" || path == "/api/ignore")
        return nets(path, body);
    return error(404, QStringLiteral("No such request."));
}

WebReply WebApi::send(const QJsonObject& body) {
    const webrequest::Send request = webrequest::readSend(body);
    if (!request.error.isEmpty())
        return error(400, request.error);
    // The station decides what the text is; its refusal goes back in its words and as a
    // code, 400 for an addressee that can never be written to, 409 for the moment.
    const WriteResult result = station.outgoing().write(request.to, request.text);
    if (result.sent())
        return ok();
    return json(result.addresseeRefused() ? 400 : 409,
                {{QStringLiteral("error"), refusalText(result)},
                 {QStringLiteral("refusal"), refusalCode(result.refusal)}});
}

// The same calls the window and the console make; a refusal is the station's sentence.
WebReply WebApi::nets(const QByteArray& path, const QJsonObject& body) {
    StationNets& nets = station.nets();
    QString refusal;
    if (path == "/api/nets/tactical") {
        const webrequest::Tactical request = webrequest::readTactical(body);
        if (!request.error.isEmpty())
            return error(400, request.error);
        refusal = request.join ? nets.joinTactical(request.call) : nets.leaveTactical(request.call);
    } else if (path == "/api/nets/net") {
        const webrequest::NetAction request = webrequest::readNetAction(body);
        if (!request.error.isEmpty())
            return error(400, request.error);
        if (request.action == QLatin1String("join"))
            refusal = nets.joinNet(request.group, request.text);
        else if (request.action == QLatin1String("post"))
            refusal = nets.postToNet(request.group, request.text);
        else
            refusal = nets.leaveNet(request.group);
    } else {
        const webrequest::IgnoreCall request = webrequest::readIgnore(body);
        if (!request.error.isEmpty())
            return error(400, request.error);
        refusal = request.ignore ? nets.ignore(request.call) : nets.unignore(request.call);
    }
    return refusal.isEmpty() ? ok() : error(400, refusal);
}

WebReply WebApi::saveSettings(const WebCall& call, const QJsonObject& body,
                              RemoteAccess::Budget budget) {
    const webrequest::SettingsChange change = webrequest::readSettings(body);
    if (!change.error.isEmpty()) {
        WebReply reply = error(400, change.error);
        if (!change.key.isEmpty()) {
            QJsonObject object{{QStringLiteral("error"), change.error},
                               {QStringLiteral("key"), change.key}};
            reply.body = webjson::bytes(object);
        }
        return reply;
    }
    // The keys the page's form offers, each stored and checked by the schema's rules.
    Settings wanted = station.settings();
    QList<const settingschema::SettingKey*> sent;
    bool guarded = false;
    for (const auto& [name, typed] : change.values) {
        const settingschema::SettingKey* key = settingschema::find(name);
        if (!key || !(key->faces & settingschema::Page))
            return json(400, {{QStringLiteral("error"),
                               QStringLiteral("%1 is not a setting of the page.").arg(name)},
                              {QStringLiteral("key"), name}});
        const QString value = settingschecks::normalized(*key, typed);
        guarded = guarded || (key->needsPassword && wanted.*key->field != value);
        wanted.*key->field = value;
        sent.append(key);
    }
    const QList<settingschecks::Refusal> refused =
        settingschecks::refusals(wanted, sent, settingschecks::Naming::ByKey);
    if (!refused.isEmpty())
        return json(400, {{QStringLiteral("error"), refused.first().sentence},
                          {QStringLiteral("key"), QString(refused.first().key->name())}});
    if (guarded) {
        // The current password asked again counts with the log-ons: a taken session
        // cannot guess it faster than the log-on page.
        using Outcome = RemoteAccess::Verdict::Outcome;
        const RemoteAccess::Verdict verdict = station.remoteAccess().confirmPassword(
            sourceOf(call.remote), change.currentPassword, budget);
        if (verdict.outcome == Outcome::SourceWaits)
            return tooManyFailures(verdict.wait);
        if (verdict.outcome == Outcome::CheckLater) {
            WebReply reply;
            reply.hold = verdict.wait;
            reply.later = [this, call, body] {
                if (!sessions.use(tokenOf(call)))
                    return error(401, QStringLiteral("Not logged on"));
                return saveSettings(call, body, RemoteAccess::Budget::Waited);
            };
            return reply;
        }
        if (verdict.outcome == Outcome::Failed) {
            WebReply reply =
                error(403, QStringLiteral("Changing the password, the user name or "
                                          "the call sign needs the current password."));
            reply.hold = verdict.wait;
            return reply;
        }
    }
    station.saveSettings(wanted);
    return ok();
}
