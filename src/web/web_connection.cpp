#include "web/web_connection.h"

#include <QSslSocket>
#include <QTcpSocket>

WebConnection::WebConnection(QTcpSocket* socket, QString source, QObject* parent)
    : QObject(parent), tcp(socket), from(std::move(source)) {
    tcp->setParent(this);
    // Qt reads at most this much ahead: a head and the largest body fit, more waits in
    // the network and holds the sender back.
    tcp->setReadBufferSize(64 * 1024);
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, tcp, &QTcpSocket::abort);
    connect(tcp, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(tcp, &QTcpSocket::readyRead, this, &WebConnection::readRequests);
    connect(tcp, &QTcpSocket::bytesWritten, this, &WebConnection::readRequests);
    if (auto* secure = qobject_cast<QSslSocket*>(tcp);
        secure && secure->mode() == QSslSocket::UnencryptedMode) {
        phase = Phase::Handshake;
        connect(secure, &QSslSocket::encrypted, this, [this] {
            phase = Phase::Head;
            wait(idleMs);
            readRequests();
        });
        // A failed handshake ends the connection at once, not at the deadline.
        connect(secure, &QSslSocket::sslErrors, tcp, &QTcpSocket::abort);
        connect(secure, &QAbstractSocket::errorOccurred, this, [this] {
            if (phase == Phase::Handshake)
                tcp->abort();
        });
        wait(handshakeMs);
        secure->startServerEncryption();
    } else {
        wait(idleMs);
    }
}

bool WebConnection::idle() const {
    return phase == Phase::Handshake || (phase == Phase::Head && !requestBegun);
}

void WebConnection::wait(int ms) {
    deadline.start(ms);
}

void WebConnection::readRequests() {
    while (tcp->state() == QAbstractSocket::ConnectedState) {
        if (phase == Phase::Head) {
            if (tcp->bytesAvailable() == 0 || tcp->bytesToWrite() > maxUnsent)
                return;
            if (!requestBegun) {
                // The whole request must be in within requestMs of its first byte.
                requestBegun = true;
                wait(requestMs);
            }
            const QByteArray bytes = tcp->peek(webrequest::maxHeadBytes + 4);
            const qsizetype length = webrequest::headLength(bytes);
            if (length < 0 && bytes.size() <= webrequest::maxHeadBytes)
                return;
            webrequest::RequestHead head;
            if (length < 0 || length > webrequest::maxHeadBytes + 4) {
                head.status = 431;
                head.error = QStringLiteral("The request's header fields are too long.");
                head.closeAfter = true;
            } else {
                head = webrequest::parseHead(QByteArrayView(bytes).first(length));
            }
            if (head.status != 0 || head.upgrade) {
                // Left unread: the connection closes after the refusal, or a WebSocket
                // reads the upgrade request itself.
                deliver(head, {});
                return;
            }
            tcp->skip(length);
            pending = head;
            phase = Phase::Body;
        }
        if (phase == Phase::Body) {
            if (tcp->bytesAvailable() < pending.contentLength)
                return;
            const QByteArray body = tcp->read(pending.contentLength);
            deliver(pending, body);
            return;
        }
        return;
    }
}

void WebConnection::deliver(const webrequest::RequestHead& head, const QByteArray& body) {
    phase = Phase::Answering;
    closeAfter = head.closeAfter;
    deadline.stop();
    Q_EMIT requestArrived(this, head, body);
}

void WebConnection::send(const QByteArray& bytes, bool close) {
    if (phase != Phase::Answering || tcp->state() != QAbstractSocket::ConnectedState)
        return;
    if (tcp->write(bytes) != bytes.size()) {
        tcp->abort();
        return;
    }
    requestBegun = false;
    if (close || closeAfter) {
        phase = Phase::Closing;
        // Sent first, then closed; a peer that does not take it is cut at the deadline.
        wait(idleMs);
        tcp->disconnectFromHost();
        return;
    }
    phase = Phase::Head;
    wait(idleMs);
    // A request that came behind this one (pipelined) is read once this call is done.
    QMetaObject::invokeMethod(this, &WebConnection::readRequests, Qt::QueuedConnection);
}

QTcpSocket* WebConnection::release() {
    deadline.stop();
    tcp->disconnect(this);
    tcp->setParent(nullptr);
    QTcpSocket* socket = tcp;
    phase = Phase::Closing;
    deleteLater();
    return socket;
}
