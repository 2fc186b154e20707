#pragma once
// The checks every request of the browser face passes before it reaches the station, as
// pure functions over the bytes received: no socket, no station. The server and the
// fuzzer call the same ones.
#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace webrequest {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// The largest request body taken; a larger one is refused unread.
inline constexpr qsizetype maxBody = 16 * 1024;
// The session cookie's name and the length of its token (128 bits as hex digits). Over
// HTTPS the name carries the "__Host-" prefix: a browser then takes the cookie only from
// this host over HTTPS, with Path=/ and no Domain, so no other site can plant one.
inline constexpr char sessionCookie[] = "tarnby_session";
inline constexpr char secureSessionCookie[] = "__Host-tarnby_session";
inline constexpr qsizetype tokenLength = 32;
inline QByteArray sessionCookieName(bool tls) {
    return tls ? secureSessionCookie : sessionCookie;
}

// The value of the first header named `name` (letter case ignored), or nothing.
std::optional<QByteArray> header(const Headers& headers, QByteArrayView name);

// The session token a Cookie header carries under the cookie name of the scheme: 32
// lower-case hex digits, else empty.
QByteArray sessionToken(QByteArrayView cookieHeader, bool tls);

// The page's own origin as a browser writes it ("http://shack:8073"), from the Host
// header of the request and whether it came over TLS. Empty when Host is missing or is
// no host[:port].
QByteArray ownOrigin(QByteArrayView host, bool tls);

// Whether a request that changes something may go on: an Origin header, when there is
// one, must name the page itself. `requireOrigin` (the WebSocket) also refuses a request
// without one.
bool originAllowed(const std::optional<QByteArray>& origin, QByteArrayView host, bool tls,
                   bool requireOrigin);

// Whether a Host header names this computer: localhost, 127.x.x.x or [::1], with or
// without a port. A server that answers this computer only takes no other host: a page
// of another site whose name was made to point here (DNS rebinding) must not reach it.
bool isLoopbackHost(QByteArrayView host);

// The host a Host header names, lower-cased, without its port, the brackets of an IPv6
// address or a final dot; empty when the header is no host[:port].
QByteArray hostName(QByteArrayView host);
// Whether a Host header names one of `names` (host names in any letter case, addresses in
// any of their spellings).
bool hostIsOneOf(QByteArrayView host, const QStringList& names);

// A request body as a JSON object, or the sentence saying why it is not one. The
// Content-Length the client stated and the body received must both be within maxBody.
// An empty body is an empty object.
struct Body {
    QJsonObject object;
    QString error; // empty when the body is a JSON object within the limits
};
Body parseBody(const std::optional<QByteArray>& contentLength, const QByteArray& body);

// Reads the fields of a request object one by one against what each must be; the first
// wrong one is remembered with its sentence. Fields not read are refused by finish().
class Fields {
public:
    explicit Fields(const QJsonObject& object) : source(object) {}

    // A string of at most `maxLength` characters, on one line unless `multiLine`.
    QString text(const QString& key, qsizetype maxLength, bool required = true,
                 bool multiLine = false);
    // A whole number from `lowest` to `highest`.
    qint64 number(const QString& key, qint64 lowest, qint64 highest, bool required = true);
    // true or false.
    bool flag(const QString& key);
    // One of `choices`, as sent.
    QString choice(const QString& key, const QStringList& choices);
    // An addressee of a message (base/callsign's rules), upper-cased.
    QString addressee(const QString& key);
    // A JSON object (unchecked inside; the caller reads it with a Fields of its own).
    QJsonObject object(const QString& key, bool required = true);
    bool has(const QString& key) const { return source.contains(key); }

    // Empty when every field read was right and no other field was sent.
    QString finish();
    bool ok() const { return problem.isEmpty(); }
    QString error() const { return problem; }

private:
    bool fail(const QString& sentence);
    QJsonValue take(const QString& key, bool required, bool& present);

    QJsonObject source;
    QStringList read;
    QString problem;
};

// The requests of the API, each read from its body object; `error` is empty when the
// request is well formed.
struct Logon {
    QString username, password, error;
};
Logon readLogon(const QJsonObject& body);
struct Send {
    QString to, text, error;
};
Send readSend(const QJsonObject& body);
struct DeliveryId {
    quint64 id = 0;
    QString error;
};
DeliveryId readDeliveryId(const QJsonObject& body);
struct Peer {
    QString peer, error; // empty peer: every conversation
};
Peer readPeer(const QJsonObject& body);
// POST /api/path: a conversation, its path on the radio ("UNPROTO", "DIRECT" or
// digipeaters; checked by the station) and whether its messages go out once, unnumbered;
// either may be left out, not both.
struct ConversationPath {
    QString peer, path, error;
    std::optional<bool> once;
};
ConversationPath readConversationPath(const QJsonObject& body);
struct Bulletin {
    QString id, text, error;
};
Bulletin readBulletin(const QJsonObject& body, bool withText);
struct SettingsChange {
    QList<QPair<QString, QString>> values; // keys of tarnby.ini, in the order sent
    QString currentPassword, error, key;   // key: the setting that was wrong
};
SettingsChange readSettings(const QJsonObject& body);
// A tactical call to listen to or to leave ({"call", "join"}).
struct Tactical {
    QString call;
    bool join = false;
    QString error;
};
Tactical readTactical(const QJsonObject& body);
// A group server net: {"group", "action": "join" | "leave" | "post", "text"}; a leave
// takes no text, a post needs one.
struct NetAction {
    QString group, action, text, error;
};
NetAction readNetAction(const QJsonObject& body);
// A station to ignore or to stop ignoring ({"call", "ignore"}).
struct IgnoreCall {
    QString call;
    bool ignore = false;
    QString error;
};
IgnoreCall readIgnore(const QJsonObject& body);
// The query of GET /api/messages.
struct MessagesQuery {
    QString peer;       // empty: all
    qint64 before = -1; // -1: the end
    int limit = 200;
    QString error;
};
MessagesQuery readMessagesQuery(QByteArrayView query);

// What the fuzzer drives: the checks a request passes in the server's order (body size,
// JSON, the fields of the path's request, cookie, origin). Returns the status the server
// would answer with, 0 when the request would reach the station.
int check(QByteArrayView method, QByteArrayView path, const Headers& headers,
          const QByteArray& body, bool tls);

} // namespace webrequest
