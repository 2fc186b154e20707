#include "transport/agw/agw_monitor_decoder.h"

#include "base/blanks.h"
#include "base/text_bytes.h"
#include "transport/received_info.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace {

// Where `needle` first stands in `text` from `from` on, or -1. A first-byte scan (memchr)
// and a compare: much faster than QByteArrayView::indexOf for the short markers of the
// monitor text, which runs for every frame heard.
qsizetype find(QByteArrayView text, std::string_view needle, qsizetype from = 0) {
    const std::string_view haystack(text.data(), size_t(text.size()));
    const size_t at = haystack.find(needle, size_t(from));
    return at == std::string_view::npos ? -1 : qsizetype(at);
}

// The word after `marker` and one more character, up to the next blank, in the header
// line. Empty when there is no marker; no value when no blank follows.
std::optional<QByteArrayView> headerField(QByteArrayView header, std::string_view marker) {
    const qsizetype at = find(header, marker);
    if (at < 0)
        return QByteArrayView();
    const qsizetype start = at + qsizetype(marker.size()) + 1;
    const qsizetype blank = start <= header.size() ? header.indexOf(' ', start) : -1;
    if (blank < 0)
        return std::nullopt;
    return header.sliced(start, blank - start);
}

AgwDecoded& malformed(AgwDecoded& decoded, const char* why) {
    decoded.failure = QString::fromLatin1(why);
    return decoded;
}

} // namespace

QString AgwDecoded::digi() const {
    QString path = fromBytes(pathBytes);
    if (relayed && !pathBytes.contains("TCPIP"))
        path.prepend(pathBytes.contains('*') ? u"TCPIP," : u"TCPIP*,");
    return path;
}

AgwDecoded decodeRXAGW(QByteArrayView data, const QString& homeCall) {
    AgwDecoded d;
    QByteArrayView text = trimBlanks(data);
    if (text.isEmpty() || text.front() < '0' || text.front() > '9')
        return d;
    // The engine numbers its radio ports from 1 in this text; port 1 (and 0) is dropped.
    if (text.front() == '0' || text.front() == '1')
        text = text.sliced(1);

    const qsizetype firstCr = text.indexOf('\r');
    const QByteArrayView header = firstCr < 0 ? QByteArrayView() : text.first(firstCr + 1);
    const QByteArrayView received =
        receivedinfo::cutAtLineEnd(firstCr < 0 ? text : text.sliced(firstCr + 1));
    const bool relayed = receivedinfo::isRelayed(received);

    // The information field the message reader looks at: for a relayed frame the inner
    // one, after the inner "SENDER>DEST,PATH:" header.
    QByteArrayView info = received;
    QByteArrayView from;
    QByteArrayView destination;
    if (relayed) {
        const receivedinfo::Relayed inner = receivedinfo::readRelayed(received);
        if (inner.failure)
            return malformed(d, inner.failure);
        from = inner.from;
        destination = inner.destination;
        info = inner.info;
    } else {
        const qsizetype fm = find(text, "Fm ");
        if (fm < 0)
            return malformed(d, "no \"Fm \" before the sender");
        const qsizetype start = fm + 3;
        const qsizetype blank = text.indexOf(' ', start);
        if (blank >= 0)
            from = trimBlanks(text.sliced(start, blank - start));
    }
    if (from.isEmpty())
        return malformed(d, "no sender call");

    if (find(info, "DX de ") >= 0)
        return d;

    const auto via = headerField(header, "Via");
    if (!via)
        return malformed(d, "no blank after the Via path");
    if (!relayed) {
        const auto to = headerField(header, "To");
        if (!to)
            return malformed(d, "no blank after the To call");
        destination = *to;
    }

    d.pathBytes = *via;
    d.relayed = relayed;
    d.packet = readReceivedPacket(from, info, destination, homeCall, *via);
    return d;
}
