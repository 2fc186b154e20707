// The browser face's request checks on any bytes: the input is read as a request the way
// the server sees one (method, path with its query, header lines, then the body) and
// goes through the same checks in the same order. Besides crashes it checks that what is
// let through keeps the rules: a body within the limit that is a JSON object, a session
// token of 32 hex digits, an origin equal to the page's own, and a host taken as this
// computer's only when it names a loopback address or localhost. The same bytes are also
// read as the server's connection reads a request head off the wire: a head it takes has
// one clear length within the limit, one Host, no Transfer-Encoding and a path.
#include "web/request_head.h"
#include "web/web_request.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

struct Request {
    QByteArray method, path;
    webrequest::Headers headers;
    QByteArray body;
};

// "METHOD PATH\nName: value\n...\n\nbody"; a missing part is empty.
Request split(const QByteArray& input) {
    Request request;
    qsizetype at = input.indexOf("\n\n");
    const QByteArray head = at < 0 ? input : input.left(at);
    request.body = at < 0 ? QByteArray() : input.mid(at + 2);
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append({lines[i].left(colon), lines[i].mid(colon + 1).trimmed()});
    }
    return request;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const Request request = split(input);
    const bool tls = size > 0 && (data[0] & 1);
    const int status =
        webrequest::check(request.method, request.path, request.headers, request.body, tls);
    check(status == 0 || status == 400 || status == 401 || status == 403);

    const QByteArray token = webrequest::sessionToken(
        webrequest::header(request.headers, "cookie").value_or(QByteArray()), tls);
    check(token.isEmpty() || token.size() == webrequest::tokenLength);
    const std::optional<QByteArray> origin = webrequest::header(request.headers, "origin");
    const QByteArray host = webrequest::header(request.headers, "host").value_or(QByteArray());
    if (origin && webrequest::originAllowed(origin, host, tls, true))
        check(origin->toLower() == webrequest::ownOrigin(host, tls));

    // A host taken as this computer's is one a rebound name cannot be.
    if (webrequest::isLoopbackHost(host))
        check(!webrequest::ownOrigin(host, tls).isEmpty() && !host.contains(".example"));

    const webrequest::Body body =
        webrequest::parseBody(webrequest::header(request.headers, "content-length"), request.body);
    if (body.error.isEmpty()) {
        check(request.body.size() <= webrequest::maxBody);
        // An empty body counts as an empty object (a request without fields).
        check(request.body.trimmed().isEmpty() || QJsonDocument::fromJson(request.body).isObject());
        // Every reader takes any object without a crash; what one lets through is sound.
        const webrequest::Send send = webrequest::readSend(body.object);
        // The addressee's rules are the station's (one check for every face); the page's
        // reader only bounds the field.
        if (send.error.isEmpty())
            check(send.to.size() <= 64);
        webrequest::readLogon(body.object);
        webrequest::readDeliveryId(body.object);
        webrequest::readPeer(body.object);
        webrequest::readBulletin(body.object, true);
        const webrequest::SettingsChange change = webrequest::readSettings(body.object);
        if (change.error.isEmpty())
            for (const auto& [key, value] : change.values)
                check(!value.contains(QLatin1Char('\n')));
    }
    webrequest::readMessagesQuery(request.path);

    // A name taken for a host is one the same check finds again.
    if (const QByteArray name = webrequest::hostName(host); !name.isEmpty())
        check(webrequest::hostIsOneOf(host, {QString::fromLatin1(name)}));

    const qsizetype length = webrequest::headLength(input);
    check(length == -1 || (length > 0 && length <= input.size()));
    if (length > 0) {
        const webrequest::RequestHead head =
            webrequest::parseHead(QByteArrayView(input).first(length));
        if (head.status == 0) {
            check(head.contentLength >= 0 && head.contentLength <= webrequest::maxBody);
            check(head.path.startsWith('/') && !head.method.isEmpty());
            int hosts = 0;
            for (const auto& [name, value] : head.headers) {
                hosts += name.compare("host", Qt::CaseInsensitive) == 0;
                check(name.compare("transfer-encoding", Qt::CaseInsensitive) != 0);
                check(!value.contains('\r') && !value.contains('\n'));
            }
            check(hosts <= 1 && (hosts == 1 || head.http10));
        } else {
            check(head.closeAfter && head.status >= 400);
        }
    }
    return 0;
}
