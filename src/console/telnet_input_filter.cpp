#include "console/telnet_input_filter.h"

#include "base/text_bytes.h"

namespace {
constexpr unsigned char IAC = 255;
constexpr unsigned char SB = 250;
constexpr unsigned char WILL = 251;
constexpr unsigned char SE = 240;
} // namespace

QByteArray TelnetInputFilter::filter(const QByteArray& chunk) {
    QByteArray data;
    data.reserve(chunk.size());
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
                state = State::Option; // WILL, WONT, DO, DONT: one option byte follows
            } else if (byte == SB) {
                state = State::Subnegotiation;
            } else {
                state = State::Data; // a two-byte command (NOP, AYT, GA, ...)
            }
            break;
        case State::Option:
            state = State::Data;
            break;
        case State::Subnegotiation:
            if (byte == IAC)
                state = State::SubnegotiationCommand;
            break;
        case State::SubnegotiationCommand:
            state = byte == SE ? State::Data : State::Subnegotiation;
            break;
        }
    }
    return data;
}

QByteArray toTelnetBytes(const QString& text) {
    QByteArray bytes = toBytes(text);
    if (bytes.contains(char(IAC)))
        bytes.replace(QByteArray(1, char(IAC)), QByteArray(2, char(IAC)));
    return bytes;
}
