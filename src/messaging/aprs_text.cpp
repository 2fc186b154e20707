#include "messaging/aprs_text.h"

#include <algorithm>
#include <random>

QString padr(const QString& parseString, int length) {
    if (parseString.size() < length)
        return parseString + QString(length - parseString.size(), QLatin1Char(' '));
    return parseString.left(length);
}

QString padr0(const QString& text, int length) {
    if (text.size() >= length)
        return text;
    QString padded = QString(length - text.size(), QLatin1Char(' ')) + text;
    padded.replace(QLatin1Char(' '), QLatin1Char('0'));
    return padded;
}

int InstrLast(int Start, const QString& Source, const QString& search, int CompareMethod) {
    const Qt::CaseSensitivity cs = CompareMethod == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int last = 0;
    qsizetype from = qMax(Start, 1) - 1;
    while (from <= Source.size()) {
        const qsizetype found = Source.indexOf(search, from, cs);
        if (found < 0)
            break;
        last = int(found) + 1;
        from = found + 1;
    }
    return last;
}

qint16 RandomNumber(qint16 highest, qint16 lowest) {
    if (highest < lowest)
        return 20;
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<int> draw(lowest, highest);
    return qint16(draw(engine));
}

QString messageText(const QString& toCall, const QString& message, qint16 seqNum) {
    return QLatin1Char(':') + padr(toCall, 9) + QLatin1Char(':') + message + QLatin1Char('{') +
           padr0(QString::number(seqNum), 3);
}

qint16 nextSequenceNumber(qint16 seqNum) {
    const int next = int(seqNum) + 1;
    return qint16(next >= 999 ? 0 : next);
}

QString ackKeyFor(qint16 seqNum) {
    return QStringLiteral("ack") + padr0(QString::number(seqNum), 3);
}

QString constructAck(const QString& toCall, const QString& message) {
    const qsizetype brace = message.indexOf(QLatin1Char('{'));
    const QString tail = brace < 0 ? message : message.mid(brace + 1);
    return QLatin1Char(':') + padr(toCall, 9) + QStringLiteral(":ack") + tail;
}

namespace {

QStringView before(QStringView text, QChar mark) {
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.first(at);
}

bool isIdCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isMessageId(QStringView id) {
    return !id.isEmpty() && id.size() <= 5 && std::all_of(id.begin(), id.end(), isIdCharacter);
}

} // namespace

QStringView ackOf(QStringView text) {
    return before(before(text, u'{'), u'}');
}

bool isAckText(QStringView text) {
    return text.startsWith(u"ack") && isMessageId(ackOf(text).sliced(3));
}

MessageNumber messageNumberOf(QStringView text) {
    const qsizetype brace = text.indexOf(u'{');
    if (brace < 0)
        return {};
    const QStringView after = text.sliced(brace + 1);
    const qsizetype close = after.indexOf(u'}');
    if (close < 0)
        return {after, {}};
    const QStringView reply = after.sliced(close + 1);
    return {after.first(close), isMessageId(reply) ? reply : QStringView()};
}

QString replyAckText(QStringView replyAck) {
    return replyAck.isEmpty() ? QString() : QStringLiteral("ack") + replyAck.toString();
}

QString stripSSID(const QString& callsign) {
    const qsizetype dash = callsign.indexOf(QLatin1Char('-'));
    return dash < 0 ? callsign : callsign.left(dash);
}
