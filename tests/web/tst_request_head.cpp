// Request heads as the connection reads them off the wire: where a head ends, and the
// framing rules that keep two readers of the same bytes from seeing different requests.
#include "web/request_head.h"

#include <QTest>

using namespace webrequest;

class TestRequestHead : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headEnds_data();
    void headEnds();
    void framing_data();
    void framing();
    void fieldsOfAGoodHead();
};

// The length counts every byte up to and including the blank line that ends the head. "GET /
// HTTP/1.1\r\n" is 16 bytes, "Host: a\r\n" is 9 and the closing "\r\n" is 2, which gives 27. With
// bare LF the same head is 15 + 8 + 1 = 24, and the body after it is never counted.
void TestRequestHead::headEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length");
    QTest::newRow("CR LF") << QByteArray("GET / HTTP/1.1\r\nHost: a\r\n\r\nbody") << 27;
    QTest::newRow("LF") << QByteArray("GET / HTTP/1.1\nHost: a\n\nbody") << 24;
    QTest::newRow("no fields") << QByteArray("GET / HTTP/1.0\r\n\r\n") << 18;
    // Blank lines before the request line are passed over but still counted: 4 bytes of them plus
    // the 18-byte head give 22. A length of -1 means more bytes are needed, which holds for a head
    // cut short, for blank lines alone and for no bytes at all.
    QTest::newRow("blank lines before") << QByteArray("\r\n\r\nGET / HTTP/1.0\r\n\r\n") << 22;
    QTest::newRow("not yet") << QByteArray("GET / HTTP/1.1\r\nHost: a\r\n") << -1;
    QTest::newRow("only blank lines") << QByteArray("\r\n\r\n") << -1;
    QTest::newRow("nothing") << QByteArray() << -1;
}

void TestRequestHead::headEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QCOMPARE(headLength(bytes), qsizetype(length));
}

// A status of 0 means the head is taken, and closeAfter says the connection ends after the answer.
// Every row with a refusal status also closes, since bytes after a head that was refused cannot be
// trusted to start the next request.
void TestRequestHead::framing_data() {
    QTest::addColumn<QByteArray>("head"); // "\n" stands for CR LF; the blank line is added
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("closeAfter");
    QTest::newRow("GET") << QByteArray("GET /api/state HTTP/1.1\nHost: a") << 0 << false;
    // HTTP/1.0 needs no Host and closes after one answer unless it asks for Keep-Alive. HTTP/1.1
    // stays open unless it sends Connection: close.
    QTest::newRow("HTTP/1.0 without Host") << QByteArray("GET / HTTP/1.0") << 0 << true;
    QTest::newRow("HTTP/1.0 keep-alive")
        << QByteArray("GET / HTTP/1.0\nConnection: Keep-Alive") << 0 << false;
    QTest::newRow("Connection: close")
        << QByteArray("GET / HTTP/1.1\nHost: a\nConnection: close") << 0 << true;
    // Repeated or listed Content-Length values are taken only when all of them agree. A sign, a
    // negative number or a value too large for the counter is 400.
    QTest::newRow("two equal lengths")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: 5\nContent-Length: 5") << 0
        << false;
    QTest::newRow("length list that agrees")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: 5, 5") << 0 << false;
    QTest::newRow("two different lengths")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: 5\nContent-Length: 6") << 400
        << true;
    QTest::newRow("length list that differs")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: 5,6") << 400 << true;
    QTest::newRow("negative length")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: -1") << 400 << true;
    QTest::newRow("length with a sign")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: +5") << 400 << true;
    QTest::newRow("length and chunked")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: 5\nTransfer-Encoding: chunked")
        << 400 << true;
    // Chunked alone is answered 411, which asks for a stated length. 16384 is the largest body
    // taken, and one byte more is 413.
    QTest::newRow("chunked alone")
        << QByteArray("POST / HTTP/1.1\nHost: a\nTransfer-Encoding: chunked") << 411 << true;
    QTest::newRow("body over 16 KiB")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: 16385") << 413 << true;
    QTest::newRow("body of 16 KiB")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: 16384") << 0 << false;
    QTest::newRow("huge length")
        << QByteArray("POST / HTTP/1.1\nHost: a\nContent-Length: 99999999999999999999") << 400
        << true;
    QTest::newRow("two hosts") << QByteArray("GET / HTTP/1.1\nHost: a\nhost: b") << 400 << true;
    QTest::newRow("no host") << QByteArray("GET / HTTP/1.1") << 400 << true;
    QTest::newRow("blank before colon") << QByteArray("GET / HTTP/1.1\nHost : a") << 400 << true;
    QTest::newRow("folded line") << QByteArray("GET / HTTP/1.1\nHost: a\nX-A: b\n c") << 400
                                 << true;
    QTest::newRow("control in a value")
        << QByteArray("GET / HTTP/1.1\nHost: a\nX-A: b\x01") << 400 << true;
    QTest::newRow("absolute target")
        << QByteArray("GET http://a/ HTTP/1.1\nHost: a") << 400 << true;
    QTest::newRow("two blanks") << QByteArray("GET  / HTTP/1.1\nHost: a") << 400 << true;
    QTest::newRow("HTTP/2") << QByteArray("GET / HTTP/2.0\nHost: a") << 505 << true;
    QTest::newRow("no version") << QByteArray("GET /") << 400 << true;
    QTest::newRow("method not a token") << QByteArray("G(T / HTTP/1.1\nHost: a") << 400 << true;
    // The head already holds Host, so maxHeaderFields more fields put it one over the limit, which
    // is answered 431.
    QByteArray many = "GET / HTTP/1.1\nHost: a";
    for (int i = 0; i < maxHeaderFields; ++i)
        many += "\nX-" + QByteArray::number(i) + ": 1";
    QTest::newRow("too many fields") << many << 431 << true;
}

void TestRequestHead::framing() {
    QFETCH(QByteArray, head);
    QFETCH(int, status);
    QFETCH(bool, closeAfter);
    // replace changes head in place. The appended "\r\n\r\n" ends the last field line and adds the
    // blank line. Checking headLength against the whole size first makes sure each row is a
    // complete head before parseHead reads it.
    const QByteArray bytes = head.replace("\n", "\r\n") + "\r\n\r\n";
    QCOMPARE(headLength(bytes), bytes.size());
    const RequestHead read = parseHead(bytes);
    QCOMPARE(read.status, status);
    QCOMPARE(read.closeAfter, closeAfter);
}

void TestRequestHead::fieldsOfAGoodHead() {
    // The target is split at "?" into path and query. header() finds names whatever their letter
    // case, and upgrade is set here because both the Upgrade field and an Upgrade token among the
    // Connection values are present.
    const RequestHead head =
        parseHead("GET /ws?x=1 HTTP/1.1\r\nHost: shack:8073\r\nConnection: keep-alive, Upgrade\r\n"
                  "Upgrade: WebSocket\r\nContent-Length: 0\r\nX-Empty:\r\n\r\n");
    QCOMPARE(head.status, 0);
    QCOMPARE(head.method, "GET");
    QCOMPARE(head.path, "/ws");
    QCOMPARE(head.query, "x=1");
    QCOMPARE(head.contentLength, 0);
    QVERIFY(head.upgrade);
    QCOMPARE(header(head.headers, "host"), QByteArray("shack:8073"));
    QCOMPARE(header(head.headers, "x-empty"), QByteArray());
    // Upgrade without "Connection: Upgrade" is none.
    QVERIFY(!parseHead("GET /ws HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\n\r\n").upgrade);
}

QTEST_GUILESS_MAIN(TestRequestHead)
#include "tst_request_head.moc"
