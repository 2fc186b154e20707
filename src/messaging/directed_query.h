#pragma once
// The queries other stations address to this one in a message without a number
// (":N0CALL   :?APRSP"), and the general query "?APRS?" sent to everyone. Pure.
#include <QString>

enum class DirectedQuery {
    None,     // an ordinary message
    Position, // ?APRSP: our position report
    Status,   // ?APRSS: our status report
    Trace,    // ?APRST or ?PING?: the path the query came by, as a message back
    Messages, // ?APRSM: our messages still waiting for the asker's ack, sent again
    Version,  // ?VER: the program and its version
};

// The query a message's text asks (blanks around it and letter case aside); None for any
// other text.
DirectedQuery directedQueryOf(const QString& text);
// True for an information field that is the general query "?APRS?" (for all stations).
bool isGeneralQuery(QStringView info);
