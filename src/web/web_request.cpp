/*
 * Checks requests on their bytes before they reach the station: header lookup, the session token
 * in Cookie, Origin and Host checks, body size and JSON, and one reader per API body. The readers
 * share Fields, which keeps the first problem and, in finish(), refuses every key no reader asked
 * for, so a reader must ask for each key it accepts before calling finish(). check() chains these
 * in the server's order and returns the status the server would send.
 */
#include "web/web_request.h"

#include "base/callsign.h"
#include "base/settings.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>
#include <QUrlQuery>

namespace webrequest {

namespace {
// Only lower-case hex counts, so a token written in upper case is never taken.
bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Control characters other than those a typed text may hold.
bool hasControl(const QString& text, bool multiLine) {
    for (const QChar c : text) {
        if (multiLine && c == QLatin1Char('\n'))
            continue;
        // Unicode line and paragraph separators count as control too; only a plain newline passes,
        // and only when multiLine.
        if (c.category() == QChar::Other_Control || c == QChar(0x2028) || c == QChar(0x2029))
            return true;
    }
    return false;
}

// A host as the Host header carries it: a name, an IPv4 address or a bracketed IPv6
// address, with an optional port. Nothing else may reach the origin compared.
bool isHostHeader(QByteArrayView host) {
    if (host.isEmpty() || host.size() > 261)
        return false;
    // Only letters, digits and . - : [ ] pass; a space, slash, '@' or any byte of 0x80 and up
    // fails.
    for (const char c : host) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':' ||
                             c == '[' || c == ']';
        if (!allowed)
            return false;
    }
    return true;
}
} // namespace

std::optional<QByteArray> header(const Headers& headers, QByteArrayView name) {
    // The first match wins; a repeated header's later values are never seen.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

QByteArray sessionToken(QByteArrayView cookieHeader, bool tls) {
    const QByteArray name = sessionCookieName(tls);
    const QList<QByteArray> parts = cookieHeader.toByteArray().split(';');
    for (QByteArrayView part : parts) {
        part = part.trimmed();
        // Each trimmed pair must be exactly the name, '=' and 32 characters: without TLS that is
        // 47 bytes in all, so "tarnby_sessionX=..." or a short token is skipped.
        if (!part.startsWith(name) || part.size() != name.size() + 1 + tokenLength ||
            part[name.size()] != '=')
            continue;
        const QByteArrayView token = part.sliced(name.size() + 1);
        // A pair of the right shape holding a non-hex character is skipped and the search goes on.
        if (std::all_of(token.begin(), token.end(), isHexDigit))
            return token.toByteArray();
    }
    return {};
}

QByteArray ownOrigin(QByteArrayView host, bool tls) {
    if (!isHostHeader(host))
        return {};
    QByteArray origin = tls ? "https://" : "http://";
    origin += host.toByteArray().toLower();
    // A browser leaves the scheme's default port out of Origin.
    const QByteArray defaultPort = tls ? ":443" : ":80";
    if (origin.endsWith(defaultPort))
        origin.chop(defaultPort.size());
    return origin;
}

bool originAllowed(const std::optional<QByteArray>& origin, QByteArrayView host, bool tls,
                   bool requireOrigin) {
    // No Origin header passes a plain POST and is refused only when requireOrigin is set.
    if (!origin)
        return !requireOrigin;
    const QByteArray own = ownOrigin(host, tls);
    // An unusable Host gives an empty own origin, which refuses every Origin instead of matching.
    return !own.isEmpty() && origin->toLower() == own;
}

bool isLoopbackHost(QByteArrayView host) {
    if (!isHostHeader(host))
        return false;
    QByteArray name = host.toByteArray().toLower();
    if (name.startsWith('[')) {
        const qsizetype end = name.indexOf(']');
        // Only exactly [::1] counts, alone or followed by ':' and a port; "[::1]x" fails.
        return end > 0 && name.left(end + 1) == "[::1]" &&
               (end + 1 == name.size() || name[end + 1] == ':');
    }
    if (const qsizetype colon = name.indexOf(':'); colon >= 0)
        name.truncate(colon);
    if (name == "localhost")
        return true;
    const QList<QByteArray> parts = name.split('.');
    if (parts.size() != 4 || parts[0] != "127")
        return false;
    for (const QByteArray& part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok);
        if (!ok || number < 0 || number > 255)
            return false;
    }
    return true;
}

QByteArray hostName(QByteArrayView host) {
    if (!isHostHeader(host))
        return {};
    const QByteArray text = host.toByteArray().toLower();
    QByteArray name;
    QByteArray port;
    if (text.startsWith('[')) {
        const qsizetype end = text.indexOf(']');
        if (end < 0)
            return {};
        name = text.mid(1, end - 1);
        // Brackets hold an IPv6 address and nothing else.
        if (QHostAddress(QString::fromLatin1(name)).protocol() != QAbstractSocket::IPv6Protocol)
            return {};
        const QByteArray rest = text.mid(end + 1);
        if (!rest.isEmpty() && !rest.startsWith(':'))
            return {};
        port = rest.mid(1);
        // "[::1]:" with nothing after the colon is refused; "[::1]" alone has no port.
        if (rest.startsWith(':') && port.isEmpty())
            return {};
    } else {
        // Unbracketed hosts take one colon at most, so a bare "::1" is refused here.
        if (text.count(':') > 1 || text.contains('[') || text.contains(']'))
            return {};
        const qsizetype colon = text.indexOf(':');
        name = colon < 0 ? text : text.left(colon);
        if (colon >= 0) {
            port = text.mid(colon + 1);
            if (port.isEmpty())
                return {};
        }
        // One trailing dot is dropped, so "shack.:8073" gives "shack"; "shack.." keeps a dot and
        // is refused just below.
        if (name.endsWith('.'))
            name.chop(1);
        // A name's labels are never empty (one trailing dot, the root, is allowed above).
        if (name.startsWith('.') || name.endsWith('.') || name.contains(".."))
            return {};
    }
    // A port, when present, must be one to five decimal digits.
    if (name.isEmpty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return name;
}

bool hostIsOneOf(QByteArrayView host, const QStringList& names) {
    const QByteArray name = hostName(host);
    if (name.isEmpty())
        return false;
    // A name that is no address gives a null QHostAddress, so only the text comparison can match
    // it.
    const QHostAddress address(QString::fromLatin1(name));
    for (QString wanted : names) {
        // Each wanted entry is brought to the form hostName returns: trimmed, lower-cased, one
        // final dot and the IPv6 brackets dropped; a blank entry is skipped.
        wanted = wanted.trimmed().toLower();
        if (wanted.endsWith(QLatin1Char('.')))
            wanted.chop(1);
        if (wanted.startsWith(QLatin1Char('[')) && wanted.endsWith(QLatin1Char(']')))
            wanted = wanted.mid(1, wanted.size() - 2);
        if (wanted.isEmpty())
            continue;
        if (wanted == QLatin1String(name))
            return true;
        // Addresses compare by value: Host "[0:0:0:0:0:0:0:1]" matches a wanted "::1".
        if (!address.isNull() && QHostAddress(wanted).isEqual(address))
            return true;
    }
    return false;
}

Body parseBody(const std::optional<QByteArray>& contentLength, const QByteArray& body) {
    if (contentLength) {
        bool ok = false;
        const qint64 stated = contentLength->trimmed().toLongLong(&ok);
        // The stated length is judged before the bytes received, so a Content-Length over the
        // limit is refused whatever arrived; an unparsable or negative one gets the same sentence.
        if (!ok || stated < 0 || stated > maxBody)
            return {{}, QStringLiteral("The request body is larger than 16 KiB.")};
    }
    if (body.size() > maxBody)
        return {{}, QStringLiteral("The request body is larger than 16 KiB.")};
    // A request without fields (log-off, bulletins read) may come without a body.
    if (body.trimmed().isEmpty())
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {{},
                QStringLiteral("The request body is not JSON: %1.").arg(parseError.errorString())};
    if (!document.isObject())
        return {{}, QStringLiteral("The request body is not a JSON object.")};
    return {document.object(), {}};
}

bool Fields::fail(const QString& sentence) {
    // Only the first failure is kept, so the reply names the earliest wrong field in reading
    // order; returning false lets a caller give up in one line.
    if (problem.isEmpty())
        problem = sentence;
    return false;
}

QJsonValue Fields::take(const QString& key, bool required, bool& present) {
    // Every key asked for is recorded, present or not, so finish() never refuses it.
    read.append(key);
    present = source.contains(key);
    if (!present && required)
        fail(QStringLiteral("The field \"%1\" is missing.").arg(key));
    // A missing key gives an undefined value; callers test `present` first.
    return source.value(key);
}

QString Fields::text(const QString& key, qsizetype maxLength, bool required, bool multiLine) {
    bool present = false;
    const QJsonValue value = take(key, required, present);
    if (!present)
        return {};
    if (!value.isString()) {
        fail(QStringLiteral("The field \"%1\" must be a string.").arg(key));
        return {};
    }
    const QString text = value.toString();
    if (text.size() > maxLength) {
        fail(QStringLiteral("The field \"%1\" is longer than %2 characters.")
                 .arg(key)
                 .arg(maxLength));
        return {};
    }
    if (hasControl(text, multiLine)) {
        fail(QStringLiteral("The field \"%1\" holds a control character.").arg(key));
        return {};
    }
    return text;
}

qint64 Fields::number(const QString& key, qint64 lowest, qint64 highest, bool required) {
    bool present = false;
    const QJsonValue value = take(key, required, present);
    if (!present)
        return lowest;
    const double number = value.toDouble();
    // JSON numbers arrive as doubles: 3.5 fails the round trip through qint64 and 3.0 passes. On
    // any failure the lowest bound is returned beside the error.
    if (!value.isDouble() || number != double(qint64(number)) || number < double(lowest) ||
        number > double(highest)) {
        fail(QStringLiteral("The field \"%1\" must be a whole number from %2 to %3.")
                 .arg(key)
                 .arg(lowest)
                 .arg(highest));
        return lowest;
    }
    return qint64(number);
}

bool Fields::flag(const QString& key) {
    bool present = false;
    const QJsonValue value = take(key, true, present);
    // Always required: a missing flag fails in take(), and the value returned after any failure is
    // false.
    if (present && !value.isBool())
        fail(QStringLiteral("The field \"%1\" must be true or false.").arg(key));
    return value.toBool();
}

QString Fields::choice(const QString& key, const QStringList& choices) {
    const QString chosen = text(key, 16);
    // Compared only when the text itself was right, and with letter case: "Join" fails against
    // "join".
    if (ok() && !choices.contains(chosen)) {
        fail(QStringLiteral("The field \"%1\" must be one of: %2.")
                 .arg(key, choices.join(QStringLiteral(", "))));
        return {};
    }
    return chosen;
}

QString Fields::addressee(const QString& key) {
    const QString typed = text(key, 64);
    if (!ok())
        return {};
    // Normalized before the check, so the check and the returned call see the same form.
    const QString call = normalizedCallsign(typed);
    if (const Words why = addresseeProblem(call); !why.isEmpty()) {
        fail(QStringLiteral("\"%1\": %2").arg(key, why.english()));
        return {};
    }
    return call;
}

QJsonObject Fields::object(const QString& key, bool required) {
    bool present = false;
    const QJsonValue value = take(key, required, present);
    if (present && !value.isObject())
        fail(QStringLiteral("The field \"%1\" must be an object.").arg(key));
    return value.toObject();
}

QString Fields::finish() {
    for (auto it = source.begin(); it != source.end(); ++it)
        if (!read.contains(it.key()))
            fail(QStringLiteral("The field \"%1\" is not part of this request.")
                     .arg(it.key().left(64)));
    return problem;
}

Logon readLogon(const QJsonObject& body) {
    Fields fields(body);
    Logon logon;
    logon.username = fields.text(QStringLiteral("username"), 64);
    logon.password = fields.text(QStringLiteral("password"), 256);
    logon.error = fields.finish();
    return logon;
}

Send readSend(const QJsonObject& body) {
    Fields fields(body);
    Send send;
    // Whether the addressee may be written to is the station's to say, as in every face.
    send.to = normalizedCallsign(fields.text(QStringLiteral("to"), 64));
    send.text = fields.text(QStringLiteral("text"), 4000, true, true);
    send.error = fields.finish();
    return send;
}

DeliveryId readDeliveryId(const QJsonObject& body) {
    Fields fields(body);
    DeliveryId id;
    // JSON numbers are exact to 2^53; delivery ids count up from 1 during a run.
    id.id = quint64(fields.number(QStringLiteral("id"), 1, (qint64(1) << 53)));
    id.error = fields.finish();
    return id;
}

Peer readPeer(const QJsonObject& body) {
    Fields fields(body);
    Peer peer;
    const QString typed = fields.text(QStringLiteral("peer"), 64, false);
    // A non-empty peer is checked by a second Fields holding only it, so the outer Fields still
    // has "peer" as read while the addressee error is kept apart.
    if (fields.ok() && !typed.isEmpty()) {
        Fields again(QJsonObject{{QStringLiteral("peer"), typed}});
        peer.peer = again.addressee(QStringLiteral("peer"));
        if (!again.ok())
            peer.error = again.error();
    }
    const QString error = fields.finish();
    // An addressee error takes precedence over an unknown-key error from finish().
    if (peer.error.isEmpty())
        peer.error = error;
    return peer;
}

ConversationPath readConversationPath(const QJsonObject& body) {
    Fields fields(body);
    ConversationPath request;
    request.peer = fields.addressee(QStringLiteral("peer"));
    request.path = fields.text(QStringLiteral("path"), 100, false);
    // Read only when sent, so `once` stays empty when left out; a present value that is not true
    // or false still fails.
    if (fields.has(QStringLiteral("once")))
        request.once = fields.flag(QStringLiteral("once"));
    request.error = fields.finish();
    // {"peer": a call} alone passes the fields but is refused here; {"once": false} counts as
    // given.
    if (request.error.isEmpty() && request.path.isEmpty() && !request.once)
        request.error = QStringLiteral("Give \"path\", \"once\" or both.");
    return request;
}

Bulletin readBulletin(const QJsonObject& body, bool withText) {
    Fields fields(body);
    Bulletin bulletin;
    bulletin.id = fields.text(QStringLiteral("id"), 8);
    if (withText)
        bulletin.text = fields.text(QStringLiteral("text"), 4000);
    bulletin.error = fields.finish();
    return bulletin;
}

SettingsChange readSettings(const QJsonObject& body) {
    Fields fields(body);
    SettingsChange change;
    // The top-level fields are finished before the settings object is opened, so an unknown
    // top-level key or a bad password field is reported first.
    const QJsonObject values = fields.object(QStringLiteral("settings"));
    change.currentPassword = fields.text(QStringLiteral("currentPassword"), 256, false);
    change.error = fields.finish();
    if (!change.error.isEmpty())
        return change;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString key = it.key();
        // Reading stops at the first key that is no setting, its name (cut to 64) going into
        // `key`.
        if (!settingschema::find(key)) {
            change.error = QStringLiteral("%1 is not a setting.").arg(key.left(64));
            change.key = key.left(64);
            return change;
        }
        // Each value is read through its own one-field Fields, so it must be a one-line string of
        // at most 1024 characters; a number or a boolean fails.
        Fields one(QJsonObject{{key, it.value()}});
        const QString value = one.text(key, 1024);
        if (!one.ok()) {
            change.error = one.error();
            change.key = key;
            return change;
        }
        change.values.append({key, value});
    }
    return change;
}

Tactical readTactical(const QJsonObject& body) {
    Fields fields(body);
    Tactical tactical;
    tactical.call = fields.addressee(QStringLiteral("call"));
    tactical.join = fields.flag(QStringLiteral("join"));
    tactical.error = fields.finish();
    return tactical;
}

NetAction readNetAction(const QJsonObject& body) {
    Fields fields(body);
    NetAction net;
    net.group = fields.addressee(QStringLiteral("group"));
    net.action =
        fields.choice(QStringLiteral("action"),
                      {QStringLiteral("join"), QStringLiteral("leave"), QStringLiteral("post")});
    // A post is one message: the station refuses one that does not fit.
    net.text = fields.text(QStringLiteral("text"), 400, false);
    net.error = fields.finish();
    // Checked after finish() so that a field error is reported first.
    if (net.error.isEmpty() && net.action == QLatin1String("leave") &&
        fields.has(QStringLiteral("text")))
        net.error = QStringLiteral("A leave takes no text.");
    // A post must hold more than whitespace.
    if (net.error.isEmpty() && net.action == QLatin1String("post") && net.text.trimmed().isEmpty())
        net.error = QStringLiteral("Nothing to send");
    return net;
}

IgnoreCall readIgnore(const QJsonObject& body) {
    Fields fields(body);
    IgnoreCall ignore;
    ignore.call = fields.addressee(QStringLiteral("call"));
    ignore.ignore = fields.flag(QStringLiteral("ignore"));
    ignore.error = fields.finish();
    return ignore;
}

MessagesQuery readMessagesQuery(QByteArrayView query) {
    MessagesQuery result;
    const QUrlQuery items(QString::fromUtf8(query));
    // Keys and values are fully percent-decoded before they are checked.
    for (const auto& [key, value] : items.queryItems(QUrl::FullyDecoded)) {
        bool ok = true;
        if (key == QLatin1String("peer")) {
            Fields fields(QJsonObject{{key, value}});
            // An empty peer means every conversation and skips the addressee check.
            result.peer = value.isEmpty() ? QString() : fields.addressee(key);
            ok = fields.ok();
            if (!ok)
                result.error = fields.error();
        } else if (key == QLatin1String("before")) {
            result.before = value.toLongLong(&ok);
            ok = ok && result.before >= 0;
        } else if (key == QLatin1String("limit")) {
            result.limit = value.toInt(&ok);
            ok = ok && result.limit >= 1 && result.limit <= 500;
        } else {
            ok = false;
        }
        // The first bad item ends the reading, an unknown key included. A repeated key is read
        // again and its later value wins.
        if (!ok) {
            if (result.error.isEmpty())
                result.error =
                    QStringLiteral("The query field \"%1\" is not right.").arg(key.left(64));
            return result;
        }
    }
    return result;
}

int check(QByteArrayView method, QByteArrayView path, const Headers& headers,
          const QByteArray& body, bool tls) {
    const std::optional<QByteArray> host = header(headers, "host");
    const QByteArray token = sessionToken(header(headers, "cookie").value_or(QByteArray()), tls);
    const bool post = method == "POST";
    if (path == "/ws")
        return token.isEmpty() ? 401
               : originAllowed(header(headers, "origin"), host.value_or(QByteArray()), tls, true)
                   ? 0
                   : 403;
    // Every POST carrying an Origin must name the page; one without Origin passes.
    if (post && !originAllowed(header(headers, "origin"), host.value_or(QByteArray()), tls, false))
        return 403;
    if (path.startsWith("/api/messages"))
        return readMessagesQuery(path.sliced(std::min<qsizetype>(path.size(), 14))).error.isEmpty()
                   ? 0
                   : 400;
    // Any other GET passes without body or field checks.
    if (!post)
        return 0;
    const Body parsed = parseBody(header(headers, "content-length"), body);
    if (!parsed.error.isEmpty())
        return 400;
    QString error;
    // Log-on is the only POST taken without a token; every other path, known or not, needs one.
    if (path == "/api/logon")
        error = readLogon(parsed.object).error;
    else if (token.isEmpty())
        return 401;
    else if (path == "/api/send")
        error = readSend(parsed.object).error;
    else if (path == "/api/cancel" || path == "/api/resend")
        error = readDeliveryId(parsed.object).error;
    else if (path == "/api/read")
        error = readPeer(parsed.object).error;
    else if (path == "/api/bulletins" || path == "/api/bulletins/cancel")
        error = readBulletin(parsed.object, path == "/api/bulletins").error;
    else if (path == "/api/settings")
        error = readSettings(parsed.object).error;
    else if (path == "/api/nets/tactical")
        error = readTactical(parsed.object).error;
    else if (path == "/api/nets/net")
        error = readNetAction(parsed.object).error;
    else if (path == "/api/ignore")
        error = readIgnore(parsed.object).error;
    // An unknown POST path with a token and a JSON object body answers 0.
    return error.isEmpty() ? 0 : 400;
}

} // namespace webrequest
