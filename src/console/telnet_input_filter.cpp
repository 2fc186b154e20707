/*
 * Splits a telnet byte stream into typed data and option negotiation, and builds the answers to
 * that negotiation. split() runs a byte-by-byte state machine whose state and pending verb are
 * members, so a command cut between two chunks resumes in the next call. Requests for options go
 * through request(), agree() and refuse(), which track one Option state each for ECHO and SGA.
 * reply() appends through the pieces pointer, which is set only while split() runs, so answers
 * appear in the same list as the data around them.
 */
#include "console/telnet_input_filter.h"

#include "base/text_bytes.h"

namespace {
constexpr unsigned char IAC = 255;
constexpr unsigned char DONT = 254;
constexpr unsigned char DO = 253;
constexpr unsigned char WONT = 252;
constexpr unsigned char WILL = 251;
constexpr unsigned char SB = 250;
constexpr unsigned char SE = 240;
constexpr unsigned char ECHO = 1;
constexpr unsigned char SGA = 3;
} // namespace

QByteArray TelnetInputFilter::offerOptions() {
    QByteArray offer;
    // Both options become Offered, so a later DO from the client is taken as the answer to this
    // offer and gets no reply. For example, offer, then IAC DO ECHO: Offered becomes On, and
    // nothing is sent.
    for (const auto& [state, option] : {std::pair{&echo, ECHO}, {&suppressGoAhead, SGA}}) {
        *state = Option::Offered;
        offer += char(IAC);
        offer += char(WILL);
        offer += char(option);
    }
    return offer;
}

QList<TelnetInputFilter::Piece> TelnetInputFilter::split(const QByteArray& chunk) {
    QList<Piece> result;
    // Cleared again before returning, so reply() never writes into a list that no longer exists.
    pieces = &result;
    QByteArray data;
    data.reserve(chunk.size());
    // Each run of data is tagged with the echo state at the moment it ends. Because an answer can
    // change that state (IAC DONT ECHO), data before it keeps the old flag.
    const auto endData = [&] {
        if (!data.isEmpty())
            result.append({std::exchange(data, QByteArray()), false, serverEchoes()});
    };
    for (const char c : chunk) {
        const auto byte = static_cast<unsigned char>(c);
        switch (state) {
        case State::Data:
            if (byte == IAC)
                state = State::Command;
            else
                data.append(c);
            break;
        case State::Command:
            if (byte == IAC) {
                data.append(c);
                state = State::Data;
            } else if (byte >= WILL) {
                verb = byte; // WILL, WONT, DO, DONT: one option byte follows
                state = State::Option;
            } else if (byte == SB) {
                state = State::Subnegotiation;
            } else {
                state = State::Data; // a two-byte command (NOP, AYT, GA, ...)
            }
            break;
        case State::Option:
            // Ends the data first, so data and the answer keep the order in which they arrived.
            endData();
            request(verb, byte);
            state = State::Data;
            break;
        case State::Subnegotiation:
            // Subnegotiation content is dropped. IAC IAC inside it returns here, because 255 is
            // not SE.
            if (byte == IAC)
                state = State::SubnegotiationCommand;
            break;
        case State::SubnegotiationCommand:
            state = byte == SE ? State::Data : State::Subnegotiation;
            break;
        }
    }
    endData();
    pieces = nullptr;
    return result;
}

void TelnetInputFilter::request(unsigned char requestVerb, unsigned char option) {
    // Null for every option other than ECHO and SGA.
    Option* ours = option == ECHO ? &echo : option == SGA ? &suppressGoAhead : nullptr;
    switch (requestVerb) {
    case DO:
        if (ours)
            agree(*ours, option);
        else
            reply(WONT, option); // nothing else is offered
        break;
    case DONT:
        if (ours)
            refuse(*ours, option);
        break;
    case WILL:
        reply(DONT, option); // the client keeps every option of its own off
        break;
    default: // WONT: the client's options are off already
        break;
    }
}

void TelnetInputFilter::agree(Option& state, unsigned char option) {
    // From Offered no reply is due, and from On none either, so a repeated DO cannot start a loop.
    if (state == Option::Off)
        reply(WILL, option); // asked for again after a refusal: say yes once
    state = Option::On;
}

void TelnetInputFilter::refuse(Option& state, unsigned char option) {
    if (state == Option::On)
        reply(WONT, option); // an offer not yet answered needs no answer to its refusal
    state = Option::Off;
}

void TelnetInputFilter::reply(unsigned char replyVerb, unsigned char option) {
    const char bytes[] = {char(IAC), char(replyVerb), char(option)};
    pieces->append({QByteArray(bytes, 3), true, false});
}

QByteArray toTelnetBytes(const QString& text) {
    QByteArray bytes = toBytes(text);
    // For example, text holding byte 255 leaves as 255 255.
    if (bytes.contains(char(IAC)))
        bytes.replace(QByteArray(1, char(IAC)), QByteArray(2, char(IAC)));
    return bytes;
}
