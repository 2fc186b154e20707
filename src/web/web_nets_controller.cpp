/*
 * Answers the browser's net requests by reading each body with a webrequest reader and handing the
 * result to the station's nets. Each station call returns a refusal sentence: empty means done and
 * answers 200, anything else goes back as a 400 carrying that sentence.
 */
#include "web/web_nets_controller.h"

#include "station/station.h"
#include "web/web_json.h"

namespace {
WebReply done(const QString& refusal) {
    return refusal.isEmpty() ? webanswer::ok() : webanswer::error(400, refusal);
}
WebReply done(const Words& refusal) {
    return done(refusal.english());
}
} // namespace

WebReply WebNetsController::nets() {
    return webanswer::json(200, webjson::nets(station));
}

WebReply WebNetsController::tactical(const QJsonObject& body) {
    const webrequest::Tactical request = webrequest::readTactical(body);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    StationNets& nets = station.nets();
    return done(request.join ? nets.joinTactical(request.call) : nets.leaveTactical(request.call));
}

WebReply WebNetsController::net(const QJsonObject& body) {
    const webrequest::NetAction request = webrequest::readNetAction(body);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    StationNets& nets = station.nets();
    if (request.action == QLatin1String("join"))
        return done(nets.joinNet(request.group, request.text));
    if (request.action == QLatin1String("post"))
        return done(nets.postToNet(request.group, request.text));
    // Any action other than join or post is a leave, since readNetAction refuses actions outside
    // the three.
    return done(nets.leaveNet(request.group));
}

WebReply WebNetsController::ignore(const QJsonObject& body) {
    const webrequest::IgnoreCall request = webrequest::readIgnore(body);
    if (WebReply refusal; webanswer::refused(request.error, refusal))
        return refusal;
    StationNets& nets = station.nets();
    return done(request.ignore ? nets.ignore(request.call) : nets.unignore(request.call));
}
