#pragma once
// Removes telnet command and option negotiation sequences from what a client sends, so
// that only the text the user typed reaches the line assembly. The console itself never
// negotiates; real telnet clients may still send IAC sequences (for example after
// "mode character"), and those bytes must never be echoed or taken into a line.
#include <QByteArray>

class TelnetInputFilter {
public:
    // The data bytes of `chunk`; a sequence cut between two chunks is handled across
    // them. An escaped IAC (255 255) is one data byte 255.
    QByteArray filter(const QByteArray& chunk);

private:
    enum class State { Data, Command, Option, Subnegotiation, SubnegotiationCommand };
    State state = State::Data;
};

// Text for a telnet client: Latin-1 bytes, each data byte 255 doubled so the client
// does not read it as the start of a command.
QByteArray toTelnetBytes(const QString& text);
