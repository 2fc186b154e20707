#include "console/telnet_client.h"

#include "base/text_bytes.h"
#include "console/net_commands.h"
#include "station/logon_throttle.h"
#include "station/source_address.h"
#include "station/station.h"

#include <QVersionNumber>
#include <utility>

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

TelnetClient::TelnetClient(QTcpSocket* socket, qint16 slot, Station& station,
                           LogonThrottle& throttle, std::chrono::milliseconds logonTimeout,
                           QObject* parent)
    : QObject(parent), socket(socket), slotNumber(slot), station(station),
      peerAddress(dottedPeerAddress(*socket)), peerSource(sourceOf(socket->peerAddress())),
      throttle(throttle), session(*this, ConsoleTexts::standard()) {
    connected.start();
    logonTimer.setSingleShot(true);
    logonTimer.setInterval(logonTimeout);
    connect(&logonTimer, &QTimer::timeout, this, &TelnetClient::logonTimedOut);
    logonTimer.start();
    waitTimer.setSingleShot(true);
    connect(&waitTimer, &QTimer::timeout, this, &TelnetClient::waitEnded);
    holdTimer.setSingleShot(true);
    connect(&holdTimer, &QTimer::timeout, this, &TelnetClient::holdEnded);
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
    const ConsoleTexts texts = ConsoleTexts::standard();
    const QString& nl = texts.telnetNewline;
    const QString version = QVersionNumber::fromString(QStringLiteral(TARNBY_VERSION)).toString();
    // The option offer first: a telnet client then leaves the echo to the server.
    writeToClient(session.offerOptions());
    writeToClient(toTelnetBytes(QStringLiteral("Tarnby V") + version + nl + nl +
                                QStringLiteral("Type 'Help' for Help") + nl));
    writeToClient(toTelnetBytes(texts.telnetPrompt));
}

void TelnetClient::Telnet_DataArrival() {
    // While the session waits, what the client sends stays in the socket (bounded by its
    // read buffer), and TCP holds the client back.
    while (isOpen() && !session.isWaiting() && socket->bytesAvailable() > 0)
        session.receive(socket->read(readChunkLimit));
    if (isLoggedOn() && logonTimer.isActive()) {
        logonTimer.stop();
        throttle.succeeded(peerSource);
    }
}

bool TelnetClient::logonMustWait() {
    if (answerHeld())
        return true; // the hold's end takes the input up again
    const std::chrono::milliseconds wait = throttle.waitBeforeCheck(peerSource);
    if (wait.count() <= 0)
        return false;
    if (!waitTimer.isActive())
        waitTimer.start(wait);
    return true;
}

void TelnetClient::waitEnded() {
    if (!isOpen())
        return;
    session.resume();
    Telnet_DataArrival();
}

void TelnetClient::holdEnded() {
    if (!isOpen())
        return;
    writeToClient(std::exchange(heldOutput, QByteArray()));
    if (closeAfterHold)
        closeFromServer();
    else
        waitEnded();
}

void TelnetClient::logonFailed() {
    const std::chrono::milliseconds hold = throttle.failed(peerSource);
    if (hold.count() > 0)
        holdTimer.start(hold);
    station.statusBoard().setStatus(
        QStringLiteral("Telnet Logon Failed: [%1] %2 failed logon(s) from this "
                       "address; it waits %3 s before the next")
            .arg(peerAddress)
            .arg(throttle.failureCount(peerSource))
            .arg(throttle.sourceWait(peerSource).count() / 1000.0));
}

void TelnetClient::logonTimedOut() {
    if (isOpen() && !isLoggedOn())
        closeWithNotice(End::NoLogon, QStringLiteral("No logon within %1 s: closing")
                                          .arg(logonTimer.intervalAsDuration().count() / 1000.0));
}

void TelnetClient::replace() {
    closeWithNotice(End::Replaced,
                    QStringLiteral("Closed to make room for a new connection: connected a while "
                                   "ago and not logged on"));
}

void TelnetClient::closeWithNotice(End how, const QString& notice) {
    if (closedByServer)
        return;
    holdTimer.stop(); // a held answer goes out ahead of the notice
    writeToClient(std::exchange(heldOutput, QByteArray()));
    const QString& nl = ConsoleTexts::standard().telnetNewline;
    writeToClient(toTelnetBytes(nl + notice + nl));
    closedByServer = true;
    endedHow = how;
    session.end();
    socket->disconnectFromHost(); // sends the notice, then closes
}

void TelnetClient::writeToClient(const QByteArray& bytes) {
    if (!isOpen())
        return;
    if (answerHeld()) {
        heldOutput += bytes; // the session takes no input meanwhile: a reply or two
        return;
    }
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
    if (answerHeld()) {
        closeAfterHold = true;
        session.end();
        return;
    }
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
    return station.settings();
}

QDateTime TelnetClient::now() const {
    return station.clock().now();
}

QString TelnetClient::write(const QString& to, const QString& typed) {
    return refusalText(station.outgoing().write(to, typed));
}

QString TelnetClient::sendBulletin(const QString& id, const QString& text) {
    return station.bulletins().sendBulletin(id, text);
}

QString TelnetClient::netCommand(const QString& word, const QString& rest) {
    return runNetCommand(station.nets(), word, rest);
}

QString TelnetClient::servicesText(const QString& nl) {
    return servicesHelp(nl);
}

void TelnetClient::displayMessage(const QString& sender, const QString& text,
                                  const QString& addressee) {
    station.messages().displayMessage(sender, text, addressee);
}

QStringList TelnetClient::pageAddresses() const {
    return station.pageAddresses();
}
