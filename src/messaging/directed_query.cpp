/*
 * Maps a message's text, trimmed and upper-cased, to a query by comparing the whole text; any
 * other text is None.
 */
#include "messaging/directed_query.h"

DirectedQuery directedQueryOf(const QString& text) {
    const QString asked = text.trimmed().toUpper();
    if (!asked.startsWith(QLatin1Char('?')))
        return DirectedQuery::None;
    if (asked == QLatin1String("?APRSP"))
        return DirectedQuery::Position;
    if (asked == QLatin1String("?APRSS"))
        return DirectedQuery::Status;
    // Three spellings all ask for a trace, and "?ping?" matches as well once upper-cased.
    if (asked == QLatin1String("?APRST") || asked == QLatin1String("?PING?") ||
        asked == QLatin1String("?PING"))
        return DirectedQuery::Trace;
    if (asked == QLatin1String("?APRSM"))
        return DirectedQuery::Messages;
    if (asked == QLatin1String("?VER"))
        return DirectedQuery::Version;
    return DirectedQuery::None;
}

// Unlike directedQueryOf, this keeps letter case and leading blanks, so "?aprs?" is not a general
// query.
bool isGeneralQuery(QStringView info) {
    // "?APRS?" may be followed by a target footprint ("?APRS? 34.02,-117.15,0050").
    return info.startsWith(u"?APRS?");
}
