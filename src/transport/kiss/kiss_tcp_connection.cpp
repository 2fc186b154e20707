/*
 * Connects a QTcpSocket to the host and a port parsed once, from 1 to 65535. wasOpen records that
 * connected was seen, which tells a lost connection apart from one that never came up or one
 * closed on purpose. An error aborts the socket and emits failed worded by
 * connectionwords::socketError. A disconnect after a connection emits failed as lost.
 */
#include "transport/kiss/kiss_tcp_connection.h"

#include "base/settings.h"
#include "transport/connection_words.h"

namespace {
// What Qt buffers of what the TNC sends: past this TCP holds the TNC back.
constexpr qint64 socketBufferBytes = 256 * 1024;
} // namespace

KissTcpConnection::KissTcpConnection(QString host, QString port, QObject* parent)
    : KissConnection(parent), host(std::move(host)), portSetting(std::move(port)),
      port(wholeNumber(portSetting, 1, 65535)) {
    socket.setReadBufferSize(socketBufferBytes);
    connect(&socket, &QTcpSocket::connected, this, [this] {
        wasOpen = true;
        Q_EMIT opened();
    });
    connect(&socket, &QTcpSocket::readyRead, this, &KissConnection::readyRead);
    // wasOpen is passed so the words can tell a lost connection from a failed attempt. It is
    // cleared before abort(), so a disconnected signal that abort() may raise does not report a
    // second failure.
    connect(&socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        const Words words =
            connectionwords::socketError(QStringLiteral("KISS TNC ") + address(), address(), error,
                                         socket.errorString(), wasOpen);
        wasOpen = false;
        socket.abort();
        Q_EMIT failed(words);
    });
    // Only a connection that came up and was neither aborted on an error nor closed on purpose
    // counts as lost; both of those clear wasOpen.
    connect(&socket, &QTcpSocket::disconnected, this, [this] {
        if (!wasOpen)
            return;
        wasOpen = false;
        Q_EMIT failed(connectionwords::lost(name()));
    });
}

KissTcpConnection::~KissTcpConnection() {
    socket.disconnect(this);
}

QString KissTcpConnection::address() const {
    return host + QLatin1Char(':') + portSetting;
}

QString KissTcpConnection::name() const {
    return QStringLiteral("KISS TNC ") + address();
}

Words KissTcpConnection::settingProblem() const {
    if (!port)
        return Words::say(QT_TRANSLATE_NOOP("Words", "KISS_PORT \"%1\" is not a TCP port number"),
                          {Words::plain(portSetting)});
    return {};
}

void KissTcpConnection::open() {
    // A no-op unless the socket is unconnected, so a retry while connecting or connected does
    // nothing.
    if (!port || socket.state() != QAbstractSocket::UnconnectedState)
        return;
    wasOpen = false;
    socket.connectToHost(host, *port);
}
