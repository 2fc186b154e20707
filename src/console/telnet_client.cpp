#include "console/telnet_client.h"

#include "base/text_bytes.h"
#include "console/console_host.h"

#include <QVersionNumber>

namespace {
// What one read takes from the socket at most; the rest waits for the next read.
constexpr qint64 readChunkLimit = 64 * 1024;
} // namespace

QString dottedPeerAddress(const QTcpSocket& socket) {
    const QHostAddress address = socket.peerAddress();
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

TelnetClient::TelnetClient(QTcpSocket* socket, qint16 slot, ConsoleHost& host, QObject* parent)
    : QObject(parent), socket(socket), slotNumber(slot), host(host),
      peerAddress(dottedPeerAddress(*socket)), session(*this, host.consoleTexts()) {
    socket->setParent(this);
    socket->setReadBufferSize(readChunkLimit);
    connect(socket, &QTcpSocket::readyRead, this, &TelnetClient::Telnet_DataArrival);
    connect(socket, &QTcpSocket::errorOccurred, this, &TelnetClient::Telnet_Error);
    connect(socket, &QTcpSocket::disconnected, this, &TelnetClient::Telnet_Close);
}

bool TelnetClient::isOpen() const {
    return !closedByServer && socket->state() == QAbstractSocket::ConnectedState;
}

void TelnetClient::greet() {
    const ConsoleTexts texts = host.consoleTexts();
    const QString& nl = texts.telnetNewline;
    const QString version = QVersionNumber::fromString(QStringLiteral(TARNBY_VERSION)).toString();
    writeToClient(toTelnetBytes(QStringLiteral("Tarnby V") + version + nl + nl +
                                QStringLiteral("Type 'Help' for Help") + nl));
    writeToClient(toTelnetBytes(texts.telnetPrompt));
}

void TelnetClient::Telnet_DataArrival() {
    while (isOpen() && socket->bytesAvailable() > 0)
        session.receive(socket->read(readChunkLimit));
}

void TelnetClient::writeToClient(const QByteArray& bytes) {
    if (!isOpen())
        return;
    socket->write(bytes);
    if (socket->bytesToWrite() <= maxUnreadOutput)
        return;
    socket->flush(); // hands the system what it takes now, without waiting
    if (socket->bytesToWrite() > maxUnreadOutput)
        closeNow(End::NotReading);
}

void TelnetClient::closeFromServer() {
    if (closedByServer)
        return;
    closedByServer = true;
    endedHow = End::ByServer;
    session.end();
    socket->disconnectFromHost(); // sends what is still queued, then closes
}

void TelnetClient::closeNow(End how) {
    if (closedByServer)
        return;
    closedByServer = true;
    endedHow = how;
    session.end();
    socket->abort();
}

void TelnetClient::Telnet_Error(QAbstractSocket::SocketError error) {
    // A peer that closes is reported as an error too; its disconnect follows.
    if (error != QAbstractSocket::RemoteHostClosedError)
        closeNow(End::ByServer);
}

void TelnetClient::Telnet_Close() {
    session.end();
    Q_EMIT ended(slotNumber, endedHow);
}

const Settings& TelnetClient::settings() const {
    return host.settings();
}

QDateTime TelnetClient::now() const {
    return host.now();
}

QString TelnetClient::sendComposed(const QString& toCall, const QString& typed) {
    return host.sendComposed(toCall, typed);
}

void TelnetClient::displayMessage(const QString& sender, const QString& text,
                                  const QString& addressee) {
    host.displayMessage(sender, text, addressee);
}
