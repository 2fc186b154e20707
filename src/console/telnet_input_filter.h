#pragma once
// Separates what a telnet client types from its command and option negotiation, and
// answers that negotiation. The console offers to echo (ECHO) and to go without
// go-ahead (SUPPRESS-GO-AHEAD), so that a real telnet client switches to character mode,
// stops echoing by itself and shows the password only as the server echoes it. Every
// other option is refused, each request answered once as the option rules ask (RFC 854,
// RFC 1143), so no request can start an endless exchange. A raw client that never
// negotiates keeps the server's echo.
#include <QByteArray>
#include <QList>

class TelnetInputFilter {
public:
    // The bytes a new connection is sent first: IAC WILL ECHO, IAC WILL SGA.
    QByteArray offerOptions();

    // A run of data bytes, or the answer to one request of the client.
    struct Piece {
        QByteArray bytes;
        bool isReply = false;
        // For data: whether the server echoes it (the client may switch the echo off
        // in the middle of a chunk).
        bool echoed = true;
    };
    // `chunk` as data and answers in the order they arise; a sequence cut between two
    // chunks is handled across them. An escaped IAC (255 255) is one data byte 255.
    QList<Piece> split(const QByteArray& chunk);

    // False once the client has asked the server not to echo (IAC DONT ECHO): it echoes
    // by itself then.
    bool serverEchoes() const { return echo != Option::Off; }

private:
    // The state of one of our options: not in force, offered and not yet answered, or
    // agreed.
    enum class Option { Off, Offered, On };
    void request(unsigned char verb, unsigned char option);
    void agree(Option& state, unsigned char option);
    void refuse(Option& state, unsigned char option);
    void reply(unsigned char verb, unsigned char option);
    QList<Piece>* pieces = nullptr; // where split() puts its answers

    enum class State { Data, Command, Option, Subnegotiation, SubnegotiationCommand };
    State state = State::Data;
    unsigned char verb = 0;
    // The server echoes from the start (the console's own line assembly), whether the
    // client negotiates or not.
    Option echo = Option::On;
    Option suppressGoAhead = Option::Off;
};

// Text for a telnet client: Latin-1 bytes, each data byte 255 doubled so the client
// does not read it as the start of a command.
QByteArray toTelnetBytes(const QString& text);
