// The browser face through real loopback sockets: what a page without a session, from
// another site or with a hostile body gets; log-on, the shared throttle and log-off; a
// message sent from the page to the wire and its ack back as a delivery event; pages in
// step; a stalled event socket cut at 1 MiB; the same over TLS; tactical calls, nets and
// ignored stations changed from the page and heard on the wire.
#include "web_fixture.h"

#include "messaging/service_directory.h"
#include "web/web_events.h"
#include "web/web_server.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

class TestWebServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
    void newPasswordEndsEverySession();
    void answersOverTls();
    void tacticalCallFromTheBrowser();
    void netJoinPostAndLeaveThroughTheGroupServer();
    void ignoredStationIsAckedButNotShown();
};

void TestWebServer::withoutSessionEverythingIs401_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    for (const char* path : {"/api/state", "/api/messages", "/api/bulletins", "/api/settings"})
        QTest::newRow(path) << QByteArray("GET") << QString::fromLatin1(path);
    for (const char* path :
         {"/api/send", "/api/cancel", "/api/resend", "/api/read", "/api/bulletins",
          "/api/bulletins/cancel", "/api/bulletins/read", "/api/settings", "/api/logoff"})
        QTest::newRow(path) << QByteArray("POST") << QString::fromLatin1(path);
}

void TestWebServer::withoutSessionEverythingIs401() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    WebStation web;
    Browser browser(web.base());
    // A made-up token is no session either.
    const Answer answer =
        browser.call(method, path, method == "POST" ? QByteArray("{}") : QByteArray(),
                     {{"Cookie", "tarnby_session=0123456789abcdef0123456789abcdef"}});
    QCOMPARE(answer.status, 401);
    QCOMPARE(answer.json(), QJsonObject({{"error", "Not logged on"}}));
    QCOMPARE(answer.header("Cache-Control"), "no-store");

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
    for (const char* path : {"/nothing.js", "/../tarnby.ini", "/%2e%2e/tarnby.ini", "/api"})
        QCOMPARE(browser.get(QString::fromLatin1(path)).status, 404);
}

void TestWebServer::builtInPasswordAnswersThisComputerOnly() {
    WebStation web({QStringLiteral("ACTUAL_PASSWORD=RESETTHISKEYFIRST")});
    QCOMPARE(web.face->server()->servers().at(0)->serverAddress(),
             QHostAddress(QHostAddress::LocalHost));
    // A site whose name was made to point at this computer (DNS rebinding) gets nothing,
    // not even the log-on with the password everybody knows.
    const auto ask = [&web](const QByteArray& host) {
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
    QCOMPARE(browser.post("/api/send", send, {{"Origin", "http://evil.example"}}).status, 403);
    QCOMPARE(browser.post("/api/send", send, {{"Origin", "http://127.0.0.1:1"}}).status, 403);
    // A log-on from another site's page is refused as well.
    Browser other(web.base());
    QCOMPARE(other
                 .post("/api/logon", {{"username", "owner"}, {"password", "Secret-1"}},
                       {{"Origin", "null"}})
                 .status,
             403);
    QCOMPARE(web.station->messages().pendingCount(), 0);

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
    QTest::newRow("oversized") << "/api/send"
                               << (R"({"to":"DL1ABC","text":")" + QByteArray(17000, 'x') + "\"}");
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
    // A body far beyond the limit is not held in memory: the connection is cut while it
    // arrives, and the server answers others as before.
    WebStation web;
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, web.face->port());
    QVERIFY(raw.waitForConnected(longWait));
    QSignalSpy gone(&raw, &QTcpSocket::disconnected);
    raw.write("POST /api/logon HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\n");
    const QByteArray chunk(64 * 1024, 'x');
    for (int i = 0; i < 64 && raw.state() == QAbstractSocket::ConnectedState; ++i) {
        raw.write(chunk);
        raw.flush();
        QTest::qWait(5);
    }
    QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, longWait);
    Browser browser(web.base());
    QCOMPARE(browser.get(QStringLiteral("/api/state")).status, 401);
}

void TestWebServer::logonWrongRightAndThrottled() {
    WebStation web;
    Browser browser(web.base());
    // Case as the console takes it: the user name in any case.
    QVERIFY(browser.logOn(QStringLiteral("Owner"), QStringLiteral("Secret-1")));
    const Answer again =
        browser.post("/api/logon", {{"username", "owner"}, {"password", "Secret-1"}});
    const QByteArray cookie = again.header("Set-Cookie");
    QVERIFY(QRegularExpression("^tarnby_session=[0-9a-f]{32}; Path=/; HttpOnly; SameSite=Strict$")
                .match(QString::fromLatin1(cookie))
                .hasMatch());

    // The password exactly: letter case counts.
    QCOMPARE(browser.post("/api/logon", {{"username", "owner"}, {"password", "secret-1"}}).status,
             401);
    web.station->logonThrottle().succeeded(QStringLiteral("127.0.0.1"));

    Browser guesser(web.base());
    const Answer wrong = guesser.post("/api/logon", {{"username", "owner"}, {"password", "guess"}});
    QCOMPARE(wrong.status, 401);
    QCOMPARE(wrong.json(), QJsonObject({{"error", "Logon Failed"}}));
    QVERIFY(wrong.header("Set-Cookie").isEmpty());
    // The address now waits: even the right password is not checked before its time.
    const Answer held =
        guesser.post("/api/logon", {{"username", "owner"}, {"password", "Secret-1"}});
    QCOMPARE(held.status, 429);
    QVERIFY(held.json().value("retryAfterMs").toDouble() > 0);
    // One budget with the console: the failure is the station's.
    QCOMPARE(web.station->logonThrottle().failureCount(QStringLiteral("127.0.0.1")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(guesser.logOn(), longWait);
}

// A guesser sends log-ons from a fresh loopback address each time and hangs up without
// waiting for the answer, as fast as it can. The owner, from a clean address with the right
// password, gets in every time while it runs, and the guesser gets no more checks than the
// overall budget.
void TestWebServer::hangUpGuesserLeavesTheOwnerIn() {
    WebStation web;
    int failures = 0;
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
    QObject::connect(&guesser, &QTimer::timeout, [&] {
        for (int i = 0; i < 10; ++i) {
            auto* socket = new QTcpSocket(&guesser);
            // 127.1.0.1 on: never an address that failed before.
            socket->bind(QHostAddress(0x7f010001u + next++));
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
    QVERIFY(sent > 2 * failures);
}

void TestWebServer::sentMessageReachesTheWireAndItsAckComesBack() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    EventSocket events(browser, web.origin());
    QVERIFY(events.waitOpen());
    QSignalSpy wire(&web.relay, &AprsIsStandIn::lineReceived);
    const Answer sent = browser.post("/api/send", {{"to", "dl1abc"}, {"text", "Grüße aus Tarnby"}});
    QCOMPARE(sent.status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(wire.size(), 1, longWait);
    const QByteArray line = wire.at(0).at(1).toByteArray();
    const QRegularExpressionMatch number =
        QRegularExpression("^G4XYZ>[^:]+::DL1ABC   :Grüße aus Tarnby\\{(\\w+)$")
            .match(QString::fromUtf8(line));
    QVERIFY2(number.hasMatch(), line.constData());
    QTRY_COMPARE_WITH_TIMEOUT(events.events("line").size(), 1, longWait);
    const QJsonObject shown = events.events("line").at(0).value("line").toObject();
    QCOMPARE(shown.value("text").toString(), QStringLiteral("Grüße aus Tarnby"));
    QCOMPARE(shown.value("peer").toString(), QStringLiteral("DL1ABC"));
    QCOMPARE(shown.value("own").toBool(), true);
    QCOMPARE(shown.value("delivery").toObject().value("state").toString(),
             QStringLiteral("waiting"));

    web.relay.sendTo(0,
                     "DL1ABC>APRS,TCPIP*::G4XYZ    :ack" + number.captured(1).toLatin1() + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(
        !events.events("delivery").isEmpty() &&
            events.events("delivery").last().value("delivery").toObject().value("state") ==
                QStringLiteral("delivered"),
        longWait);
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
    QCOMPARE(browser.post("/api/cancel", {{"id", 999999}}).status, 404);

    QTRY_COMPARE_WITH_TIMEOUT(wire.size(), 1, longWait);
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
    QCOMPARE(browser.post("/api/bulletins", {{"id", "3"}, {"text", "Net tonight at 8"}}).status,
             200);
    QTRY_COMPARE_WITH_TIMEOUT(wire.size(), 1, longWait);
    QVERIFY(wire.at(0).at(1).toByteArray().endsWith("::BLN3     :Net tonight at 8"));
    QCOMPARE(browser.post("/api/bulletins", {{"id", "three"}, {"text", "x"}}).status, 400);

    web.relay.sendTo(0, "DL1ABC>APRS,TCPIP*::BLN1WX   :Storm warning\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(!events.events("bulletins").isEmpty() &&
                                 events.events("bulletins").last().value("unread") == 1,
                             longWait);
    const QJsonObject board = browser.get(QStringLiteral("/api/bulletins")).json();
    QCOMPARE(board.value("unread").toInt(), 1);
    QCOMPARE(board.value("bulletins").toArray().size(), 2);
    QCOMPARE(browser.call("POST", "/api/bulletins/read").status, 204);
    QCOMPARE(browser.get(QStringLiteral("/api/bulletins")).json().value("unread").toInt(), 0);
    QCOMPARE(browser.post("/api/bulletins/cancel", {{"id", "3"}}).status, 200);
    QCOMPARE(browser.post("/api/bulletins/cancel", {{"id", "3"}}).status, 404);
}

void TestWebServer::readInOneSessionIsReadInAnother() {
    WebStation web;
    Browser phone(web.base());
    Browser laptop(web.base());
    QVERIFY(phone.logOn());
    QVERIFY(laptop.logOn());
    EventSocket laptopEvents(laptop, web.origin());
    QVERIFY(laptopEvents.waitOpen());
    web.relay.sendTo(0, "DL1ABC>APRS,TCPIP*::G4XYZ    :Are you there?{12\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(laptopEvents.events("line").size(), 1, longWait);
    QCOMPARE(web.station->conversations().unreadTotal(), 1);
    const QJsonObject state = phone.get(QStringLiteral("/api/state")).json();
    QCOMPARE(state.value("unreadTotal").toInt(), 1);
    QCOMPARE(state.value("conversations").toArray().at(0).toObject().value("peer").toString(),
             QStringLiteral("DL1ABC"));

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
    const QByteArray oldCookie = browser.cookieHeader();
    const Answer off = browser.post("/api/logoff", {});
    QCOMPARE(off.status, 204);
    QVERIFY(off.header("Set-Cookie").contains("Max-Age=0"));
    QTRY_COMPARE_WITH_TIMEOUT(events.closed.size(), 1, longWait);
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
    QVERIFY(!settings.contains("ACTUAL_PASSWORD"));
    QCOMPARE(settings.value("passwordSet").toBool(), true);
    QCOMPARE(settings.value("HOME_CALLSIGN").toString(), QStringLiteral("G4XYZ"));
    QVERIFY(
        !QString::fromUtf8(browser.get(QStringLiteral("/api/settings")).body).contains("Secret-1"));

    const QJsonObject newCall{{"HOME_CALLSIGN", "g4xyz-9"}};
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
    QCOMPARE(web.station->settings().BULLETIN_GROUPS, QStringLiteral("WX"));
    QVERIFY(web.folder.read(QStringLiteral("tarnby.ini")).contains("BULLETIN_GROUPS=WX"));
    QCOMPARE(browser.post("/api/settings", {{"settings", newCall}, {"currentPassword", "Secret-1"}})
                 .status,
             200);
    QCOMPARE(web.station->settings().HOME_CALLSIGN, QStringLiteral("G4XYZ-9"));
}

void TestWebServer::newPasswordEndsEverySession() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    EventSocket events(browser, web.origin());
    QVERIFY(events.waitOpen());
    const QByteArray oldCookie = browser.cookieHeader();
    const Answer saved =
        browser.post("/api/settings", {{"settings", QJsonObject{{"ACTUAL_PASSWORD", "Another-2"}}},
                                       {"currentPassword", "Secret-1"}});
    QCOMPARE(saved.status, 200); // answered before the server starts again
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
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                              "-days", "2", "-subj", "/CN=127.0.0.1", "-keyout",
                                              keys.file("key.pem"), "-out", keys.file("cert.pem")});
    if (!openssl.waitForStarted(longWait))
        QSKIP("openssl is not installed: no certificate for the TLS test");
    QVERIFY(openssl.waitForFinished(60000));
    QCOMPARE(openssl.exitCode(), 0);
    WebStation web({"WEB_CERT=" + keys.file("cert.pem"), "WEB_KEY=" + keys.file("key.pem")});
    QVERIFY(web.face->server()->usesTls());
    Browser browser(web.base(true));
    QCOMPARE(browser.get(QStringLiteral("/")).status, 200);
    const Answer logon =
        browser.post("/api/logon", {{"username", "owner"}, {"password", "Secret-1"}});
    QCOMPARE(logon.status, 200);
    QVERIFY(logon.header("Set-Cookie").endsWith("; Secure"));
    EventSocket events(browser, web.origin(true));
    QVERIFY(events.waitOpen());
    web.station->statusBoard().tell(QStringLiteral("over TLS"));
    QTRY_COMPARE_WITH_TIMEOUT(events.events("notice").size(), 1, longWait);
    // Plain HTTP on the TLS port gets nothing.
    Browser plain(web.base(false));
    QVERIFY(plain.get(QStringLiteral("/")).status != 200);
}

// The nets of a station as GET /api/nets answers them, and as the last "nets" event said.
static QJsonObject netsOf(Browser& browser) {
    const Answer answer = browser.get(QStringLiteral("/api/nets"));
    return answer.status == 200 ? answer.json() : QJsonObject();
}

void TestWebServer::tacticalCallFromTheBrowser() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    EventSocket events(browser, web.origin());
    QVERIFY(events.waitOpen());
    const Answer service = browser.post("/api/nets/tactical", {{"call", "wxbot"}, {"join", true}});
    QCOMPARE(service.status, 400);
    QVERIFY2(service.json().value("error").toString().contains("is a service"), service.body);

    QCOMPARE(browser.post("/api/nets/tactical", {{"call", "myclub"}, {"join", true}}).status, 200);
    // The relay hears a new filter line on the same connection.
    QTRY_VERIFY_WITH_TIMEOUT(web.relay.bytesFrom(0).endsWith("#filter g/MYCLUB\r\n"), longWait);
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
    QCOMPARE(web.relay.bytesFrom(0), wireBefore);

    QCOMPARE(browser.post("/api/nets/tactical", {{"call", "MYCLUB"}, {"join", false}}).status, 200);
    QTRY_VERIFY_WITH_TIMEOUT(web.relay.bytesFrom(0).endsWith("#filter \r\n"), longWait);
    QCOMPARE(netsOf(browser).value("tactical").toArray(), QJsonArray());

    // A change made in another face (the console's TACTICAL JOIN) reaches the page too.
    QCOMPARE(web.station->nets().joinTactical(QStringLiteral("EVENT1")), QString());
    QTRY_COMPARE_WITH_TIMEOUT(events.events("nets").last().value("tactical").toArray(),
                              QJsonArray{"EVENT1"}, longWait);
}

void TestWebServer::netJoinPostAndLeaveThroughTheGroupServer() {
    WebStation web;
    Browser browser(web.base());
    QVERIFY(browser.logOn());
    const QJsonArray services =
        browser.get(QStringLiteral("/api/services")).json().value("services").toArray();
    QVERIFY(services.contains(QJsonObject{{"call", "ANSRVR"},
                                          {"what", serviceFor("ANSRVR")->what},
                                          {"how", serviceFor("ANSRVR")->how}}));

    const QJsonObject before = netsOf(browser);
    QCOMPARE(before.value("groupServer").toString(), QStringLiteral("ANSRVR"));
    QCOMPARE(before.value("suggestion").toObject().value("group").toString(),
             QStringLiteral("HOTG"));
    QVERIFY(before.value("suggestion")
                .toObject()
                .value("text")
                .toString()
                .contains("weekly worldwide check-in net"));

    QCOMPARE(browser.post("/api/nets/net", {{"group", "hotg"}, {"action", "join"}}).status, 200);
    QTRY_VERIFY_WITH_TIMEOUT(
        web.relay.bytesFrom(0).contains("G4XYZ>APRS::ANSRVR   :CQ HOTG joining{"), longWait);
    const QJsonObject joined = netsOf(browser);
    QCOMPARE(joined.value("nets").toArray(), QJsonArray{"HOTG"});
    QVERIFY(joined.value("suggestion").isNull());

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
    QCOMPARE(browser.post("/api/ignore", {{"call", "k1abc"}, {"ignore", true}}).status, 200);
    QTRY_VERIFY_WITH_TIMEOUT(!events.events("nets").isEmpty(), longWait);
    QCOMPARE(events.events("nets").last().value("ignored").toArray(), QJsonArray{"K1ABC"});

    web.relay.sendTo(0, "K1ABC>APRS,TCPIP*::G4XYZ    :buy my rig{41\r\n"
                        "DL1ABC>APRS,TCPIP*::G4XYZ    :hello{42\r\n");
    // Both are acked; only the one from the station not ignored is shown.
    QTRY_VERIFY_WITH_TIMEOUT(web.relay.bytesFrom(0).contains("::K1ABC    :ack41") &&
                                 web.relay.bytesFrom(0).contains("::DL1ABC   :ack42"),
                             longWait);
    QTRY_COMPARE_WITH_TIMEOUT(events.events("line").size(), 1, longWait);
    QCOMPARE(events.events("line").at(0).value("line").toObject().value("sender").toString(),
             QStringLiteral("DL1ABC"));
    QTRY_COMPARE_WITH_TIMEOUT(events.events("nets").last().value("ignoredCount").toInt(), 1,
                              longWait);
    QCOMPARE(browser.get(QStringLiteral("/api/messages?peer=K1ABC"))
                 .json()
                 .value("messages")
                 .toArray()
                 .size(),
             0);

    QCOMPARE(browser.post("/api/ignore", {{"call", "K1ABC"}, {"ignore", false}}).status, 200);
    const Answer again = browser.post("/api/ignore", {{"call", "K1ABC"}, {"ignore", false}});
    QCOMPARE(again.status, 400);
    QCOMPARE(again.json().value("error").toString(), QStringLiteral("K1ABC is not ignored"));
    QCOMPARE(netsOf(browser).value("ignored").toArray(), QJsonArray());
}

QTEST_GUILESS_MAIN(TestWebServer)
#include "tst_web_server.moc"
