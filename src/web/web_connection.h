#pragma once
// One HTTP connection of the browser face: its socket (TLS handshake included), its
// requests read one at a time within bounds, and its answers written in the order the
// requests came. The next request is not read before the one before it is answered, so
// pipelined requests are answered in order and the socket's bounded read buffer holds
// the sender back meanwhile.
//
// Deadlines, each ending the connection: the TLS handshake within handshakeMs; a request's
// head and body within requestMs of its first byte, however slowly they trickle in; the
// next request within idleMs of an answer. A head longer than maxHeadBytes is refused with
// 431 and a body announced longer than 16 KiB with 413, before any of it is read.
#include "web/request_head.h"

#include <QObject>
#include <QTimer>

class QTcpSocket;

class WebConnection : public QObject {
    Q_OBJECT
public:
    static constexpr int handshakeMs = 10000;
    static constexpr int requestMs = 20000;
    static constexpr int idleMs = 60000;
    // Answers not yet taken by the peer beyond which no further request is read.
    static constexpr qint64 maxUnsent = 1024 * 1024;

    // Takes `socket` (a connected QTcpSocket, or a QSslSocket that still has to do its
    // server handshake) as its child.
    WebConnection(QTcpSocket* socket, QString source, QObject* parent = nullptr);

    QTcpSocket* socket() const { return tcp; }
    const QString& source() const { return from; }
    // Open between requests (no request begun, no answer owed) or still in its TLS
    // handshake: one that may give way to a newcomer.
    bool idle() const;

    // Writes the answer to the request last handed out, then reads the next one, or
    // closes when `close` is set or the request asked for it.
    void send(const QByteArray& bytes, bool close);
    // Gives up the socket with the request last handed out still unread in it (a WebSocket
    // upgrade that another reader takes over); this object then deletes itself.
    QTcpSocket* release();

Q_SIGNALS:
    // A request arrived whole (or its head was refused: `head.status` set). Exactly one
    // send() or release() must follow, now or later.
    void requestArrived(WebConnection* connection, const webrequest::RequestHead& head,
                        const QByteArray& body);

private:
    enum class Phase { Handshake, Head, Body, Answering, Closing };
    void readRequests();
    void deliver(const webrequest::RequestHead& head, const QByteArray& body);
    void wait(int ms);

    QTcpSocket* tcp;
    QString from;
    Phase phase = Phase::Head;
    bool requestBegun = false;
    bool closeAfter = false;
    webrequest::RequestHead pending; // the head of the request whose body is awaited
    QTimer deadline;
};
