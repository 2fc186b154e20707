// The request checks of the browser face without sockets: the session cookie, the
// same-origin rule, the host names taken and the body limits, as a browser and a forger
// would send them.
#include "web/web_request.h"

#include <QTest>

using namespace webrequest;

class TestWebRequest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sessionTokenFromCookie_data();
    void sessionTokenFromCookie();
    void origin_data();
    void origin();
    void loopbackHost_data();
    void loopbackHost();
    void hostNames_data();
    void hostNames();
    void bodyLimits();
    void messagesQuery_data();
    void messagesQuery();
    void fuzzEntryAgreesWithTheServer();
};

void TestWebRequest::sessionTokenFromCookie_data() {
    QTest::addColumn<QByteArray>("cookie");
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<bool>("tls");
    // A token is exactly 32 lowercase hex characters. One fewer, one more, or the same characters
    // upper-cased give an empty result.
    const QByteArray token = "0123456789abcdef0123456789abcdef";
    // The cookie name that counts depends on tls. Without TLS only the plain name is read, so a
    // prefixed cookie sent over plain HTTP is ignored.
    QTest::newRow("alone") << "tarnby_session=" + token << token << false;
    // Over HTTPS only the name with the "__Host-" prefix counts, and only there.
    QTest::newRow("https") << "__Host-tarnby_session=" + token << token << true;
    QTest::newRow("https, plain name") << "tarnby_session=" + token << QByteArray() << true;
    QTest::newRow("http, prefixed name")
        << "__Host-tarnby_session=" + token << QByteArray() << false;
    // The token is found by its name among other cookies split on "; ". A name that merely begins
    // with the cookie's name does not match.
    QTest::newRow("among others") << "a=1; tarnby_session=" + token + "; b=2" << token << false;
    QTest::newRow("upper-case hex") << "tarnby_session=" + token.toUpper() << QByteArray() << false;
    QTest::newRow("too short") << "tarnby_session=" + token.chopped(1) << QByteArray() << false;
    QTest::newRow("too long") << "tarnby_session=" + token + "0" << QByteArray() << false;
    QTest::newRow("other name") << "tarnby_sessionx=" + token << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << false;
}

void TestWebRequest::sessionTokenFromCookie() {
    QFETCH(QByteArray, cookie);
    QFETCH(QByteArray, token);
    QFETCH(bool, tls);
    QCOMPARE(sessionToken(cookie, tls), token);
}

// The Origin must equal the scheme, host and port that the Host header and tls stand for. Hosts
// are compared without regard to letter case, and https without a port means 443.
void TestWebRequest::origin_data() {
    QTest::addColumn<QByteArray>("origin"); // "-": no Origin header
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("post");      // allowed for a POST (Origin optional)
    QTest::addColumn<bool>("webSocket"); // allowed for the WebSocket (Origin required)
    QTest::newRow("same") << QByteArray("http://shack:8073") << QByteArray("shack:8073") << false
                          << true << true;
    QTest::newRow("letter case") << QByteArray("http://SHACK:8073") << QByteArray("shack:8073")
                                 << false << true << true;
    QTest::newRow("none") << QByteArray("-") << QByteArray("shack:8073") << false << true << false;
    QTest::newRow("other host") << QByteArray("http://evil:8073") << QByteArray("shack:8073")
                                << false << false << false;
    QTest::newRow("other port") << QByteArray("http://shack:8074") << QByteArray("shack:8073")
                                << false << false << false;
    QTest::newRow("other scheme") << QByteArray("http://shack:8073") << QByteArray("shack:8073")
                                  << true << false << false;
    QTest::newRow("default port") << QByteArray("https://shack") << QByteArray("shack:443") << true
                                  << true << true;
    // The literal "null" Origin is refused both for a POST and for the WebSocket. A Host holding a
    // path, or no host at all, matches nothing.
    QTest::newRow("null") << QByteArray("null") << QByteArray("shack:8073") << false << false
                          << false;
    QTest::newRow("host with path")
        << QByteArray("http://shack/x") << QByteArray("shack/x") << false << false << false;
    QTest::newRow("no host") << QByteArray("http://") << QByteArray() << false << false << false;
}

void TestWebRequest::origin() {
    QFETCH(QByteArray, origin);
    QFETCH(QByteArray, host);
    QFETCH(bool, tls);
    QFETCH(bool, post);
    QFETCH(bool, webSocket);
    // "-" becomes no header at all, so the "none" row checks an absent Origin rather than an empty
    // one. Each row is checked twice with the same header, once as a POST and once as a WebSocket.
    const std::optional<QByteArray> header =
        origin == "-" ? std::nullopt : std::optional<QByteArray>(origin);
    QCOMPARE(originAllowed(header, host, tls, false), post);
    QCOMPARE(originAllowed(header, host, tls, true), webSocket);
}

// Loopback means any 127.x.x.x address, localhost in any letter case, or [::1], each with or
// without a port. A name that merely contains one of these, a LAN address, or [::1] followed by
// more characters is not loopback.
void TestWebRequest::loopbackHost_data() {
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("loopback");
    QTest::newRow("127.0.0.1:8073") << QByteArray("127.0.0.1:8073") << true;
    QTest::newRow("127.1.2.3") << QByteArray("127.1.2.3") << true;
    QTest::newRow("localhost") << QByteArray("LocalHost:8073") << true;
    QTest::newRow("[::1]:8073") << QByteArray("[::1]:8073") << true;
    QTest::newRow("rebound name") << QByteArray("evil.example:8073") << false;
    QTest::newRow("name ending in localhost") << QByteArray("evil.localhost.example") << false;
    QTest::newRow("127 as a name part") << QByteArray("127.0.0.1.evil.example") << false;
    QTest::newRow("LAN address") << QByteArray("192.168.1.5:8073") << false;
    QTest::newRow("[::1] then more") << QByteArray("[::1]x") << false;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestWebRequest::loopbackHost() {
    QFETCH(QByteArray, host);
    QFETCH(bool, loopback);
    QCOMPARE(isLoopbackHost(host), loopback);
}

// hostName lower-cases the name, drops the port and one final dot, and takes IPv6 only inside
// brackets, giving it without them and in lower case. A host that cannot be read the same way
// every time gives an empty name.
void TestWebRequest::hostNames_data() {
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("name"); // as hostName() reads it
    QTest::addColumn<bool>("taken");      // one of the names below
    QTest::newRow("name") << QByteArray("shack") << QByteArray("shack") << true;
    QTest::newRow("name, port, case") << QByteArray("Shack:8073") << QByteArray("shack") << true;
    QTest::newRow("final dot") << QByteArray("shack.:8073") << QByteArray("shack") << true;
    QTest::newRow("full name") << QByteArray("shack.home.arpa") << QByteArray("shack.home.arpa")
                               << true;
    QTest::newRow("address") << QByteArray("192.168.1.5:8073") << QByteArray("192.168.1.5") << true;
    QTest::newRow("IPv6 spelled otherwise")
        << QByteArray("[2001:DB8:0::7]:8073") << QByteArray("2001:db8:0::7") << true;
    QTest::newRow("rebound name") << QByteArray("evil.example") << QByteArray("evil.example")
                                  << false;
    QTest::newRow("name as a suffix")
        << QByteArray("shack.evil.example") << QByteArray("shack.evil.example") << false;
    QTest::newRow("other address")
        << QByteArray("192.168.1.6") << QByteArray("192.168.1.6") << false;
    // Without brackets the colons of an IPv6 address cannot be told from a port separator, so the
    // name is empty. An empty port, a port that is not a number, or a path also gives an empty
    // name.
    QTest::newRow("bare IPv6") << QByteArray("2001:db8::7") << QByteArray() << false;
    QTest::newRow("empty port") << QByteArray("shack:") << QByteArray() << false;
    QTest::newRow("port not a number") << QByteArray("shack:80a") << QByteArray() << false;
    QTest::newRow("with a path") << QByteArray("shack/x") << QByteArray() << false;
    QTest::newRow("missing") << QByteArray() << QByteArray() << false;
    // A name that could not be compared the same way twice is no name at all.
    QTest::newRow("brackets around no address")
        << QByteArray("[a:.]:8073") << QByteArray() << false;
    QTest::newRow("empty labels") << QByteArray(".0..") << QByteArray() << false;
    QTest::newRow("two final dots") << QByteArray("shack..") << QByteArray() << false;
}

void TestWebRequest::hostNames() {
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, name);
    QFETCH(bool, taken);
    QCOMPARE(hostName(host), name);
    // The list spells its names in odd ways: upper case, blanks with a final dot, a bracketed IPv6
    // address and an empty entry. hostIsOneOf must read the list the way hostName reads a Host,
    // and the empty entry must not take the rows whose name is empty.
    const QStringList names{QStringLiteral("SHACK"), QStringLiteral(" shack.home.arpa. "),
                            QStringLiteral("192.168.1.5"), QStringLiteral("[2001:db8::7]"),
                            QString()};
    QCOMPARE(hostIsOneOf(host, names), taken);
}

void TestWebRequest::bodyLimits() {
    const QByteArray small = R"({"to":"DL1ABC","text":"hi"})";
    // A stated length equal to the bytes received, with a JSON object, gives no error.
    QVERIFY(parseBody(QByteArray::number(small.size()), small).error.isEmpty());
    // The stated length and the bytes received are each held to the limit.
    QVERIFY(!parseBody(QByteArray("20000"), small).error.isEmpty());
    // A stated length over the limit, a negative one, or one that is not a number is refused, even
    // though the bytes received are small.
    QVERIFY(!parseBody(QByteArray("-1"), small).error.isEmpty());
    QVERIFY(!parseBody(QByteArray("12abc"), small).error.isEmpty());
    // Without a stated length the received bytes alone are measured: maxBody characters of text
    // plus the JSON around them are over the limit.
    const QByteArray big = R"({"text":")" + QByteArray(maxBody, 'x') + "\"}";
    QVERIFY(!parseBody(std::nullopt, big).error.isEmpty());
    QVERIFY(parseBody(std::nullopt, "").error.isEmpty()); // no fields: log-off
    QVERIFY(parseBody(std::nullopt, "").object.isEmpty());
    // A body that is valid JSON but not an object, such as null, is refused.
    QVERIFY(!parseBody(std::nullopt, "null").error.isEmpty());
    // A text just under the limit in characters is taken; control characters are not,
    // except a line break where a typed message may hold one.
    Send send = readSend(parseBody(std::nullopt, R"({"to":" dl1abc-9 ","text":"a\nb"})").object);
    QCOMPARE(send.error, QString());
    QCOMPARE(send.to, QStringLiteral("DL1ABC-9"));
    send = readSend(parseBody(std::nullopt, R"({"to":"DL1ABC","text":"a\u001bb"})").object);
    QVERIFY(!send.error.isEmpty());
    // A password that holds a line break is refused, while the same character is taken in a
    // message text.
    const Logon logon =
        readLogon(parseBody(std::nullopt, R"({"username":"x","password":"a\nb"})").object);
    QVERIFY(!logon.error.isEmpty());
}

// limit must lie from 1 to 500, before must not be negative, and any field but peer, before and
// limit is refused. peer is percent-decoded before it is checked, so %3A counts as a colon and is
// refused.
void TestWebRequest::messagesQuery_data() {
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<bool>("valid");
    QTest::newRow("none") << QByteArray() << true;
    QTest::newRow("all fields") << QByteArray("peer=DL1ABC&before=17&limit=500") << true;
    QTest::newRow("limit too high") << QByteArray("limit=501") << false;
    QTest::newRow("limit zero") << QByteArray("limit=0") << false;
    QTest::newRow("before negative") << QByteArray("before=-3") << false;
    QTest::newRow("peer with colon") << QByteArray("peer=A%3AB") << false;
    QTest::newRow("unknown field") << QByteArray("x=1") << false;
}

void TestWebRequest::messagesQuery() {
    QFETCH(QByteArray, query);
    QFETCH(bool, valid);
    QCOMPARE(readMessagesQuery(query).error.isEmpty(), valid);
}

// check runs every request check without a socket and returns 0 when the request would be taken,
// or the status it would get otherwise.
void TestWebRequest::fuzzEntryAgreesWithTheServer() {
    const Headers session{{"Host", "shack:8073"},
                          {"Cookie", "tarnby_session=0123456789abcdef0123456789abcdef"}};
    QCOMPARE(check("POST", "/api/send", session, R"({"to":"DL1ABC","text":"hi"})", false), 0);
    // Without the session cookie the same send is 401.
    QCOMPARE(check("POST", "/api/send", {{"Host", "shack:8073"}}, R"({"to":"DL1ABC","text":"hi"})",
                   false),
             401);
    Headers foreign = session;
    foreign.append(qMakePair(QByteArray("Origin"), QByteArray("http://evil")));
    // With the session but a foreign Origin, "{}" gets 403 instead of the 400 its missing fields
    // would earn, so the origin is judged before the body. The WebSocket path is held to the
    // Origin in the same way.
    QCOMPARE(check("POST", "/api/send", foreign, "{}", false), 403);
    QCOMPARE(check("POST", "/api/send", session, R"({"to":5})", false), 400);
    QCOMPARE(check("GET", "/ws", foreign, {}, false), 403);
}

QTEST_GUILESS_MAIN(TestWebRequest)
#include "tst_web_request.moc"
