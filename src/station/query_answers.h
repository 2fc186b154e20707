#pragma once
// Answers to what other stations ask of this one: the directed queries in a message
// without a number (?APRSP our position, ?APRSS our status, ?APRST and ?PING? the path the
// query came by, ?APRSM our messages still waiting for the asker's ack, ?VER the program)
// and the general query ?APRS? heard on the radio (the beacon, through Beacon). Each
// answer goes by the link the query came by, at most once per station and query in
// `window`: a flood of queries gets one answer, and a flood from many calls finds the
// table of recent answers full and gets none until it empties.
#include "base/clock.h"
#include "base/settings.h"
#include "messaging/directed_query.h"
#include "messaging/received_message.h"

#include <QHash>
#include <QObject>
#include <chrono>

class Beacon;
class LinkSlots;
class MessageDesk;

class QueryAnswers : public QObject {
    Q_OBJECT
public:
    QueryAnswers(const Settings& settings, const Clock& clock, LinkSlots& links, Beacon& beacon,
                 MessageDesk& messages, QObject* parent = nullptr);

    static constexpr std::chrono::minutes window{5};
    // Station and query pairs answered within the window that are remembered; while the
    // table is full, new askers get no answer.
    static constexpr qsizetype answersKept = 200;

    // Answers a directed query (MessageDesk::queryReceived); false when it was not
    // answered (rate-limited, or nothing to say: no position, no status text).
    bool answer(const ReceivedMessage& query);
    // The text of the answer to ?APRST / ?PING?: the asker and the route the query came
    // by ("N0ABC>APRS,WIDE1-1*,WIDE2-1"), cut to fit a message.
    static QString traceText(const QString& sender, const QString& route);

Q_SIGNALS:
    // A query was answered: the asker, the query and the link.
    void answered(const QString& sender, DirectedQuery query, LinkKind via);

private:
    bool allowed(const QString& sender, DirectedQuery query);
    bool sendMessageTo(LinkKind via, const QString& toCall, const QString& text);

    const Settings& settings;
    const Clock& clock;
    LinkSlots& links;
    Beacon& beacon;
    MessageDesk& messages;
    QHash<QString, qint64> lastAnswerMs; // "CALL|query" -> when it was answered
};
