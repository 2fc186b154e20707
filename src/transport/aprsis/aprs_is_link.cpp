#include "transport/aprsis/aprs_is_link.h"

#include "base/callsign.h"
#include "base/text_bytes.h"
#include "messaging/aprs_text.h"
#include "transport/aprsis/aprs_is_decoder.h"
#include "transport/aprsis/aprs_is_lines.h"
#include "transport/aprsis/aprs_is_logon_reply.h"
#include "transport/connection_words.h"
#include "transport/write_limit.h"

#include <QSignalBlocker>

namespace {

// The most Qt buffers from the server, and the most read at once: a server that writes
// faster than the lines are handled is held back by TCP instead of filling memory.
constexpr qint64 socketBufferBytes = 64 * 1024;

const QString peerName = QStringLiteral("APRS Server");

} // namespace

AprsIsLink::AprsIsLink(const Settings& settings, QObject* parent)
    : Link(parent), settings(settings) {
    APRSServer.setReadBufferSize(socketBufferBytes);
    connect(&reconnection, &ReconnectTimer::tryAgain, this, &AprsIsLink::openConnection);
    silenceTimer.setSingleShot(true);
    silenceTimer.setInterval(defaultSilenceLimit);
    connect(&silenceTimer, &QTimer::timeout, this, &AprsIsLink::APRSServer_Silent);
    connect(&APRSServer, &QTcpSocket::connected, this, &AprsIsLink::APRSServer_Connect);
    connect(&APRSServer, &QTcpSocket::readyRead, this, &AprsIsLink::APRSServer_DataArrival);
    connect(&APRSServer, &QTcpSocket::disconnected, this, &AprsIsLink::APRSServer_Close);
    connect(&APRSServer, &QTcpSocket::errorOccurred, this, &AprsIsLink::APRSServer_Error);
}

AprsIsLink::~AprsIsLink() {
    // Closing the socket as it goes must not reach this half-destroyed link.
    APRSServer.disconnect(this);
    APRSServer.abort();
}

bool AprsIsLink::isConnected() const {
    return APRSServer.state() == QAbstractSocket::ConnectedState;
}

void AprsIsLink::connectAPRSServer() {
    reconnection.reset();
    openConnection();
}

void AprsIsLink::openConnection() {
    reconnection.cancel();
    silenceTimer.stop();
    closeQuietly();
    splitter.reset();
    wasOpen = false;
    used = settings;
    reconnection.setHost(used.NET_HOST);
    // The call sign goes into the log-on line and every packet: one that breaks the
    // APRS-IS rules would add fields to the line or log on as another station.
    if (const Words problem = callsignProblem(used.HOME_CALLSIGN, CallsignRule::Aprs);
        !problem.isEmpty()) {
        Q_EMIT connectedChanged(false);
        Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP("Words", "APRS Server not connected: "
                                                                "HOME_CALLSIGN: %1; correct it in "
                                                                "the settings"),
                                     {problem}));
        return;
    }
    port = used.port(&Settings::NET_PORT).value_or(0);
    if (port == 0) {
        // Trying again cannot help until the setting is corrected.
        Q_EMIT connectedChanged(false);
        Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP("Words", "APRS Server port \"%1\" is not "
                                                                "a number from 1 to 65535: "
                                                                "correct it in the settings"),
                                     {Words::plain(used.NET_PORT)}));
        return;
    }
    silenceTimer.start();
    APRSServer.connectToHost(used.NET_HOST, port);
}

void AprsIsLink::closeQuietly() {
    // A close asked for here is no loss of its own: no status, no reconnect.
    if (APRSServer.state() != QAbstractSocket::UnconnectedState) {
        const QSignalBlocker quiet(APRSServer);
        APRSServer.abort();
    }
}

Words AprsIsLink::sendRefusal() const {
    if (!logonUnverified)
        return {};
    return Words::say(
        QT_TRANSLATE_NOOP("Words", "Not sent: the APRS server does not pass on messages from "
                                   "an unverified log-on. Set the passcode (validation code, "
                                   "NET_VALIDATION_CODE) for your call sign in the settings."));
}

void AprsIsLink::APRSServer_Connect() {
    wasOpen = true;
    logonUnverified = false;
    writeLine(constructLogon(used));
    sentFilter = filterLine();
    writeLine(sentFilter);
    Q_EMIT connectedChanged(true);
    Q_EMIT statusText(
        Words::say(QT_TRANSLATE_NOOP("Words", "Connected to APRS Server %1:%2"),
                   {Words::plain(used.NET_HOST), Words::plain(QString::number(port))}));
}

QString AprsIsLink::filterLine() const {
    return constructFilterLine(used.NET_FILTER, listenedCalls);
}

void AprsIsLink::setListenedCalls(const QStringList& calls) {
    listenedCalls = calls;
    if (!isConnected())
        return; // the next connection sends them
    const QString line = filterLine();
    if (line == sentFilter)
        return;
    sentFilter = line;
    // No filter at all any more: an empty term list asks for the messages to the user only.
    writeLine(line.isEmpty() ? QStringLiteral("#filter \r\n") : line);
}

bool AprsIsLink::writeLine(const QString& line) {
    if (line.isEmpty())
        return true;
    const QByteArray bytes = toBytes(line);
    // The server would cut a longer line or drop the connection: it is not sent at all.
    if (bytes.size() > longestAprsIsLine) {
        Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP("Words", "Not sent to the APRS Server: a "
                                                                "line of %1 bytes is longer than "
                                                                "the %2 bytes a server takes"),
                                     {Words::plain(QString::number(bytes.size())),
                                      Words::plain(QString::number(longestAprsIsLine))}));
        return false;
    }
    if (const qint64 waiting = APRSServer.bytesToWrite();
        wouldOverfillWriteBuffer(waiting, bytes.size())) {
        closeQuietly();
        linkLost(Words::say(QT_TRANSLATE_NOOP("Words", "APRS Server Connection dropped: the "
                                                       "server reads nothing of what is sent "
                                                       "(%1 KiB wait to be written)"),
                            {Words::plain(QString::number(waiting / 1024))}));
        return false;
    }
    return APRSServer.write(bytes) == bytes.size();
}

bool AprsIsLink::sendViaAPRSServer(const QString& payload) {
    if (!isConnected()) {
        sendProblem =
            Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: not connected to the APRS Server"));
        Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP(
            "Words", "Not connected to APRS Server: the message waits for the link to come back")));
        return false;
    }
    sendProblem = {};
    if (!writeLine(constructPacketLine(used.HOME_CALLSIGN, payload))) {
        sendProblem = Words::say(QT_TRANSLATE_NOOP("Words", "Not sent to the APRS Server"));
        return false;
    }
    return true;
}

void AprsIsLink::APRSServer_DataArrival() {
    silenceTimer.start();
    bool anyLine = false;
    // A line's signals may close the connection (or the station may reconnect): stop
    // reading then, and leave what a new connection brings to its own readyRead.
    while (isConnected() && APRSServer.bytesAvailable() > 0) {
        const QByteArray bytes = APRSServer.read(socketBufferBytes);
        bool goOn = true;
        splitter.feed(bytes, [&](QByteArrayView line) {
            anyLine = true;
            goOn = handleLine(line);
            return goOn;
        });
        if (!goOn)
            return; // the link is gone, or its connection closed or made anew
    }
    if (anyLine)
        reconnection.reset(); // the server talks to us: the next loss starts the waits afresh
}

bool AprsIsLink::handleLine(QByteArrayView line) {
    const QString& home = used.HOME_CALLSIGN;
    const InterNetLine found = decodeRXInterNet(line, home);
    if (found.kind == InterNetLine::Kind::ServerComment) {
        if (line.startsWith("# logresp "))
            logonUnverified = isUnverifiedLogonReply(line);
        const Words status = logonReplyWords(line);
        if (!status.isEmpty())
            Q_EMIT statusText(status);
        return true;
    }
    return deliver(found.packet, home) && isConnected();
}

void AprsIsLink::APRSServer_Close() {
    linkLost(connectionwords::lost(peerName));
}

void AprsIsLink::APRSServer_Error(QAbstractSocket::SocketError error) {
    // The server closing the link is reported by APRSServer_Close, which follows.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    linkLost(connectionwords::socketError(peerName,
                                          used.NET_HOST + QLatin1Char(':') + QString::number(port),
                                          error, APRSServer.errorString(), wasOpen));
}

void AprsIsLink::APRSServer_Silent() {
    closeQuietly();
    linkLost(
        Words::say(QT_TRANSLATE_NOOP("Words", "%1: nothing received for %2"),
                   {connectionwords::lost(peerName),
                    Words::plain(ReconnectBackoff::describe(silenceTimer.intervalAsDuration()))}));
}

void AprsIsLink::linkLost(const Words& reason) {
    if (reconnection.waiting())
        return; // this loss was already reported (an error followed by the close)
    silenceTimer.stop();
    const ReconnectBackoff::Delay wait = reconnection.schedule();
    Q_EMIT connectedChanged(false);
    Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP("Words", "%1; trying again in %2"),
                                 {reason, Words::plain(ReconnectBackoff::describe(wait))}));
}
