#include "web/request_head.h"

#include <QList>

namespace webrequest {

namespace {
// RFC 9110 token characters: what a method and a header name are made of.
bool isTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

// Visible ASCII: what a request target is made of.
bool isTargetChar(char c) {
    return c > 0x20 && c < 0x7f;
}

// A field value: visible characters, blanks and tabs, and bytes above ASCII (obsolete
// text, taken as it is); no other control character.
bool isValueChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
}

QByteArrayView trimmedBlanks(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// Whether a comma-separated list of tokens (Connection, Upgrade) holds `wanted`.
bool listHolds(QByteArrayView list, QByteArrayView wanted) {
    for (const QByteArray& item : list.toByteArray().split(','))
        if (trimmedBlanks(item).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

RequestHead refused(int status, const QString& error) {
    RequestHead head;
    head.status = status;
    head.error = error;
    head.closeAfter = true;
    return head;
}

const char badRequest[] = "The request is not well formed HTTP/1.1.";
} // namespace

qsizetype headLength(QByteArrayView bytes) {
    qsizetype start = 0;
    while (start < bytes.size() && (bytes[start] == '\r' || bytes[start] == '\n'))
        ++start;
    for (qsizetype i = bytes.indexOf('\n', start); i >= 0; i = bytes.indexOf('\n', i + 1)) {
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            return i + 2;
        if (i + 2 < bytes.size() && bytes[i + 1] == '\r' && bytes[i + 2] == '\n')
            return i + 3;
    }
    return -1;
}

RequestHead parseHead(QByteArrayView bytes) {
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        start = end + 1;
        if (line.isEmpty() && lines.isEmpty())
            continue; // blank lines before the request line
        if (line.isEmpty())
            break; // the end of the head
        lines.append(line);
    }
    if (lines.isEmpty())
        return refused(400, QString::fromLatin1(badRequest));

    // The request line: method SP target SP version, with single blanks.
    const QByteArrayView requestLine = lines.takeFirst();
    const qsizetype firstBlank = requestLine.indexOf(' ');
    const qsizetype lastBlank = requestLine.lastIndexOf(' ');
    if (firstBlank <= 0 || lastBlank == firstBlank)
        return refused(400, QString::fromLatin1(badRequest));
    RequestHead head;
    head.method = requestLine.first(firstBlank).toByteArray();
    const QByteArrayView target = requestLine.sliced(firstBlank + 1, lastBlank - firstBlank - 1);
    const QByteArrayView version = requestLine.sliced(lastBlank + 1);
    if (!isToken(head.method) || target.isEmpty() || target.front() != '/' ||
        !std::all_of(target.begin(), target.end(), isTargetChar))
        return refused(400, QString::fromLatin1(badRequest));
    if (version == "HTTP/1.0")
        head.http10 = true;
    else if (version != "HTTP/1.1")
        return refused(version.startsWith("HTTP/") ? 505 : 400,
                       QStringLiteral("Only HTTP/1.1 is answered here."));
    const qsizetype question = target.indexOf('?');
    head.path = (question < 0 ? target : target.first(question)).toByteArray();
    if (question >= 0)
        head.query = target.sliced(question + 1).toByteArray();

    if (lines.size() > maxHeaderFields)
        return refused(431, QStringLiteral("The request has too many header fields."));
    int hosts = 0;
    bool transferEncoding = false;
    std::optional<qint64> length;
    for (const QByteArrayView line : lines) {
        // No blank before the colon, no line folded onto the one before (RFC 9112).
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.first(colon)))
            return refused(400, QString::fromLatin1(badRequest));
        const QByteArrayView value = trimmedBlanks(line.sliced(colon + 1));
        if (!std::all_of(value.begin(), value.end(), isValueChar))
            return refused(400, QString::fromLatin1(badRequest));
        const QByteArrayView name = line.first(colon);
        head.headers.append({name.toByteArray(), value.toByteArray()});
        if (name.compare("host", Qt::CaseInsensitive) == 0) {
            ++hosts;
        } else if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0) {
            transferEncoding = true;
        } else if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
            // Several Content-Length fields, or a list in one, stand only when all agree.
            for (const QByteArray& item : value.toByteArray().split(',')) {
                const QByteArrayView number = trimmedBlanks(item);
                const bool digits = !number.isEmpty() && number.size() <= 15 &&
                                    std::all_of(number.begin(), number.end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
                const qint64 stated = digits ? number.toLongLong() : -1;
                if (!digits || (length && *length != stated))
                    return refused(400, QStringLiteral("The request's length is not clear."));
                length = stated;
            }
        }
    }
    if (hosts > 1 || (hosts == 0 && !head.http10))
        return refused(400, QStringLiteral("The request must name one host."));
    if (transferEncoding)
        return length || head.http10
                   ? refused(400, QStringLiteral("The request's length is not clear."))
                   : refused(411, QStringLiteral("Send the body with a Content-Length."));
    head.contentLength = length.value_or(0);
    if (head.contentLength > maxBody)
        return refused(413, QStringLiteral("The request body is larger than 16 KiB."));

    const QByteArray connection = header(head.headers, "connection").value_or(QByteArray());
    head.closeAfter =
        listHolds(connection, "close") || (head.http10 && !listHolds(connection, "keep-alive"));
    head.upgrade = listHolds(connection, "upgrade") &&
                   listHolds(header(head.headers, "upgrade").value_or(QByteArray()), "websocket");
    return head;
}

} // namespace webrequest
