// The JSON API's route table: it holds every request docs/web-api.md documents, each
// once, and what it refuses (a method no route takes, a call without a session, a path
// with no route) follows from it in the order the server answers.
#include "web/web_routes.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestWebRoutes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyDocumentedRouteOnce();
    void methodsNoRouteTakes();
    void refusals_data();
    void refusals();
};

void TestWebRoutes::everyDocumentedRouteOnce() {
    // TARNBY_SOURCE_DIR must come from the build. The pattern takes a backtick followed by GET or
    // POST and a path under /api/ made only of lowercase letters and slashes, and the set drops
    // duplicates.
    QFile file(QStringLiteral(TARNBY_SOURCE_DIR "/docs/web-api.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    static const QRegularExpression request(QStringLiteral("`(GET|POST) (/api/[a-z/]+)"));
    QSet<QString> documented;
    for (const QRegularExpressionMatch& match :
         request.globalMatch(QString::fromUtf8(file.readAll())))
        documented.insert(match.captured(1) + QLatin1Char(' ') + match.captured(2));
    // More than 15 documented requests shows that the file was read and the pattern still finds
    // them, before the two sets are compared.
    QVERIFY(documented.size() > 15);

    QSet<QString> routed;
    QStringList open;
    // Each table entry must be a method and path seen once, and must have a handler. The entries
    // that need no session are gathered in table order.
    for (const WebRoute& route : webroutes::table()) {
        const QString name =
            QString::fromLatin1(route.method) + QLatin1Char(' ') + QString::fromLatin1(route.path);
        QVERIFY2(!routed.contains(name), qPrintable(name + QStringLiteral(" twice")));
        routed.insert(name);
        QVERIFY(route.handler);
        if (!route.needsSession)
            open.append(name);
    }
    QCOMPARE(routed, documented);
    // Log-on is the one request allowed without a session, and it takes only POST.
    QCOMPARE(open, QStringList{QStringLiteral("POST /api/logon")});
}

void TestWebRoutes::methodsNoRouteTakes() {
    // allowed() also names HEAD, but methodAnswered is tried here only with GET and POST. Method
    // names must match exactly in letter case, so "get" and an empty name are refused.
    QCOMPARE(webroutes::allowed(), QByteArray("GET, HEAD, POST"));
    for (const QByteArray method : {"GET", "POST"}) {
        WebReply refusal;
        QVERIFY(webroutes::methodAnswered(method, refusal));
    }
    for (const QByteArray method : {"PUT", "DELETE", "OTHER", "get", ""}) {
        // A refused method fills in the whole refusal: status 405, an Allow header with the same
        // list as allowed(), and a JSON error body.
        WebReply refusal;
        QVERIFY(!webroutes::methodAnswered(method, refusal));
        QCOMPARE(refusal.status, 405);
        QCOMPARE(refusal.headers,
                 (QList<QPair<QByteArray, QByteArray>>{{"Allow", "GET, HEAD, POST"}}));
        QCOMPARE(refusal.body, QByteArray(R"({"error":"Only GET and POST are answered."})"));
    }
}

void TestWebRoutes::refusals_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("session");
    QTest::addColumn<int>("status"); // 0: routed
    QTest::addColumn<bool>("sessionAsked");

    QTest::newRow("log-on without a session")
        << QByteArray("POST") << QByteArray("/api/logon") << false << 0 << false;
    QTest::newRow("state without a session")
        << QByteArray("GET") << QByteArray("/api/state") << false << 401 << true;
    QTest::newRow("state") << QByteArray("GET") << QByteArray("/api/state") << true << 0 << true;
    QTest::newRow("no such path, no session")
        << QByteArray("GET") << QByteArray("/api/nothing") << false << 401 << true;
    QTest::newRow("no such path") << QByteArray("GET") << QByteArray("/api/nothing") << true << 404
                                  << true;
    QTest::newRow("log-on read with GET, no session")
        << QByteArray("GET") << QByteArray("/api/logon") << false << 401 << true;
    QTest::newRow("send with GET")
        << QByteArray("GET") << QByteArray("/api/send") << true << 404 << true;
    QTest::newRow("state posted") << QByteArray("POST") << QByteArray("/api/state") << true << 404
                                  << true;
    QTest::newRow("path with a query left on")
        << QByteArray("GET") << QByteArray("/api/state?x") << true << 404 << true;
}

// The callback records whether route() asked for the session. Log-on never asks. Every other
// request here asks before the path is matched, so without a session an unknown path is 401 and
// not 404, which keeps hidden which paths exist.
void TestWebRoutes::refusals() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(bool, session);
    QFETCH(int, status);
    QFETCH(bool, sessionAsked);
    bool asked = false;
    const webroutes::Routing routing = webroutes::route(method, path, [&] {
        asked = true;
        return session;
    });
    QCOMPARE(asked, sessionAsked);
    // With a session, a known path under a method it does not take is 404, not 405. A path with a
    // query still on it matches no route, so the query must be split off before routing.
    if (status == 0) {
        QVERIFY(routing.route);
        QCOMPARE(QByteArray(routing.route->path), path);
        return;
    }
    QVERIFY(!routing.route);
    QCOMPARE(routing.refusal.status, status);
    QCOMPARE(routing.refusal.body, status == 401 ? QByteArray(R"({"error":"Not logged on"})")
                                                 : QByteArray(R"({"error":"No such request."})"));
}

QTEST_GUILESS_MAIN(TestWebRoutes)
#include "tst_web_routes.moc"
