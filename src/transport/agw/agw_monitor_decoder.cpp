#include "transport/agw/agw_monitor_decoder.h"

#include "messaging/aprs_text.h"
#include "messaging/bulletin_address.h"

#include <optional>

namespace {

QStringView trimSpaces(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// The information field ends at the first CR or NUL: the engine ends it with CR and NUL,
// and some radios end their acks with a CR of their own.
QStringView cutAtLineEnd(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\0')
            return text.first(i);
    }
    return text;
}

QStringView cutBeforeBrace(QStringView text) {
    const qsizetype brace = text.indexOf(u'{');
    return brace < 0 ? text : text.first(brace);
}

bool isPlainCall(QStringView call) {
    if (call.isEmpty())
        return false;
    for (QChar c : call) {
        if (c.unicode() <= u' ' || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

// The word after `marker` and one more character, up to the next blank, in the header
// line. Empty when there is no marker; no value when no blank follows.
std::optional<QStringView> headerField(QStringView header, QStringView marker) {
    const qsizetype at = header.indexOf(marker);
    if (at < 0)
        return QStringView();
    const qsizetype start = at + marker.size() + 1;
    const qsizetype blank = start <= header.size() ? header.indexOf(u' ', start) : -1;
    if (blank < 0)
        return std::nullopt;
    return header.sliced(start, blank - start);
}

AgwDecoded& malformed(AgwDecoded& decoded, const char* why) {
    decoded.failure = QString::fromLatin1(why);
    return decoded;
}

} // namespace

AgwDecoded decodeRXAGW(const QString& DataIN, const QString& homeCall) {
    AgwDecoded d;
    QStringView text = trimSpaces(DataIN);
    if (text.isEmpty() || text.front() < u'0' || text.front() > u'9')
        return d;
    // The engine numbers its radio ports from 1 in this text; port 1 (and 0) is dropped.
    if (text.front() == u'0' || text.front() == u'1')
        text = text.sliced(1);

    const qsizetype firstCr = text.indexOf(u'\r');
    const QStringView header = firstCr < 0 ? QStringView() : text.first(firstCr + 1);
    const QStringView received = cutAtLineEnd(firstCr < 0 ? text : text.sliced(firstCr + 1));
    const bool relayed = received.size() > 1 && received.front() == u'}';

    // The information field the message tests look at: for a relayed frame the inner one,
    // after the inner "SENDER>DEST,PATH:" header.
    QStringView info = received;
    QStringView destination;
    QStringView path;
    if (relayed) {
        const qsizetype colon = received.indexOf(u':');
        if (colon < 0)
            return malformed(d, "relayed frame without \":\"");
        const QStringView inner = received.sliced(1, colon - 1);
        const qsizetype arrow = inner.indexOf(u'>');
        if (arrow < 0)
            return malformed(d, "relayed frame without \">\"");
        d.from = inner.first(arrow).toString();
        const QStringView afterArrow = inner.sliced(arrow + 1);
        const qsizetype comma = afterArrow.indexOf(u',');
        destination = comma < 0 ? afterArrow : afterArrow.first(comma);
        info = received.sliced(colon + 1);
    } else {
        const qsizetype fm = text.indexOf(u"Fm ");
        if (fm < 0)
            return malformed(d, "no \"Fm \" before the sender");
        const qsizetype start = fm + 3;
        const qsizetype blank = text.indexOf(u' ', start);
        if (blank >= 0)
            d.from = trimSpaces(text.sliced(start, blank - start)).toString();
    }
    if (!isPlainCall(d.from))
        return malformed(d, "no sender call");

    if (info.contains(u"DX de "))
        return d;

    const auto via = headerField(header, u"Via");
    if (!via)
        return malformed(d, "no blank after the Via path");
    path = *via;
    if (!relayed) {
        const auto to = headerField(header, u"To");
        if (!to)
            return malformed(d, "no blank after the To call");
        destination = *to;
    }

    d.digi = path.toString();
    if (relayed && !path.contains(u"TCPIP"))
        d.digi.prepend(path.contains(u'*') ? u"TCPIP," : u"TCPIP*,");
    d.heard = true;

    const auto forHome = [&](QStringView addressee) {
        d.toStation = addressee.toString();
        if (info.contains(u'{') && d.toStation == homeCall)
            d.ackPayload = constructAck(d.from, info.toString());
        d.forUser = stripSSID(d.toStation) == stripSSID(homeCall);
        d.result = QStringLiteral("M");
    };

    // A tilde text "~text~" is addressed to the frame's destination call.
    if (info.startsWith(u'~') && info.size() >= 6) {
        d.toStation = destination.toString();
        const QStringView rest = info.sliced(1);
        const qsizetype tilde = rest.indexOf(u'~');
        if (tilde >= 0) {
            d.other = rest.first(tilde).toString();
            forHome(destination);
            return d;
        }
    }

    if (!info.startsWith(u':'))
        return d;
    const QStringView rest = info.sliced(1);
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0)
        return d;
    const QStringView addressee = trimSpaces(rest.first(colon));
    const QStringView body = rest.sliced(colon + 1);
    if (!isAckText(body)) {
        d.other = cutBeforeBrace(body).toString();
        if (bulletinAddressOf(addressee)) {
            d.toStation = addressee.toString();
            d.result = QStringLiteral("M");
            d.bulletin = true;
            return d;
        }
        forHome(addressee);
        const MessageNumber number = messageNumberOf(body);
        d.messageId = number.id.toString();
        if (d.toStation == homeCall)
            d.replyAck = replyAckText(number.replyAck);
        return d;
    }
    d.other = ackOf(body).toString();
    d.toStation = addressee.toString();
    d.result = QStringLiteral("M");
    d.ackForUser = d.toStation == homeCall;
    return d;
}
