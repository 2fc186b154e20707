// The browser face through real loopback sockets: what a page without a session, from
// another site or with a hostile body gets; log-on, the shared throttle and log-off; a
// message sent from the page to the wire and its ack back as a delivery event; pages in
// step; a stalled event socket cut at 1 MiB; the same over TLS; tactical calls, nets and
// ignored stations changed from the page and heard on the wire; the server's own bounds:
// connections counted while really open, per source and within deadlines, TLS handshakes
// that cannot hold the listener, HTTP framing, and the host names it answers under.
#include "web_fixture.h"

#include "messaging/service_directory.h"
#include "web/web_connection.h"
#include "web/web_events.h"
#include "web/web_server.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCipher>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace {
// A client that writes raw bytes and keeps what comes back, from `from` (any address of
// the loopback network: each is a source of its own).
class RawClient {
public:
    RawClient(quint16 port, const QHostAddress& from = QHostAddress(QHostAddress::LocalHost)) {
        // The socket is the connection's context, so the lambda is dropped with it. Each arrival
        // is appended, so received holds everything the server sent, in order.
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket,
                         [this] { received += socket.readAll(); });
        if (from != QHostAddress(QHostAddress::LocalHost))
            socket.bind(from);
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    bool connected() {
        // The wait runs the event loop, which the server in this same thread needs in order to
        // accept and answer.
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; },
                               longWait);
    }
    bool closed(int timeout = longWait) {
        return QTest::qWaitFor(
            [this] { return socket.state() == QAbstractSocket::UnconnectedState; }, timeout);
    }
    // Waits until `count` answers have begun to arrive.
    bool answers(int count) {
        // Any "HTTP/1.1 " in the received bytes counts, so this is a lower bound on status lines
        // begun, not a parse of them.
        return QTest::qWaitFor([&] { return received.count("HTTP/1.1 ") >= count; }, longWait);
    }
    void send(const QByteArray& bytes) {
        // flush pushes the bytes out now rather than on the next pass of the event loop.
        socket.write(bytes);
        socket.flush();
    }

    QTcpSocket socket;
    QByteArray received;
};

QByteArray certificateFolder(TempFolder& keys) {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                              "-days", "2", "-subj", "/CN=127.0.0.1", "-keyout",
                                              keys.file("key.pem"), "-out", keys.file("cert.pem")});
    if (!openssl.waitForStarted(longWait) || !openssl.waitForFinished(60000) ||
        openssl.exitCode() != 0)
        return {};
    return keys.folder().path().toUtf8();
}
} // namespace

class TestWebServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and switches off the qt.httpserver logging category.
    void init() { qputenv("QT_LOGGING_RULES", "qt.httpserver=false"); }
    void withoutSessionEverythingIs401_data();
    void withoutSessionEverythingIs401();
    void pageFilesCarryTheSecurityHeaders();
    void builtInPasswordAnswersThisComputerOnly();
    void foreignOriginIsRefused();
    void hostileBodiesAre400AndChangeNothing_data();
    void hostileBodiesAre400AndChangeNothing();
    void oversizedRequestIsCutOff();
    void logonWrongRightAndThrottled();
    void hangUpGuesserLeavesTheOwnerIn();
    void sentMessageReachesTheWireAndItsAckComesBack();
    void cancelAndSendAgain();
    void bulletinsSentReceivedAndRead();
    void readInOneSessionIsReadInAnother();
    void logoffEndsTheSessionAndClosesItsSocket();
    void stalledEventSocketIsClosedAt1MiB();
    void settingsNeedTheCurrentPassword();
    void settingsFormComesFromTheSchema();
    void newPasswordEndsEverySession();
    void answersOverTls();
    void tacticalCallFromTheBrowser();
    void netJoinPostAndLeaveThroughTheGroupServer();
    void ignoredStationIsAckedButNotShown();
    void webSocketsOpenedAndClosedFreeTheirPlaces();
    void earlyClosedTlsHandshakesDoNotStopTheListener();
    void oneSourceCannotFillTheServer();
    void aRequestHasADeadlineForAllItsBytes();
    void framingThatCouldBeReadTwoWaysIsRefused_data();
    void framingThatCouldBeReadTwoWaysIsRefused();
    void headAllowAndFolders();
    void pipelinedRequestsAreAnsweredInOrder();
    void onlyThisComputersNamesAreAnswered();
    void tlsTakesOnlyForwardSecretAeadSuites();
    void sessionsOutliveARestartOfTheStation();
    void earlierPagesComeFromTheArchive();
};

void TestWebServer::withoutSessionEverythingIs401_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    // /api/bulletins and /api/settings appear under both methods, so each method of these two
    // paths is checked for 401.
    for (const char* path : {"/api/state", "/api/messages", "/api/messages/earlier",
                             "/api/bulletins", "/api/settings"})
        QTest::newRow(path) << QByteArray("GET") << QString::fromLatin1(path);
    for (const char* path :
         {"/api/send", "/api/cancel", "/api/resend", "/api/read", "/api/bulletins",
          "/api/bulletins/cancel", "/api/bulletins/read", "/api/settings", "/api/logoff"})
        QTest::newRow(path) << QByteArray("POST") << QString::fromLatin1(path);
}

void TestWebServer::withoutSessionEverythingIs401() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    // Every row starts a station of its own, so no session survives from a previous row.
    WebStation web;
    Browser browser(web.base());
    // A made-up token is no session either.
    const Answer answer =
        browser.call(method, path, method == "POST" ? QByteArray("{}") : QByteArray(),
                     {{"Cookie", "tarnby_session=0123456789abcdef0123456789abcdef"}});
    QCOMPARE(answer.status, 401);
    QCOMPARE(answer.json(), QJsonObject({{"error", "Not logged on"}}));
    // no-store keeps the refusal from being reused out of a cache.
    QCOMPARE(answer.header("Cache-Control"), "no-store");

    // An event socket from the right origin but without a session is closed and is never counted
    // among the event clients.
    EventSocket events(browser, web.origin());
    QTRY_COMPARE_WITH_TIMEOUT(events.closed.size(), 1, longWait);
    QCOMPARE(web.face->server()->events().clientCount(), 0);
}

void TestWebServer::pageFilesCarryTheSecurityHeaders() {
    WebStation web;
    Browser browser(web.base());
    const Answer page = browser.get(QStringLiteral("/"));
    QCOMPARE(page.status, 200);
    QVERIFY(page.header("Content-Type").startsWith("text/html"));
    QVERIFY(page.header("Content-Security-Policy").contains("script-src 'self';"));
    QVERIFY(page.header("Content-Security-Policy").contains("connect-src 'self'"));
    QCOMPARE(page.header("X-Content-Type-Options"), "nosniff");
    QCOMPARE(page.header("Referrer-Policy"), "no-referrer");
    QCOMPARE(browser.get(QStringLiteral("/index.html")).body, page.body);
    // Paths that climb out of the file folder, plain or percent-encoded, and the bare API prefix
    // are all 404.
    for (const char* path : {"/nothing.js", "/../tarnby.ini", "/%2e%2e/tarnby.ini", "/api"})
        QCOMPARE(browser.get(QString::fromLatin1(path)).status, 404);

    // Sent gzipped to a browser that takes it, revalidated by its tag.
    const Answer packed =
        browser.call("GET", QStringLiteral("/js/app.js"), {}, {{"Accept-Encoding", "gzip"}});
    QCOMPARE(packed.status, 200);
    QCOMPARE(packed.header("Content-Encoding"), "gzip");
    // Every gzip stream starts with the two bytes 1f 8b. no-cache lets the browser keep the file
    // but makes it revalidate before each use.
    QVERIFY(packed.body.startsWith("\x1f\x8b"));
    QCOMPARE(packed.header("Cache-Control"), "no-cache");
    const QByteArray tag = packed.header("ETag");
    QVERIFY(!tag.isEmpty());
    // With identity the plain file comes back with the same ETag, so the tag names the file's
    // content whatever coding is sent.
    const Answer plain =
        browser.call("GET", QStringLiteral("/js/app.js"), {}, {{"Accept-Encoding", "identity"}});
    QVERIFY(plain.header("Content-Encoding").isEmpty());
    QVERIFY(plain.body.startsWith("//"));
    QCOMPARE(plain.header("ETag"), tag);
    // A matching tag gets 304 with no body, but it still carries the security headers.
    const Answer same =
        browser.call("GET", QStringLiteral("/js/app.js"), {}, {{"If-None-Match", tag}});
    QCOMPARE(same.status, 304);
    QVERIFY(same.body.isEmpty());
    QVERIFY(same.header("Content-Security-Policy").contains("script-src 'self';"));
    QCOMPARE(browser.call("GET", QStringLiteral("/js/app.js"), {}, {{"If-None-Match", "\"old\""}})
                 .status,
             200);
}

void TestWebServer::builtInPasswordAnswersThisComputerOnly() {
    // With the password left at its built-in value, the server listens on LocalHost only.
    WebStation web({QStringLiteral("ACTUAL_PASSWORD=RESETTHISKEYFIRST")});
    QCOMPARE(web.face->server()->address(), QHostAddress(QHostAddress::LocalHost));
    // A site whose name was made to point at this computer (DNS rebinding) gets nothing,
    // not even the log-on with the password everybody knows.
    const auto ask = [&web](const QByteArray& host) {
        // A raw socket sends the Host header exactly as given, which a browser would not. The
        // stated length 51 is the body's byte count.
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, web.face->port());
        if (!raw.waitForConnected(longWait))
            return QByteArray();
        raw.write("POST /api/logon HTTP/1.1\r\nHost: " + host +
                  "\r\nContent-Type: application/json\r\nContent-Length: 51\r\n\r\n"
                  "{\"username\":\"owner\",\"password\":\"RESETTHISKEYFIRST\"}");
        // The server runs in this thread: wait with the event loop running.
        QByteArray answer;
        (void)QTest::qWaitFor(
            [&] {
                answer += raw.readAll();
                return answer.contains("\r\n\r\n");
            },
            longWait);
        return answer;
    };
    const QByteArray rebound = ask("evil.example:" + QByteArray::number(web.face->port()));
    QVERIFY2(rebound.startsWith("HTTP/1.1 421"), rebound.constData());
    QVERIFY(ask("127.0.0.1:" + QByteArray::number(web.face->port())).startsWith("HTTP/1.1 200"));
}

void TestWebServer::foreignOriginIsRefused() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    const QJsonObject send{{"to", "DL1ABC"}, {"text", "from another site"}};
    // An unrelated site is foreign, and so is this computer on another port: the Origin's port is
    // part of the comparison.
    QCOMPARE(browser.post("/api/send", send, {{"Origin", "http://evil.example"}}).status, 403);
    QCOMPARE(browser.post("/api/send", send, {{"Origin", "http://127.0.0.1:1"}}).status, 403);
    // A log-on from another site's page is refused as well.
    Browser other(web.base());
    QCOMPARE(other
                 .post("/api/logon", {{"username", "owner"}, {"password", "Secret-1"}},
                       {{"Origin", "null"}})
                 .status,
             403);
    // No refused send left anything waiting to go out.
    QCOMPARE(web.station->messages().pendingCount(), 0);

    // Three event sockets from the same session: only the one with the page's own origin is opened
    // and counted. A foreign Origin and no Origin at all are both closed.
    EventSocket foreign(browser, QStringLiteral("http://evil.example"));
    EventSocket none(browser, QString());
    EventSocket own(browser, web.origin());
    QVERIFY(own.waitOpen());
    QTRY_COMPARE_WITH_TIMEOUT(foreign.closed.size(), 1, longWait);
    QTRY_COMPARE_WITH_TIMEOUT(none.closed.size(), 1, longWait);
    QCOMPARE(web.face->server()->events().clientCount(), 1);
}

void TestWebServer::hostileBodiesAre400AndChangeNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not JSON") << "/api/send" << QByteArray("to=DL1ABC&text=hi");
    QTest::newRow("an array") << "/api/send" << QByteArray(R"(["DL1ABC","hi"])");
    QTest::newRow("cut short") << "/api/send" << QByteArray(R"({"to":"DL1ABC","text":"hi)");
    QTest::newRow("number for text") << "/api/send" << QByteArray(R"({"to":"DL1ABC","text":5})");
    QTest::newRow("missing text") << "/api/send" << QByteArray(R"({"to":"DL1ABC"})");
    QTest::newRow("extra field") << "/api/send"
                                 << QByteArray(R"({"to":"DL1ABC","text":"hi","via":"X"})");
    QTest::newRow("addressee too long")
        << "/api/send" << QByteArray(R"({"to":"DL1ABCDEFGH","text":"hi"})");
    QTest::newRow("addressee with colon")
        << "/api/send" << QByteArray(R"({"to":"DL1:ABC","text":"hi"})");
    QTest::newRow("control in text")
        << "/api/send" << QByteArray(R"({"to":"DL1ABC","text":"a\u0000b"})");
    QTest::newRow("id as text") << "/api/cancel" << QByteArray(R"({"id":"5"})");
    QTest::newRow("id a fraction") << "/api/resend" << QByteArray(R"({"id":1.5})");
    QTest::newRow("peer a list") << "/api/read" << QByteArray(R"({"peer":["DL1ABC"]})");
    QTest::newRow("settings unknown key")
        << "/api/settings" << QByteArray(R"({"settings":{"EVIL":"1"}})");
    QTest::newRow("settings port")
        << "/api/settings" << QByteArray(R"({"settings":{"NET_PORT":"99999"}})");
    QTest::newRow("settings line break")
        << "/api/settings" << QByteArray(R"({"settings":{"NET_FILTER":"a\nHOME_CALLSIGN=X"}})");
    QTest::newRow("tactical join not a bool")
        << "/api/nets/tactical" << QByteArray(R"({"call":"MYCLUB","join":"yes"})");
    QTest::newRow("tactical call with blank")
        << "/api/nets/tactical" << QByteArray(R"({"call":"MY CLUB","join":true})");
    QTest::newRow("tactical call a service")
        << "/api/nets/tactical" << QByteArray(R"({"call":"WXBOT","join":true})");
    QTest::newRow("tactical call own call")
        << "/api/nets/tactical" << QByteArray(R"({"call":"g4xyz","join":true})");
    QTest::newRow("tactical leave unknown")
        << "/api/nets/tactical" << QByteArray(R"({"call":"MYCLUB","join":false})");
    QTest::newRow("net unknown action")
        << "/api/nets/net" << QByteArray(R"({"group":"HOTG","action":"kick"})");
    QTest::newRow("net leave with text")
        << "/api/nets/net" << QByteArray(R"({"group":"HOTG","action":"leave","text":"bye"})");
    QTest::newRow("net leave not joined")
        << "/api/nets/net" << QByteArray(R"({"group":"HOTG","action":"leave"})");
    QTest::newRow("net post without text")
        << "/api/nets/net" << QByteArray(R"({"group":"HOTG","action":"post","text":"  "})");
    QTest::newRow("net post too long for one message")
        << "/api/nets/net"
        << (R"({"group":"HOTG","action":"post","text":")" + QByteArray(80, 'x') + "\"}");
    QTest::newRow("ignore without flag") << "/api/ignore" << QByteArray(R"({"call":"K1ABC"})");
    QTest::newRow("unignore not ignored")
        << "/api/ignore" << QByteArray(R"({"call":"K1ABC","ignore":false})");
}

void TestWebServer::hostileBodiesAre400AndChangeNothing() {
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    // A snapshot of what the relay received, the conversation lines and the settings file, taken
    // after log-on, so that the log-on itself does not count as a change.
    const QByteArray wireBefore = web.relay.bytesFrom(0);
    const int linesBefore = web.station->conversations().size();
    const QByteArray iniBefore = web.folder.read(QStringLiteral("tarnby.ini"));
    const Answer answer = browser.call("POST", path, body);
    QCOMPARE(answer.status, 400);
    QVERIFY(!answer.json().value("error").toString().isEmpty());
    // Still answering, and nothing changed.
    QCOMPARE(browser.get(QStringLiteral("/api/state")).status, 200);
    QCOMPARE(web.relay.bytesFrom(0), wireBefore);
    QCOMPARE(web.station->conversations().size(), linesBefore);
    QCOMPARE(web.station->messages().pendingCount(), 0);
    QCOMPARE(web.folder.read(QStringLiteral("tarnby.ini")), iniBefore);
}

void TestWebServer::oversizedRequestIsCutOff() {
    // A body far beyond the limit is refused as soon as its length is announced, before any
    // of it is read, and the connection closes; the server answers others as before.
    WebStation web;
    RawClient raw(web.face->port());
    QVERIFY(raw.connected());
    // 100000000 is announced and no body is sent. The 413 and the close come from the stated
    // length alone.
    raw.send("POST /api/logon HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\n");
    QVERIFY(raw.closed());
    QVERIFY2(raw.received.startsWith("HTTP/1.1 413 "), raw.received.constData());
    // A browser's request whose body is a little over the limit gets the same.
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    // 17000 characters of text are over the 16384-byte body limit.
    const Answer big = browser.call("POST", "/api/send",
                                    R"({"to":"DL1ABC","text":")" + QByteArray(17000, 'x') + "\"}");
    QCOMPARE(big.status, 413);
    QCOMPARE(web.station->messages().pendingCount(), 0);
    // Headers without end are cut at their limit.
    RawClient endless(web.face->port());
    QVERIFY(endless.connected());
    // 20000 bytes of one field with no end of head are cut with 431, and the connection is closed.
    endless.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Long: " + QByteArray(20000, 'x'));
    QVERIFY(endless.closed());
    QVERIFY2(endless.received.startsWith("HTTP/1.1 431 "), endless.received.constData());
    // The earlier connections were cut, yet the logged-on browser is still served.
    QCOMPARE(browser.get(QStringLiteral("/api/state")).status, 200);
}

void TestWebServer::logonWrongRightAndThrottled() {
    WebStation web;
    Browser browser(web.base());
    // Case as the console takes it: the user name in any case.
    QVERIFY(browser.logOn(QStringLiteral("Owner"), QStringLiteral("Secret-1")));
    const Answer again =
        browser.post("/api/logon", {{"username", "owner"}, {"password", "Secret-1"}});
    // Over plain HTTP the cookie carries a 32-character lowercase hex token with Path=/, HttpOnly
    // and SameSite=Strict, and nothing after those.
    const QByteArray cookie = again.header("Set-Cookie");
    QVERIFY(QRegularExpression("^tarnby_session=[0-9a-f]{32}; Path=/; HttpOnly; SameSite=Strict$")
                .match(QString::fromLatin1(cookie))
                .hasMatch());

    // The password exactly: letter case counts.
    QCOMPARE(browser.post("/api/logon", {{"username", "owner"}, {"password", "secret-1"}}).status,
             401);
    // The wrong-case password above counted as a failure for 127.0.0.1. succeeded() clears that,
    // so the guesser below starts from a single failure.
    web.station->logonThrottle().succeeded(QStringLiteral("127.0.0.1"));

    Browser guesser(web.base());
    const Answer wrong = guesser.post("/api/logon", {{"username", "owner"}, {"password", "guess"}});
    QCOMPARE(wrong.status, 401);
    // A failed log-on sets no cookie, and its body says only that the log-on failed.
    QCOMPARE(wrong.json(), QJsonObject({{"error", "Logon Failed"}}));
    QVERIFY(wrong.header("Set-Cookie").isEmpty());
    // The address now waits: even the right password is not checked before its time.
    const Answer held =
        guesser.post("/api/logon", {{"username", "owner"}, {"password", "Secret-1"}});
    // 429 gives the wait in retryAfterMs, which the page can show.
    QCOMPARE(held.status, 429);
    QVERIFY(held.json().value("retryAfterMs").toDouble() > 0);
    // One budget with the console: the failure is the station's.
    QCOMPARE(web.station->logonThrottle().failureCount(QStringLiteral("127.0.0.1")), 1);
    // Log-on is retried until the held time is over, and then the right password gets in.
    QTRY_VERIFY_WITH_TIMEOUT(guesser.logOn(), longWait);
}

// A guesser sends log-ons from a fresh loopback address each time and hangs up without
// waiting for the answer, as fast as it can. The owner, from a clean address with the right
// password, gets in every time while it runs, and the guesser gets no more checks than the
// overall budget.
void TestWebServer::hangUpGuesserLeavesTheOwnerIn() {
    WebStation web;
    int failures = 0;
    // Failures are counted from the status board, where each checked and failed browser log-on is
    // told.
    QObject::connect(
        &web.station->statusBoard(), &StatusBoard::statusChanged, [&failures](const QString& text) {
            failures += text.startsWith(QStringLiteral("Browser Logon Failed")) ? 1 : 0;
        });
    const QByteArray body = R"({"username":"owner","password":"guess"})";
    const QByteArray request =
        "POST /api/logon HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(web.face->port()) +
        "\r\nOrigin: http://127.0.0.1:" + QByteArray::number(web.face->port()) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
        "\r\n\r\n" + body;
    quint32 next = 0;
    int sent = 0;
    QTimer guesser;
    // Every 5 ms tick opens ten sockets, each from the next loopback address. Each socket is owned
    // by the timer and deleted once it disconnects or fails.
    QObject::connect(&guesser, &QTimer::timeout, [&] {
        for (int i = 0; i < 10; ++i) {
            auto* socket = new QTcpSocket(&guesser);
            // 127.1.0.1 on: never an address that failed before.
            socket->bind(QHostAddress(0x7f010001u + next++));
            // The guess is written and the connection closed at once, so no answer is ever read.
            QObject::connect(socket, &QTcpSocket::connected, socket, [socket, &request, &sent] {
                socket->write(request);
                socket->disconnectFromHost(); // hangs up without waiting for the answer
                ++sent;
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
            socket->connectToHost(QHostAddress::LocalHost, web.face->port());
        }
    });
    QElapsedTimer running;
    running.start();
    guesser.start(5);
    // Past the burst and the check gate: the overall budget is spent.
    QTRY_VERIFY_WITH_TIMEOUT(failures > LogonThrottle::failureBurst +
                                            LogonThrottle::checkGate.count() /
                                                LogonThrottle::failureInterval.count(),
                             longWait);
    QTest::qWait(2000); // guessing on against a spent budget
    // Ten log-ons by the owner while guessing goes on must each get 200 and a working session. The
    // times are logged for reading, not checked.
    for (int attempt = 0; attempt < 10; ++attempt) {
        Browser owner(web.base());
        QElapsedTimer took;
        took.start();
        const Answer answer =
            owner.post("/api/logon", {{"username", "owner"}, {"password", "Secret-1"}});
        qInfo("owner's log-on %d: %d after %lld ms (%d guesses sent)", attempt, answer.status,
              took.elapsed(), sent);
        QCOMPARE(answer.status, 200);
        QCOMPARE(owner.get(QStringLiteral("/api/state")).status, 200);
    }
    guesser.stop();
    const qint64 elapsed = running.elapsed();
    // The burst, the gate's worth, one per interval since, and a few in flight.
    const qint64 budget =
        LogonThrottle::failureBurst +
        LogonThrottle::checkGate.count() / LogonThrottle::failureInterval.count() +
        elapsed / LogonThrottle::failureInterval.count() + 10;
    qInfo("%d guesses sent, %d checked and failed in %lld ms", sent, failures, elapsed);
    QVERIFY2(failures <= budget, qPrintable(QString::number(failures)));
    // More than twice as many guesses were sent as were checked: the throttle spends no checks on
    // most of them.
    QVERIFY(sent > 2 * failures);
}

void TestWebServer::sentMessageReachesTheWireAndItsAckComesBack() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    EventSocket events(browser, web.origin());
    QVERIFY(events.waitOpen());
    // Argument 1 of each lineReceived signal is the line the relay got.
    QSignalSpy wire(&web.relay, &AprsIsStandIn::lineReceived);
    // The addressee is sent in lower case and the text holds non-ASCII letters. The wire line must
    // show the addressee upper-cased and the text in UTF-8.
    const Answer sent = browser.post("/api/send", {{"to", "dl1abc"}, {"text", "Grüße aus Tarnby"}});
    QCOMPARE(sent.status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(wire.size(), 1, longWait);
    const QByteArray line = wire.at(0).at(1).toByteArray();
    // The addressee field is padded to nine characters, and the message number after "{" is
    // captured for the ack sent back below.
    const QRegularExpressionMatch number =
        QRegularExpression("^G4XYZ>[^:]+::DL1ABC   :Grüße aus Tarnby\\{(\\w+)$")
            .match(QString::fromUtf8(line));
    QVERIFY2(number.hasMatch(), line.constData());
    QTRY_COMPARE_WITH_TIMEOUT(events.events("line").size(), 1, longWait);
    const QJsonObject shown = events.events("line").at(0).value("line").toObject();
    QCOMPARE(shown.value("text").toString(), QStringLiteral("Grüße aus Tarnby"));
    QCOMPARE(shown.value("peer").toString(), QStringLiteral("DL1ABC"));
    // The new line reaches the page at once as the station's own, waiting for delivery.
    QCOMPARE(shown.value("own").toBool(), true);
    QCOMPARE(shown.value("delivery").toObject().value("state").toString(),
             QStringLiteral("waiting"));

    // The ack comes from DL1ABC to G4XYZ, with the addressee padded and "ack" followed by the
    // captured number.
    web.relay.sendTo(0,
                     "DL1ABC>APRS,TCPIP*::G4XYZ    :ack" + number.captured(1).toLatin1() + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(
        !events.events("delivery").isEmpty() &&
            events.events("delivery").last().value("delivery").toObject().value("state") ==
                QStringLiteral("delivered"),
        longWait);
    // The delivery event points at the same row as the line event, so the page can mark the line
    // it already shows.
    QCOMPARE(events.events("delivery").last().value("row").toInt(), shown.value("row").toInt());
    QTRY_COMPARE_WITH_TIMEOUT(events.events("pending").last().value("count").toInt(), 0, longWait);
    // The history answers the same line with its mark.
    const QJsonArray lines =
        browser.get(QStringLiteral("/api/messages?peer=DL1ABC")).json().value("messages").toArray();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).toObject().value("delivery").toObject().value("state").toString(),
             QStringLiteral("delivered"));
}

void TestWebServer::cancelAndSendAgain() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    EventSocket events(browser, web.origin());
    QVERIFY(events.waitOpen());
    QSignalSpy wire(&web.relay, &AprsIsStandIn::lineReceived);
    QCOMPARE(browser.post("/api/send", {{"to", "DL1ABC"}, {"text", "Once"}}).status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(events.events("line").size(), 1, longWait);
    // The message id is read from the delivery part of the line event, the id that cancel and
    // resend take.
    const int id = events.events("line")
                       .at(0)
                       .value("line")
                       .toObject()
                       .value("delivery")
                       .toObject()
                       .value("id")
                       .toInt();
    QVERIFY(id > 0);

    QCOMPARE(browser.post("/api/cancel", {{"id", id}}).status, 200);
    QTRY_VERIFY_WITH_TIMEOUT(
        !events.events("delivery").isEmpty() &&
            events.events("delivery").last().value("delivery").toObject().value("state") ==
                QStringLiteral("cancelled"),
        longWait);
    QCOMPARE(browser.post("/api/cancel", {{"id", id}}).status, 404); // no longer waiting
    // An id never used is 404 as well.
    QCOMPARE(browser.post("/api/cancel", {{"id", 999999}}).status, 404);

    // Waiting for the first transmission before resending makes the two transmissions counted here
    // distinct.
    QTRY_COMPARE_WITH_TIMEOUT(wire.size(), 1, longWait);
    // Resend makes a second line event and a second transmission of the same text to the same
    // addressee.
    QCOMPARE(browser.post("/api/resend", {{"id", id}}).status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(events.events("line").size(), 2, longWait);
    QTRY_COMPARE_WITH_TIMEOUT(wire.size(), 2, longWait);
    QVERIFY(wire.at(1).at(1).toByteArray().contains("::DL1ABC   :Once{"));
}

void TestWebServer::bulletinsSentReceivedAndRead() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    EventSocket events(browser, web.origin());
    QVERIFY(events.waitOpen());
    QSignalSpy wire(&web.relay, &AprsIsStandIn::lineReceived);
    // Bulletin id "3" is sent as addressee BLN3, padded to nine characters.
    QCOMPARE(browser.post("/api/bulletins", {{"id", "3"}, {"text", "Net tonight at 8"}}).status,
             200);
    QTRY_COMPARE_WITH_TIMEOUT(wire.size(), 1, longWait);
    QVERIFY(wire.at(0).at(1).toByteArray().endsWith("::BLN3     :Net tonight at 8"));
    // An id given as a word is refused.
    QCOMPARE(browser.post("/api/bulletins", {{"id", "three"}, {"text", "x"}}).status, 400);

    // A received bulletin raises the unread count to 1, and the board then holds two bulletins,
    // the station's own and this one.
    web.relay.sendTo(0, "DL1ABC>APRS,TCPIP*::BLN1WX   :Storm warning\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(!events.events("bulletins").isEmpty() &&
                                 events.events("bulletins").last().value("unread") == 1,
                             longWait);
    const QJsonObject board = browser.get(QStringLiteral("/api/bulletins")).json();
    QCOMPARE(board.value("unread").toInt(), 1);
    QCOMPARE(board.value("bulletins").toArray().size(), 2);
    // Marking bulletins read answers 204 and clears the unread count.
    QCOMPARE(browser.call("POST", "/api/bulletins/read").status, 204);
    QCOMPARE(browser.get(QStringLiteral("/api/bulletins")).json().value("unread").toInt(), 0);
    QCOMPARE(browser.post("/api/bulletins/cancel", {{"id", "3"}}).status, 200);
    // Cancelling the same bulletin twice: the second is 404.
    QCOMPARE(browser.post("/api/bulletins/cancel", {{"id", "3"}}).status, 404);
}

void TestWebServer::readInOneSessionIsReadInAnother() {
    WebStation web;
    // Two browsers log on separately, so they hold two sessions of the same station.
    Browser phone(web.base());
    Browser laptop(web.base());
    QVERIFY(phone.logOn());
    QVERIFY(laptop.logOn());
    EventSocket laptopEvents(laptop, web.origin());
    QVERIFY(laptopEvents.waitOpen());
    // A numbered message from DL1ABC makes one unread line, seen by both sessions and by the
    // station.
    web.relay.sendTo(0, "DL1ABC>APRS,TCPIP*::G4XYZ    :Are you there?{12\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(laptopEvents.events("line").size(), 1, longWait);
    QCOMPARE(web.station->conversations().unreadTotal(), 1);
    const QJsonObject state = phone.get(QStringLiteral("/api/state")).json();
    QCOMPARE(state.value("unreadTotal").toInt(), 1);
    QCOMPARE(state.value("conversations").toArray().at(0).toObject().value("peer").toString(),
             QStringLiteral("DL1ABC"));

    // Marking the conversation read in one session reaches the other as a conversation event with
    // no unread lines left.
    QCOMPARE(phone.post("/api/read", {{"peer", "DL1ABC"}}).status, 204);
    QTRY_VERIFY_WITH_TIMEOUT(!laptopEvents.events("conversation").isEmpty() &&
                                 laptopEvents.events("conversation").last().value("unread") == 0,
                             longWait);
    QCOMPARE(laptopEvents.events("conversation").last().value("unreadTotal").toInt(), 0);
    // The station's store is the window's too.
    QCOMPARE(web.station->conversations().unreadTotal(), 0);
}

void TestWebServer::logoffEndsTheSessionAndClosesItsSocket() {
    WebStation web;
    Browser browser(web.base());
    Browser other(web.base());
    QVERIFY(browser.logOn());
    QVERIFY(other.logOn());
    EventSocket events(browser, web.origin());
    EventSocket otherEvents(other, web.origin());
    QVERIFY(events.waitOpen());
    QVERIFY(otherEvents.waitOpen());
    // The cookie is kept before log-off so it can be sent again by hand afterwards.
    const QByteArray oldCookie = browser.cookieHeader();
    const Answer off = browser.post("/api/logoff", {});
    QCOMPARE(off.status, 204);
    // Max-Age=0 tells the browser to drop the cookie at once.
    QVERIFY(off.header("Set-Cookie").contains("Max-Age=0"));
    QTRY_COMPARE_WITH_TIMEOUT(events.closed.size(), 1, longWait);
    // The page is told with a loggedOff event before its event socket is closed.
    QCOMPARE(events.events("loggedOff").size(), 1);
    // The old token is dead even when sent again by hand; the other session lives on.
    QCOMPARE(browser.call("GET", "/api/state", {}, {{"Cookie", oldCookie}}).status, 401);
    QCOMPARE(other.get(QStringLiteral("/api/state")).status, 200);
    QCOMPARE(otherEvents.closed.size(), 0);
}

void TestWebServer::stalledEventSocketIsClosedAt1MiB() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    // A client that completes the handshake and then never reads again.
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, web.face->port());
    QVERIFY(raw.waitForConnected(longWait));
    // The WebSocket handshake is made by hand with a fixed key, the page's own origin and the
    // logged-on session's cookie.
    raw.write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(web.face->port()) +
              "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
              "Origin: " +
              web.origin().toLatin1() + "\r\nCookie: " + browser.cookieHeader() + "\r\n\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(raw.bytesAvailable() > 0, longWait);
    QVERIFY(raw.readAll().startsWith("HTTP/1.1 101"));
    raw.setReadBufferSize(1); // from now on the kernel's buffers fill and stay full
    QTRY_COMPARE_WITH_TIMEOUT(web.face->server()->events().clientCount(), 1, longWait);

    // Notices of 64 KB each, far more than the kernel's buffers hold.
    const QString big(64 * 1024, QLatin1Char('n'));
    // Up to 400 notices of 64 KiB each, about 25 MiB, stopping early once the client has been
    // dropped. qWait(1) lets the server run between notices.
    for (int i = 0; i < 400 && web.face->server()->events().clientCount() > 0; ++i) {
        web.station->statusBoard().tell(big);
        QTest::qWait(1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(web.face->server()->events().clientCount(), 0, longWait);
    // A page that reads is still served.
    EventSocket reader(browser, web.origin());
    QVERIFY(reader.waitOpen());
    web.station->statusBoard().tell(QStringLiteral("still here"));
    QTRY_COMPARE_WITH_TIMEOUT(reader.events("notice").size(), 1, longWait);
}

void TestWebServer::settingsNeedTheCurrentPassword() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    const QJsonObject settings = browser.get(QStringLiteral("/api/settings")).json();
    // The settings never carry the password itself, only whether one is set, and the body holds no
    // trace of it.
    QVERIFY(!settings.contains("ACTUAL_PASSWORD"));
    QCOMPARE(settings.value("passwordSet").toBool(), true);
    QCOMPARE(settings.value("HOME_CALLSIGN").toString(), QStringLiteral("G4XYZ"));
    QVERIFY(
        !QString::fromUtf8(browser.get(QStringLiteral("/api/settings")).body).contains("Secret-1"));

    const QJsonObject newCall{{"HOME_CALLSIGN", "g4xyz-9"}};
    // Changing HOME_CALLSIGN without the current password is 403, and the setting stays as it was.
    QCOMPARE(browser.post("/api/settings", {{"settings", newCall}}).status, 403);
    QCOMPARE(web.station->settings().HOME_CALLSIGN, QStringLiteral("G4XYZ"));
    const Answer bad =
        browser.post("/api/settings", {{"settings", QJsonObject{{"WEB_PORT", "0"}}}});
    QCOMPARE(bad.status, 400);
    QCOMPARE(bad.json().value("key").toString(), QStringLiteral("WEB_PORT"));
    // A change that needs no password is saved and applied at once.
    QCOMPARE(browser.post("/api/settings", {{"settings", QJsonObject{{"BULLETIN_GROUPS", "wx"}}}})
                 .status,
             200);
    // The saved value is upper-cased, applied to the running station and written to tarnby.ini.
    QCOMPARE(web.station->settings().BULLETIN_GROUPS, QStringLiteral("WX"));
    QVERIFY(web.folder.read(QStringLiteral("tarnby.ini")).contains("BULLETIN_GROUPS=WX"));
    // With the current password the change is taken, and the callsign is stored upper-cased.
    QCOMPARE(browser.post("/api/settings", {{"settings", newCall}, {"currentPassword", "Secret-1"}})
                 .status,
             200);
    QCOMPARE(web.station->settings().HOME_CALLSIGN, QStringLiteral("G4XYZ-9"));
}

// The page's form is the schema's: every key the Setup dialog offers is in it, with the
// two-link transport and the send path; a key the page does not offer is refused.
void TestWebServer::settingsFormComesFromTheSchema() {
    // REMOTE_ENABLED=yes is written in, so the form shows how a value other than "true" is read.
    WebStation web({QStringLiteral("REMOTE_ENABLED=yes")});
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    const QJsonObject settings = browser.get(QStringLiteral("/api/settings")).json();
    QHash<QString, QJsonObject> fields;
    // The form is a list of panels, each with fields. Fields are gathered by key across all
    // panels.
    for (const QJsonValue panel : settings.value("form").toArray())
        for (const QJsonValue field : panel.toObject().value("fields").toArray())
            fields.insert(field.toObject().value("key").toString(), field.toObject());
    // This station runs without a window (as a headless one): the window's own setting
    // is not offered.
    QVERIFY(!fields.contains(QStringLiteral("MINIMIZE_ON_STARTUP")));
    // Each key that the window's Setup offers, apart from MINIMIZE_ON_STARTUP, must be in the
    // form; key.text names the missing one.
    for (const Settings::Key& key : Settings::keys())
        if ((key.faces & settingschema::Window) && key.name() != "MINIMIZE_ON_STARTUP")
            QVERIFY2(fields.contains(key.name()), key.text);
    QStringList transports;
    for (const QJsonValue choice : fields.value("COMMS_TYPE").value("choices").toArray())
        transports << choice.toObject().value("value").toString();
    QVERIFY(transports.contains("AGW+Internet"));
    // SEND_PATH offers four choices, REMOTE_PORT gives its highest value, and each field says
    // whether changing it needs the current password.
    QCOMPARE(fields.value("SEND_PATH").value("choices").toArray().size(), 4);
    QCOMPARE(fields.value("REMOTE_PORT").value("highest").toInt(), 32767);
    QVERIFY(fields.value("HOME_CALLSIGN").value("needsPassword").toBool());
    QVERIFY(!fields.value("NET_FILTER").value("needsPassword").toBool());
    // A bool as the station reads it: REMOTE_ENABLED is on for anything but "false".
    QVERIFY(fields.value("REMOTE_ENABLED").value("on").toBool());
    QVERIFY(!fields.value("WEB_ENABLED").value("on").toBool());

    // A key that exists in the settings but is not in the form is refused, and the answer names
    // it.
    const Answer notOffered =
        browser.post("/api/settings", {{"settings", QJsonObject{{"SEQUENCE_NUMBER", "5"}}}});
    QCOMPARE(notOffered.status, 400);
    QCOMPARE(notOffered.json().value("key").toString(), QStringLiteral("SEQUENCE_NUMBER"));
    // Several keys are saved in one request. TACTICAL_CALLS is upper-cased with its blanks
    // dropped: "mynet, event1" is stored as "MYNET,EVENT1".
    const Answer twoLinks = browser.post(
        "/api/settings", {{"settings", QJsonObject{{"COMMS_TYPE", "AGW+Internet"},
                                                   {"SEND_PATH", "BOTH"},
                                                   {"TACTICAL_CALLS", "mynet, event1"}}}});
    QCOMPARE(twoLinks.status, 200);
    QCOMPARE(web.station->settings().SEND_PATH, QStringLiteral("BOTH"));
    QVERIFY(web.folder.read(QStringLiteral("tarnby.ini")).contains("TACTICAL_CALLS=MYNET,EVENT1"));
}

void TestWebServer::newPasswordEndsEverySession() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    EventSocket events(browser, web.origin());
    QVERIFY(events.waitOpen());
    const QByteArray oldCookie = browser.cookieHeader();
    // A new password, given with the current one, is taken with 200.
    const Answer saved =
        browser.post("/api/settings", {{"settings", QJsonObject{{"ACTUAL_PASSWORD", "Another-2"}}},
                                       {"currentPassword", "Secret-1"}});
    QCOMPARE(saved.status, 200); // answered before the server starts again
    // The event socket is closed when the server starts again, and the face holds a server
    // afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(events.closed.size(), 1, longWait);
    QVERIFY(web.face->server());
    // Port 0 in the test: the new server has a port of its own.
    Browser again(web.base());
    QCOMPARE(again.call("GET", "/api/state", {}, {{"Cookie", oldCookie}}).status, 401);
    QVERIFY(!again.logOn(QStringLiteral("owner"), QStringLiteral("Secret-1")));
    QTRY_VERIFY_WITH_TIMEOUT(again.logOn(QStringLiteral("owner"), QStringLiteral("Another-2")),
                             longWait);
}

void TestWebServer::answersOverTls() {
    TempFolder keys;
    if (certificateFolder(keys).isEmpty())
        QSKIP("openssl made no certificate for the TLS test");
    // WEB_CERT and WEB_KEY point at the new certificate, so the server answers over TLS.
    WebStation web({"WEB_CERT=" + keys.file("cert.pem"), "WEB_KEY=" + keys.file("key.pem")});
    QVERIFY(web.face->server()->usesTls());
    // base(true) gives an https address, and the browser makes its requests over TLS.
    Browser browser(web.base(true));
    QCOMPARE(browser.get(QStringLiteral("/")).status, 200);
    const Answer logon =
        browser.post("/api/logon", {{"username", "owner"}, {"password", "Secret-1"}});
    QCOMPARE(logon.status, 200);
    // Over HTTPS the cookie is bound to this host and scheme by its name.
    QVERIFY(logon.header("Set-Cookie").startsWith("__Host-tarnby_session="));
    // A cookie named with the __Host- prefix is only kept by a browser when it has Path=/ and
    // Secure.
    QVERIFY(logon.header("Set-Cookie").contains("; Path=/;"));
    QVERIFY(logon.header("Set-Cookie").endsWith("; Secure"));
    QCOMPARE(browser.get(QStringLiteral("/api/state")).status, 200);
    EventSocket events(browser, web.origin(true));
    QVERIFY(events.waitOpen());
    web.station->statusBoard().tell(QStringLiteral("over TLS"));
    QTRY_COMPARE_WITH_TIMEOUT(events.events("notice").size(), 1, longWait);
    // Plain HTTP on the TLS port gets nothing.
    Browser plain(web.base(false));
    // A plain HTTP request on the TLS port gets no 200.
    QVERIFY(plain.get(QStringLiteral("/")).status != 200);
}

// The nets of a station as GET /api/nets answers them, and as the last "nets" event said.
static QJsonObject netsOf(Browser& browser) {
    // Any status other than 200 gives an empty object, so the comparisons that follow fail plainly
    // instead of reading a refusal.
    const Answer answer = browser.get(QStringLiteral("/api/nets"));
    return answer.status == 200 ? answer.json() : QJsonObject();
}

void TestWebServer::tacticalCallFromTheBrowser() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    EventSocket events(browser, web.origin());
    QVERIFY(events.waitOpen());
    // The service's call is recognised in lower case too, and the error says that it is a service.
    const Answer service = browser.post("/api/nets/tactical", {{"call", "wxbot"}, {"join", true}});
    QCOMPARE(service.status, 400);
    QVERIFY2(service.json().value("error").toString().contains("is a service"), service.body);

    QCOMPARE(browser.post("/api/nets/tactical", {{"call", "myclub"}, {"join", true}}).status, 200);
    // The relay hears a new filter line on the same connection.
    QTRY_VERIFY_WITH_TIMEOUT(web.relay.bytesFrom(0).endsWith("#filter g/MYCLUB\r\n"), longWait);
    // One relay client shows that the new filter was sent on the connection already open, without
    // reconnecting.
    QCOMPARE(web.relay.clientCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!events.events("nets").isEmpty(), longWait);
    QCOMPARE(events.events("nets").last().value("tactical").toArray(), QJsonArray{"MYCLUB"});
    QCOMPARE(netsOf(browser).value("tactical").toArray(), QJsonArray{"MYCLUB"});

    // A numbered message to the call shows in its group conversation and is never acked.
    const QByteArray wireBefore = web.relay.bytesFrom(0);
    web.relay.sendTo(0, "K1ABC>APRS,TCPIP*::MYCLUB   :Net in five{7\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(events.events("line").size(), 1, longWait);
    const QJsonObject line = events.events("line").at(0).value("line").toObject();
    QCOMPARE(line.value("peer").toString(), QStringLiteral("MYCLUB"));
    QCOMPARE(line.value("sender").toString(), QStringLiteral("K1ABC"));
    QCOMPARE(line.value("text").toString(), QStringLiteral("Net in five"));
    QCOMPARE(browser.get("/api/state").status, 200); // a round trip after the line
    // The bytes are unchanged after the round trip, so the message to the tactical call was not
    // acked.
    QCOMPARE(web.relay.bytesFrom(0), wireBefore);

    QCOMPARE(browser.post("/api/nets/tactical", {{"call", "MYCLUB"}, {"join", false}}).status, 200);
    // Leaving the last tactical call sends a filter line with nothing after it.
    QTRY_VERIFY_WITH_TIMEOUT(web.relay.bytesFrom(0).endsWith("#filter \r\n"), longWait);
    QCOMPARE(netsOf(browser).value("tactical").toArray(), QJsonArray());

    // A change made in another face (the console's TACTICAL JOIN) reaches the page too.
    QCOMPARE(web.station->nets().joinTactical(QStringLiteral("EVENT1")).english(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(events.events("nets").last().value("tactical").toArray(),
                              QJsonArray{"EVENT1"}, longWait);
}

void TestWebServer::netJoinPostAndLeaveThroughTheGroupServer() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    // The services list carries each call with the same what and how that serviceFor gives.
    const QJsonArray services =
        browser.get(QStringLiteral("/api/services")).json().value("services").toArray();
    QVERIFY(services.contains(QJsonObject{{"call", "ANSRVR"},
                                          {"what", serviceFor("ANSRVR")->what},
                                          {"how", serviceFor("ANSRVR")->how}}));

    // Before any net is joined, the nets state names the group server and suggests a group with a
    // text about it.
    const QJsonObject before = netsOf(browser);
    QCOMPARE(before.value("groupServer").toString(), QStringLiteral("ANSRVR"));
    QCOMPARE(before.value("suggestion").toObject().value("group").toString(),
             QStringLiteral("HOTG"));
    QVERIFY(before.value("suggestion")
                .toObject()
                .value("text")
                .toString()
                .contains("weekly worldwide check-in net"));

    // The group is sent upper-cased in a joining message to the group server with a message
    // number, and the suggestion is gone once a net is joined.
    QCOMPARE(browser.post("/api/nets/net", {{"group", "hotg"}, {"action", "join"}}).status, 200);
    QTRY_VERIFY_WITH_TIMEOUT(
        web.relay.bytesFrom(0).contains("G4XYZ>APRS::ANSRVR   :CQ HOTG joining{"), longWait);
    const QJsonObject joined = netsOf(browser);
    QCOMPARE(joined.value("nets").toArray(), QJsonArray{"HOTG"});
    QVERIFY(joined.value("suggestion").isNull());

    // A post goes to the group server as "CQ HOTG" with the text, and leaving sends "U HOTG";
    // after that no net is listed.
    QCOMPARE(browser.post("/api/nets/net", {{"group", "HOTG"}, {"action", "post"}, {"text", "73"}})
                 .status,
             200);
    QTRY_VERIFY_WITH_TIMEOUT(web.relay.bytesFrom(0).contains("::ANSRVR   :CQ HOTG 73{"), longWait);
    QCOMPARE(browser.post("/api/nets/net", {{"group", "HOTG"}, {"action", "leave"}}).status, 200);
    QTRY_VERIFY_WITH_TIMEOUT(web.relay.bytesFrom(0).contains("::ANSRVR   :U HOTG{"), longWait);
    QCOMPARE(netsOf(browser).value("nets").toArray(), QJsonArray());
}

void TestWebServer::ignoredStationIsAckedButNotShown() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    EventSocket events(browser, web.origin());
    QVERIFY(events.waitOpen());
    // The call is sent in lower case and is listed upper-cased in the nets event.
    QCOMPARE(browser.post("/api/ignore", {{"call", "k1abc"}, {"ignore", true}}).status, 200);
    QTRY_VERIFY_WITH_TIMEOUT(!events.events("nets").isEmpty(), longWait);
    QCOMPARE(events.events("nets").last().value("ignored").toArray(), QJsonArray{"K1ABC"});

    // Two numbered messages in one write, one from the ignored station.
    web.relay.sendTo(0, "K1ABC>APRS,TCPIP*::G4XYZ    :buy my rig{41\r\n"
                        "DL1ABC>APRS,TCPIP*::G4XYZ    :hello{42\r\n");
    // Both are acked; only the one from the station not ignored is shown.
    QTRY_VERIFY_WITH_TIMEOUT(web.relay.bytesFrom(0).contains("::K1ABC    :ack41") &&
                                 web.relay.bytesFrom(0).contains("::DL1ABC   :ack42"),
                             longWait);
    QTRY_COMPARE_WITH_TIMEOUT(events.events("line").size(), 1, longWait);
    QCOMPARE(events.events("line").at(0).value("line").toObject().value("sender").toString(),
             QStringLiteral("DL1ABC"));
    // The ignored message is counted in ignoredCount, but the ignored station's history stays
    // empty.
    QTRY_COMPARE_WITH_TIMEOUT(events.events("nets").last().value("ignoredCount").toInt(), 1,
                              longWait);
    QCOMPARE(browser.get(QStringLiteral("/api/messages?peer=K1ABC"))
                 .json()
                 .value("messages")
                 .toArray()
                 .size(),
             0);

    // The first unignore is taken, and a second is 400 with a message naming the call.
    QCOMPARE(browser.post("/api/ignore", {{"call", "K1ABC"}, {"ignore", false}}).status, 200);
    const Answer again = browser.post("/api/ignore", {{"call", "K1ABC"}, {"ignore", false}});
    QCOMPARE(again.status, 400);
    QCOMPARE(again.json().value("error").toString(), QStringLiteral("K1ABC is not ignored"));
    QCOMPARE(netsOf(browser).value("ignored").toArray(), QJsonArray());
}

void TestWebServer::webSocketsOpenedAndClosedFreeTheirPlaces() {
    // Event sockets end in every way a page ends them: a close, a dropped connection, a
    // page gone without a word. Each gives its place back, however many there were.
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    QElapsedTimer took;
    took.start();
    // 2000 event sockets end in turn in three ways. Rounds with i % 3 == 0 close with the close
    // handshake awaited, rounds with i % 3 == 1 abort, and the rest are destroyed without either.
    for (int i = 0; i < 2000; ++i) {
        auto events = std::make_unique<EventSocket>(browser, web.origin());
        QVERIFY2(events->waitOpen(), qPrintable(QString::number(i)));
        if (i % 3 == 0) {
            events->socket.close();
            QTRY_COMPARE_WITH_TIMEOUT(events->closed.size(), 1, longWait);
        } else if (i % 3 == 1) {
            events->socket.abort();
        }
        events.reset();
    }
    qInfo("2000 event sockets opened and closed in %lld ms", took.elapsed());
    // Open connections must fall to two or fewer and event clients to none, so no ending left a
    // place taken.
    QTRY_VERIFY_WITH_TIMEOUT(web.face->server()->openConnections() <= 2, longWait);
    QTRY_COMPARE_WITH_TIMEOUT(web.face->server()->events().clientCount(), 0, longWait);
    // A fresh browser can still log on and open an event socket afterwards.
    Browser owner(web.base());
    QVERIFY(owner.logOn());
    EventSocket events(owner, web.origin());
    QVERIFY(events.waitOpen());
}

void TestWebServer::earlyClosedTlsHandshakesDoNotStopTheListener() {
    TempFolder keys;
    if (certificateFolder(keys).isEmpty())
        QSKIP("openssl made no certificate for the TLS test");
    WebStation web({"WEB_CERT=" + keys.file("cert.pem"), "WEB_KEY=" + keys.file("key.pem")});
    // Connections that leave before their handshake free their place at once...
    for (int i = 0; i < 60; ++i) {
        RawClient early(web.face->port(), QHostAddress(QStringLiteral("127.0.0.2")));
        QVERIFY(early.connected());
        if (i % 2)
            early.socket.abort();
        else
            early.socket.disconnectFromHost();
    }
    // Every early-closed connection has given back its place.
    QTRY_COMPARE_WITH_TIMEOUT(web.face->server()->openConnections(), 0, longWait);
    // ...and those that stay without a word hold nobody else back.
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 40; ++i) {
        silent.push_back(std::make_unique<RawClient>(web.face->port(),
                                                     QHostAddress(QStringLiteral("127.0.0.3"))));
        QVERIFY(silent.back()->connected());
    }
    QElapsedTimer took;
    took.start();
    Browser owner(web.base(true));
    QVERIFY(owner.logOn());
    qInfo("HTTPS log-on beside 60 early closes and 40 silent connections: %lld ms", took.elapsed());
    // The silent ones are cut at the handshake deadline.
    for (auto& client : silent)
        QVERIFY(client->closed(WebConnection::handshakeMs + longWait));
}

void TestWebServer::oneSourceCannotFillTheServer() {
    WebStation web;
    const QHostAddress attacker(QStringLiteral("127.0.0.2"));
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 1000; ++i)
        idle.push_back(std::make_unique<RawClient>(web.face->port(), attacker));
    // Waits until no socket is still connecting, whether it got in or was turned away.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return std::all_of(idle.begin(), idle.end(), [](const auto& client) {
                return client->socket.state() != QAbstractSocket::ConnectingState;
            });
        },
        longWait));
    // The server keeps no more connections than one source may hold.
    QTRY_VERIFY_WITH_TIMEOUT(
        web.face->server()->openConnections() <= WebServer::limits.maxPerSource, longWait);
    // The owner gets in from another address, and from the attacker's own: an idle
    // connection of a source at its limit gives way.
    for (const QHostAddress& from : {QHostAddress(QHostAddress::LocalHost), attacker}) {
        QElapsedTimer took;
        took.start();
        RawClient owner(web.face->port(), from);
        QVERIFY(owner.connected());
        // The stated length 42 is the body's byte count.
        owner.send("POST /api/logon HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 42\r\n\r\n"
                   "{\"username\":\"owner\",\"password\":\"Secret-1\"}");
        QVERIFY(owner.answers(1));
        QVERIFY2(owner.received.startsWith("HTTP/1.1 200 "), owner.received.constData());
        qInfo("log-on from %s beside 1000 idle connections of 127.0.0.2: %lld ms",
              qPrintable(from.toString()), took.elapsed());
    }
    // After both log-ons the server holds at most one connection beyond one source's limit.
    QVERIFY(web.face->server()->openConnections() <= WebServer::limits.maxPerSource + 1);
}

void TestWebServer::aRequestHasADeadlineForAllItsBytes() {
    // A head that trickles in a byte a second is cut at the request's deadline, though
    // bytes keep coming; a quick request on the same server is answered meanwhile.
    WebStation web;
    RawClient slow(web.face->port());
    QVERIFY(slow.connected());
    QTimer trickle;
    // One byte every second, so the connection never falls silent.
    connect(&trickle, &QTimer::timeout, &slow.socket, [&slow] { slow.send("G"); });
    trickle.start(1000);
    QElapsedTimer took;
    took.start();
    // Another browser is served while the slow head is still coming in.
    Browser other(web.base());
    QCOMPARE(other.get(QStringLiteral("/")).status, 200);
    QVERIFY(slow.closed(WebConnection::requestMs + longWait));
    // The cut comes at the request's deadline, not at an idle timeout: no sooner than requestMs,
    // less one second of slack.
    QVERIFY(took.elapsed() >= WebConnection::requestMs - 1000);
    // Nothing was received, so the slow head was cut without an answer.
    QVERIFY(slow.received.isEmpty());
}

void TestWebServer::framingThatCouldBeReadTwoWaysIsRefused_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    const QByteArray logon = "POST /api/logon HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const QByteArray body = "{\"username\":\"owner\",\"password\":\"Secret-1\"}";
    // The first Content-Length, 42, matches the body, and the second does not.
    QTest::newRow("two different lengths")
        << logon + "Content-Length: 42\r\nContent-Length: 2\r\n\r\n" + body << QByteArray("400");
    QTest::newRow("length and chunked")
        << logon + "Content-Length: 42\r\nTransfer-Encoding: chunked\r\n\r\n" + body
        << QByteArray("400");
    QTest::newRow("two hosts")
        << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nHost: evil.example\r\n\r\n")
        << QByteArray("400");
    // The chunked body is framed correctly, one chunk holding the whole body and then a zero
    // chunk, and it is still refused with 411.
    QTest::newRow("chunked body") << logon + "Transfer-Encoding: chunked\r\n\r\n2a\r\n" + body +
                                         "\r\n0\r\n\r\n"
                                  << QByteArray("411");
}

void TestWebServer::framingThatCouldBeReadTwoWaysIsRefused() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    WebStation web;
    RawClient raw(web.face->port());
    QVERIFY(raw.connected());
    raw.send(request);
    // Refused and closed: nothing after the head can be trusted to frame a request.
    QVERIFY(raw.closed());
    QVERIFY2(raw.received.startsWith("HTTP/1.1 " + status + ' '), raw.received.constData());
    // Exactly one answer came back: the body after the refused head was never read as another
    // request.
    QCOMPARE(raw.received.count("HTTP/1.1 "), 1);
    // No session exists, though the body carried the right password.
    QCOMPARE(web.face->server()->sessions().count(), 0);
}

void TestWebServer::headAllowAndFolders() {
    WebStation web;
    Browser browser(web.base());
    // As sent, not gzipped: the length is the page's own.
    const Answer page =
        browser.call("GET", QStringLiteral("/"), {}, {{"Accept-Encoding", "identity"}});
    const Answer head =
        browser.call("HEAD", QStringLiteral("/"), {}, {{"Accept-Encoding", "identity"}});
    QCOMPARE(head.status, 200);
    QVERIFY(head.body.isEmpty());
    QCOMPARE(head.header("Content-Length"), QByteArray::number(page.body.size()));
    QCOMPARE(head.header("Content-Type"), page.header("Content-Type"));
    // HEAD on the API needs a session, as GET does.
    QCOMPARE(browser.call("HEAD", QStringLiteral("/api/state")).status, 401);
    QVERIFY(browser.logOn());
    const Answer state = browser.call("HEAD", QStringLiteral("/api/state"));
    QCOMPARE(state.status, 200);
    QVERIFY(state.body.isEmpty());
    // PUT on a page file is 405 with Allow "GET, HEAD", while under /api the Allow header adds
    // POST.
    const Answer put = browser.call("PUT", QStringLiteral("/"), "x");
    QCOMPARE(put.status, 405);
    QCOMPARE(put.header("Allow"), "GET, HEAD");
    const Answer apiPut = browser.call("PUT", QStringLiteral("/api/state"), "x");
    QCOMPARE(apiPut.status, 405);
    QCOMPARE(apiPut.header("Allow"), "GET, HEAD, POST");
    // A folder path, one with a trailing slash, and a double slash before a file name are all 404.
    for (const char* folder : {"/js", "/js/", "/js//app.js"})
        QCOMPARE(browser.get(QString::fromLatin1(folder)).status, 404);
    QCOMPARE(browser.get(QStringLiteral("/js/app.js")).status, 200);
}

void TestWebServer::pipelinedRequestsAreAnsweredInOrder() {
    WebStation web;
    RawClient raw(web.face->port());
    QVERIFY(raw.connected());
    // A failed log-on held back by the throttle, then two more: the answers keep the
    // order of the requests.
    const QByteArray wrong = "{\"username\":\"owner\",\"password\":\"guess!!!\"}";
    // Three requests go out in one write. The first body's length is taken from the bytes
    // themselves.
    raw.send("POST /api/logon HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
             QByteArray::number(wrong.size()) + "\r\n\r\n" + wrong +
             "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
             "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QVERIFY(raw.closed());
    QStringList statuses;
    static const QRegularExpression statusLine(QStringLiteral("HTTP/1\\.1 (\\d{3}) "));
    for (const QRegularExpressionMatch& match :
         statusLine.globalMatch(QString::fromLatin1(raw.received)))
        statuses.append(match.captured(1));
    // The answers come back in the order of the requests: 401 for the wrong password, though the
    // throttle held it, 401 for state without a session, and 404 for the unknown path, after which
    // Connection: close ends the connection.
    QVERIFY2(statuses == (QStringList{"401", "401", "404"}), raw.received.constData());
}

void TestWebServer::onlyThisComputersNamesAreAnswered() {
    // With a password of the owner's own the page answers other computers, but only under
    // a name of this computer: another site's name pointed here (DNS rebinding) gets 421.
    WebStation web({QStringLiteral("WEB_ALLOWED_HOSTS=proxy.example, shack.home.arpa")});
    const QByteArray port = QByteArray::number(web.face->port());
    // Each call uses a new connection. mid(9, 3) takes the status code that follows "HTTP/1.1 ",
    // and an empty result means no connection was made.
    const auto statusFor = [&](const QByteArray& host) {
        RawClient raw(web.face->port());
        if (!raw.connected())
            return QByteArray();
        raw.send("GET /api/state HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
        (void)raw.closed();
        return raw.received.mid(9, 3);
    };
    QCOMPARE(statusFor("evil.example:" + port), QByteArray("421"));
    QCOMPARE(statusFor("127.0.0.1.evil.example"), QByteArray("421"));
    // 401 means the name was accepted and only the session is missing.
    QCOMPARE(statusFor("127.0.0.1:" + port), QByteArray("401"));
    QCOMPARE(statusFor("localhost:" + port), QByteArray("401"));
    QCOMPARE(statusFor("[::1]:" + port), QByteArray("401"));
    // This computer's own host name is answered too.
    QCOMPARE(statusFor(QHostInfo::localHostName().toLatin1() + ':' + port), QByteArray("401"));
    // A listed name is taken in any letter case and without a port.
    QCOMPARE(statusFor("Proxy.Example"), QByteArray("401"));
    QCOMPARE(statusFor("shack.home.arpa:" + port), QByteArray("401"));
    // The list is read as it stands now.
    Settings changed = web.station->settings();
    changed.WEB_ALLOWED_HOSTS.clear();
    web.station->saveSettings(changed);
    QCOMPARE(statusFor("proxy.example"), QByteArray("421"));
}

void TestWebServer::tlsTakesOnlyForwardSecretAeadSuites() {
    TempFolder keys;
    if (certificateFolder(keys).isEmpty())
        QSKIP("openssl made no certificate for the TLS test");
    WebStation web({"WEB_CERT=" + keys.file("cert.pem"), "WEB_KEY=" + keys.file("key.pem")});
    // The self-signed certificate is accepted without checking, and the client offers one cipher
    // only. The result is the cipher agreed on, or empty when no handshake was made.
    const auto handshake = [&web](QSsl::SslProtocol protocol, const QString& cipher) {
        QSslSocket client;
        QSslConfiguration configuration = client.sslConfiguration();
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        configuration.setProtocol(protocol);
        if (!cipher.isEmpty())
            configuration.setCiphers({QSslCipher(cipher)});
        client.setSslConfiguration(configuration);
        client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), web.face->port());
        (void)QTest::qWaitFor(
            [&] {
                return client.isEncrypted() || client.state() == QAbstractSocket::UnconnectedState;
            },
            longWait);
        return client.isEncrypted() ? client.sessionCipher().name() : QString();
    };
    // ECDHE with AES-GCM or ChaCha20-Poly1305 under TLS 1.2 is agreed as asked.
    QCOMPARE(handshake(QSsl::TlsV1_2, QStringLiteral("ECDHE-RSA-AES128-GCM-SHA256")),
             QStringLiteral("ECDHE-RSA-AES128-GCM-SHA256"));
    QCOMPARE(handshake(QSsl::TlsV1_2, QStringLiteral("ECDHE-RSA-CHACHA20-POLY1305")),
             QStringLiteral("ECDHE-RSA-CHACHA20-POLY1305"));
    // Without forward secrecy, or without an AEAD cipher: no handshake.
    QCOMPARE(handshake(QSsl::TlsV1_2, QStringLiteral("AES128-GCM-SHA256")), QString());
    QCOMPARE(handshake(QSsl::TlsV1_2, QStringLiteral("ECDHE-RSA-AES128-SHA")), QString());
    QCOMPARE(handshake(QSsl::TlsV1_2, QStringLiteral("ECDHE-RSA-AES256-SHA384")), QString());
    // A TLS 1.3 handshake succeeds, and its suite name begins with TLS_.
    QVERIFY(handshake(QSsl::TlsV1_3, QString()).startsWith(QLatin1String("TLS_")));
    // No handshake, failed or finished, leaves a connection open.
    QTRY_COMPARE_WITH_TIMEOUT(web.face->server()->openConnections(), 0, longWait);
}

void TestWebServer::sessionsOutliveARestartOfTheStation() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    const QByteArray cookie = browser.cookieHeader();
    Browser other(web.base());
    QVERIFY(other.logOn());
    // The cookie of a session that was logged off is kept, to show below that it stays dead.
    const QByteArray loggedOff = other.cookieHeader();
    QCOMPARE(other.post("/api/logoff", {}).status, 204);
    // The station stops and starts again on the same data folder.
    web.face.reset();
    web.station.reset();
    web.station = std::make_unique<Station>(web.folder.folder());
    web.station->Form_Load();
    web.face = std::make_unique<WebFace>(*web.station);
    // Port 0 gives the new server any free port, and base() then follows the new port.
    web.face->overridePort(0);
    web.face->start();
    QVERIFY(web.face->port() != 0);
    Browser again(web.base());
    // The session survives the restart, and the one logged off stays refused.
    QCOMPARE(again.call("GET", "/api/state", {}, {{"Cookie", cookie}}).status, 200);
    QCOMPARE(again.call("GET", "/api/state", {}, {{"Cookie", loggedOff}}).status, 401);
    // A new password ends them for good, restart or not.
    Settings changed = web.station->settings();
    changed.ACTUAL_PASSWORD = QStringLiteral("Another-2");
    web.station->saveSettings(changed);
    QTRY_VERIFY_WITH_TIMEOUT(web.face->server() && web.face->server()->sessions().count() == 0,
                             longWait);
    Browser last(web.base());
    QCOMPARE(last.call("GET", "/api/state", {}, {{"Cookie", cookie}}).status, 401);
}

QTEST_GUILESS_MAIN(TestWebServer)
#include "tst_web_server.moc"

// The page's "Show earlier messages" once the station's memory is used up: the lines before
// the oldest one shown, read back from message.arc a page at a time, oldest first.
void TestWebServer::earlierPagesComeFromTheArchive() {
    WebStation web;
    // Older lines than any the station holds: the archive of an earlier run.
    QByteArray old;
    // Nine archive lines, all to G4XYZ: those with i of 2, 5 and 8 come from EI7MNO and the rest
    // from DL1ABC.
    for (int i = 0; i < 9; ++i)
        old += QStringLiteral("#2026-12-10 19:0%1:00#,\"%2\",\"%3\",\"old %1\"\r\n")
                   .arg(i)
                   .arg(i % 3 == 2 ? "EI7MNO" : "DL1ABC", "G4XYZ")
                   .toUtf8();
    // The archive is written before log-on and before the two new lines arrive, so the new lines
    // follow it in message.arc.
    web.folder.write(QStringLiteral("message.arc"), old);
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    web.relay.sendTo(0, "DL1ABC>APRS,TCPIP*::G4XYZ    :new one{21\r\n"
                        "DL1ABC>APRS,TCPIP*::G4XYZ    :new two{22\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(web.station->conversations().size(), 2, longWait);

    const QJsonArray shown =
        browser.get(QStringLiteral("/api/messages?peer=DL1ABC")).json().value("messages").toArray();
    QCOMPARE(shown.size(), 2);
    // at is a byte offset in message.arc: the first new line begins right after the old content,
    // at old.size().
    QCOMPARE(shown.at(0).toObject().value("at").toInteger(), qint64(old.size()));
    const auto texts = [](const QJsonArray& lines) {
        QStringList result;
        for (const QJsonValue& line : lines) // read back: no row in memory
            result << line.toObject().value("text").toString() +
                          (line.toObject().value("row").isNull() ? "" : " (with a row)");
        return result;
    };
    qint64 before = shown.at(0).toObject().value("at").toInteger();
    // DL1ABC's archive lines are old 0, 1, 3, 4, 6 and 7. Limit 4 takes the last four before the
    // offset, oldest first, which gives 3, 4, 6 and 7, and next points further back.
    QJsonObject page =
        browser
            .get(QStringLiteral("/api/messages/earlier?peer=DL1ABC&before=%1&limit=4").arg(before))
            .json();
    QCOMPARE(texts(page.value("messages").toArray()),
             (QStringList{"old 3", "old 4", "old 6", "old 7"}));
    before = page.value("next").toInteger();
    QVERIFY(before > 0);
    page =
        browser
            .get(QStringLiteral("/api/messages/earlier?peer=DL1ABC&before=%1&limit=4").arg(before))
            .json();
    // The two lines left, old 0 and 1, and a next of 0, meaning there is nothing earlier.
    QCOMPARE(texts(page.value("messages").toArray()), (QStringList{"old 0", "old 1"}));
    QCOMPARE(page.value("next").toInteger(), 0);
    // Without a peer: every conversation; without `before`: from the archive's end.
    page = browser.get(QStringLiteral("/api/messages/earlier?limit=3")).json();
    QCOMPARE(texts(page.value("messages").toArray()), (QStringList{"old 8", "new one", "new two"}));
    // A negative before is refused.
    QCOMPARE(browser.get(QStringLiteral("/api/messages/earlier?before=-1")).status, 400);
}
