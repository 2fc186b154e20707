/*
 * Answers the directed queries that MessageDesk passes on, and the general query that LinkSlots
 * reports from radio links. answer() decides what was asked and picks the link it came by. It
 * makes sure there is something to report, and then asks allowed() for a slot in the rate-limit
 * table before it sends. Answers go out either as raw reports or as unnumbered messages through
 * sendMessageTo(). The answered signal is emitted only when a send succeeded.
 */
#include "station/query_answers.h"

#include "base/control_characters.h"
#include "messaging/aprs_text.h"
#include "station/beacon.h"
#include "station/link_slots.h"
#include "station/message_desk.h"

namespace {

// The longest text a message carries.
constexpr qsizetype messageTextLimit = 67;

// Text from outside made safe for a message line: no control characters, no "{" (a
// number would follow), no "|" or "~".
QString messageSafe(const QString& text) {
    // The characters that have a meaning on a message line become "?", and so does the replacement
    // character. The result is then cut to the message text limit.
    QString safe = withControlsReplaced(text);
    for (QChar& c : safe)
        if (c == u'{' || c == u'|' || c == u'~' || c == QChar(0xFFFD))
            c = u'?';
    return safe.left(messageTextLimit);
}

} // namespace

QueryAnswers::QueryAnswers(const Settings& settings, const Clock& clock, LinkSlots& links,
                           Beacon& beacon, MessageDesk& messages, QObject* parent)
    : QObject(parent), settings(settings), clock(clock), links(links), beacon(beacon),
      messages(messages) {
    connect(&messages, &MessageDesk::queryReceived, this, &QueryAnswers::answer);
    // A general query is answered with the beacon only when it came in on a radio link. Queries
    // from other link kinds are ignored.
    connect(&links, &LinkSlots::generalQuery, this, [this](LinkKind kind, const QString&) {
        if (isRadio(kind))
            this->beacon.answerGeneralQuery();
    });
}

QString QueryAnswers::traceText(const QString& sender, const QString& route) {
    return messageSafe(sender + QLatin1Char('>') + route);
}

// The key joins the sender with the number of the query, so each pair of station and query has its
// own window. With a five-minute window, an answer at 0 ms blocks the same query until now minus
// last reaches 300000 ms.
bool QueryAnswers::allowed(const QString& sender, DirectedQuery query) {
    const qint64 now = clock.monotonicMs();
    const qint64 windowMs = std::chrono::milliseconds(window).count();
    const QString key = sender + QLatin1Char('|') + QString::number(int(query));
    if (const auto last = lastAnswerMs.constFind(key);
        last != lastAnswerMs.cend() && now - *last < windowMs)
        return false;
    // When the table is full, only entries older than the window are purged. If it is still full,
    // every new pair is refused until entries age out.
    if (lastAnswerMs.size() >= answersKept) {
        lastAnswerMs.removeIf([&](const auto& entry) { return now - entry.value() >= windowMs; });
        if (lastAnswerMs.size() >= answersKept)
            return false;
    }
    // The time is recorded before the answer is sent, so a send that fails still uses up the
    // window for that pair.
    lastAnswerMs.insert(key, now);
    return true;
}

bool QueryAnswers::sendMessageTo(LinkKind via, const QString& toCall, const QString& text) {
    // Unnumbered: an answer is never acked nor resent.
    return links.sendThroughLink(via, QLatin1Char(':') + padr(toCall, 9) + QLatin1Char(':') + text);
}

bool QueryAnswers::answer(const ReceivedMessage& query) {
    const DirectedQuery asked = directedQueryOf(query.text);
    // A query that does not name the link it came by is answered on the link currently in use.
    const LinkKind via = query.via == LinkKind::None ? links.linkKind() : query.via;
    if (asked == DirectedQuery::None || via == LinkKind::UIView32)
        return false;
    QString report;
    if (asked == DirectedQuery::Position)
        report = beacon.positionReport();
    else if (asked == DirectedQuery::Status)
        report = beacon.statusReport();
    const bool reportQuery = asked == DirectedQuery::Position || asked == DirectedQuery::Status;
    // A missing position or status text ends the handling before allowed(), so it does not use up
    // a slot in the rate-limit table.
    if (reportQuery && report.isEmpty())
        return false;
    if (!allowed(query.sender, asked))
        return false;
    bool sent = false;
    switch (asked) {
    case DirectedQuery::Position:
    case DirectedQuery::Status:
        sent = links.sendThroughLink(via, report);
        break;
    case DirectedQuery::Trace:
        sent = sendMessageTo(via, query.sender, traceText(query.sender, query.route));
        break;
    case DirectedQuery::Messages:
        // This counts as answered only when the outbox resent at least one message to the asker.
        sent = messages.outbox().resendTo(query.sender) > 0;
        break;
    case DirectedQuery::Version:
        sent = sendMessageTo(via, query.sender,
                             QStringLiteral("Tarnby %1").arg(QLatin1String(TARNBY_VERSION)));
        break;
    case DirectedQuery::None:
        break;
    }
    if (sent)
        Q_EMIT answered(query.sender, asked, via);
    return sent;
}
