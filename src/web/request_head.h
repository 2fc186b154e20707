#pragma once
// The head of an HTTP/1.x request (its request line and header fields) read from the bytes
// received, with the framing rules a server must hold to so that no two readers of the same
// bytes can see different requests in them: one Content-Length (or several that agree), no
// Content-Length beside a Transfer-Encoding, one Host. Pure: the connection hands it the
// bytes and acts on the verdict.
#include "web/web_request.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace webrequest {

// The longest head taken: request line and header fields with their line ends.
inline constexpr qsizetype maxHeadBytes = 16 * 1024;
inline constexpr qsizetype maxHeaderFields = 100;

struct RequestHead {
    // 0 when the head is well formed; else the status to refuse the request with, after
    // which the connection closes (what follows the head cannot be told apart any more).
    int status = 0;
    QString error;
    QByteArray method; // as sent: "GET", "HEAD", "POST", ...
    QByteArray path;   // the target up to "?", as sent
    QByteArray query;  // after "?", as sent
    Headers headers;   // in the order sent, names as sent
    qint64 contentLength = 0;
    bool http10 = false;
    bool closeAfter = false; // "Connection: close", or HTTP/1.0 without keep-alive
    bool upgrade = false;    // "Upgrade: websocket" with "Connection: Upgrade"
};

// The length of the head in `bytes` (up to and including the blank line that ends it; line
// ends CR LF or LF), or -1 while the blank line has not come. Blank lines before the
// request line belong to no request and count with the head.
qsizetype headLength(QByteArrayView bytes);

// Reads a complete head (as headLength measured it).
RequestHead parseHead(QByteArrayView head);

} // namespace webrequest
