/*
 * Plays the engine end of an AGW link: a loopback server keeps only the newest connection,
 * collects its bytes, and lets a test answer, close, reset or stall it. frames() cuts the
 * collected bytes by the 36-byte header's length field, and engineFrame() builds such frames for
 * send().
 */
#include "fake_agw_engine.h"

#include <sys/socket.h>

FakeAgwEngine::FakeAgwEngine() {
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, [this] {
        // A new connection replaces the current one: the old socket is deleted later and its bytes
        // are dropped; the next == client check keeps a replaced socket from adding more.
        while (QTcpSocket* next = server.nextPendingConnection()) {
            if (client)
                client->deleteLater();
            client = next;
            bytes.clear();
            ++accepted;
            connect(next, &QTcpSocket::readyRead, this, [this, next] {
                if (next == client)
                    bytes += next->readAll();
            });
        }
    });
}

QList<QByteArray> FakeAgwEngine::frames() const {
    QList<QByteArray> out;
    qsizetype at = 0;
    while (bytes.size() - at >= 36) {
        const auto* u = reinterpret_cast<const unsigned char*>(bytes.constData() + at + 28);
        // The data length is the little-endian 32-bit field at header bytes 28 to 31: bytes 05 00
        // 00 00 give 5, so the frame is 41 bytes; a partial frame at the end is left out.
        const qsizetype length = u[0] | u[1] << 8 | u[2] << 16 | qsizetype(u[3]) << 24;
        if (bytes.size() - at < 36 + length)
            break;
        out.append(bytes.mid(at, 36 + length));
        at += 36 + length;
    }
    return out;
}

void FakeAgwEngine::send(const QByteArray& data) {
    if (client) {
        client->write(data);
        client->flush();
    }
}

void FakeAgwEngine::closeConnection() {
    if (client)
        client->disconnectFromHost();
}

void FakeAgwEngine::resetConnection() {
    if (!client)
        return;
    const linger now{1, 0}; // closing with a zero linger time sends a reset
    ::setsockopt(int(client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    client->abort();
}

void FakeAgwEngine::stopReading() {
    if (!client)
        return;
    // Dropping the readyRead handler and shrinking both buffers lets the receive window fill, so
    // the peer's writes back up.
    client->disconnect(this);
    client->setReadBufferSize(1);
    client->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
}

QByteArray engineFrame(char kind, const QByteArray& data, const QByteArray& from) {
    // The kind goes at byte 4 and the sender's call from byte 8; the length is written low byte
    // first at byte 28.
    QByteArray h(36, '\0');
    h[4] = kind;
    h.replace(8, from.size(), from);
    const quint32 length = quint32(data.size());
    for (int i = 0; i < 4; ++i)
        h[28 + i] = char((length >> (8 * i)) & 0xFF);
    return h + data;
}
