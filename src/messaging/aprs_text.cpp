/*
 * Builds the APRS message and ack texts, and the padding, search and checking helpers they use.
 * messageText joins an addressee padded to 9 characters, the text and a number zero-padded to 3
 * digits. nextSequenceNumber steps that number, and ackKeyFor and constructAck build the matching
 * ack forms.
 */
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
    // Blanks already in `text` become "0" too: padr0(" 7", 3) pads to "  7" and gives "007".
    padded.replace(QLatin1Char(' '), QLatin1Char('0'));
    return padded;
}

int InstrLast(int Start, const QString& Source, const QString& search, int CompareMethod) {
    const Qt::CaseSensitivity cs = CompareMethod == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int last = 0;
    // `Start` is 1-based, and values below 1 count as 1. Each search resumes one character after
    // the last match, so overlapping matches count: "aa" in "aaa" gives 2.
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
    // Reversed bounds return 20 without drawing.
    if (highest < lowest)
        return 20;
    // One engine, seeded once on the first call, serves every later call.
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
    // 997 gives 998, and 998 gives 0, so 998 is the highest number produced.
    return qint16(next >= 999 ? 0 : next);
}

QString ackKeyFor(qint16 seqNum) {
    return QStringLiteral("ack") + padr0(QString::number(seqNum), 3);
}

QString constructAck(const QString& toCall, const QString& message) {
    const qsizetype brace = message.indexOf(QLatin1Char('{'));
    // A payload "hello{12" gives ":ABC      :ack12", with "ABC" padded to 9.
    const QString tail = brace < 0 ? message : message.mid(brace + 1);
    return QLatin1Char(':') + padr(toCall, 9) + QStringLiteral(":ack") + tail;
}

namespace {

bool isIdCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

} // namespace

bool isMessageId(QStringView id) {
    return !id.isEmpty() && id.size() <= 5 && std::all_of(id.begin(), id.end(), isIdCharacter);
}

QString stripSSID(const QString& callsign) {
    const qsizetype dash = callsign.indexOf(QLatin1Char('-'));
    // "ABC-9" gives "ABC"; a call without "-" is returned whole.
    return dash < 0 ? callsign : callsign.left(dash);
}
