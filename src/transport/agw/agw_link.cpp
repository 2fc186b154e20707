/*
 * Runs the TCP connection to an AGW Packet Engine. start checks the home call and connects.
 * AGW_Connect asks for the version and port information and turns monitoring on. AGW_DataArrival
 * cuts the stream into frames and passes monitored ones through decodeRXAGW to deliver, while
 * sendViaAGW builds and writes outgoing frames. Every failure goes through markDown, which clears
 * up and schedules the backoff timer, whose tryAgain reconnects; enginePorts holds the port count
 * last reported, -1 until a G answer comes.
 */
#include "transport/agw/agw_link.h"

#include "base/callsign.h"
#include "base/text_bytes.h"
#include "transport/connection_words.h"
#include "transport/write_limit.h"

namespace {
// The most read from the socket at once, and the most Qt buffers for it: with the
// splitter's own limit this bounds the memory a flood from the engine can take.
constexpr qint64 readChunk = 64 * 1024;
constexpr qint64 socketBufferBytes = 256 * 1024;
} // namespace

AgwLink::AgwLink(const Settings& settings, QString receiveLogPath, QObject* parent)
    : Link(parent), homeCall(settings.HOME_CALLSIGN), unproto(settings.UNPROTO),
      host(settings.AGW_HOST), portSetting(settings.AGW_PORT),
      enginePort(settings.port(&Settings::AGW_PORT)),
      transmitPort(agw::txPortFor(settings.AGW_TX_PORT)), backoff(this),
      receiveLog(std::move(receiveLogPath)) {
    AGW.setReadBufferSize(socketBufferBytes);
    backoff.setHost(host);
    connect(&AGW, &QTcpSocket::connected, this, &AgwLink::AGW_Connect);
    connect(&AGW, &QTcpSocket::readyRead, this, &AgwLink::AGW_DataArrival);
    connect(&AGW, &QTcpSocket::errorOccurred, this, &AgwLink::AGW_Error);
    connect(&AGW, &QTcpSocket::disconnected, this, &AgwLink::AGW_Close);
    connect(&backoff, &ReconnectTimer::tryAgain, this, &AgwLink::reconnectNow);
}

AgwLink::~AgwLink() {
    // The socket's destructor may still report the close: nobody is listening any more.
    AGW.disconnect(this);
}

void AgwLink::start() {
    // Every frame carries the call sign: with one the engine cannot send, the link stays
    // down until it is corrected.
    if (const Words problem = callsignProblem(homeCall, CallsignRule::Ax25); !problem.isEmpty()) {
        Q_EMIT connectedChanged(false);
        Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP("Words", "AGW link not started: "
                                                                "HOME_CALLSIGN: %1; correct it in "
                                                                "the settings"),
                                     {problem}));
        return;
    }
    // A transmit-port problem is only reported; the connection still goes ahead.
    if (!transmitPort.problem.isEmpty())
        Q_EMIT statusText(transmitPort.problem);
    connectAGW();
}

bool AgwLink::isConnected() const {
    // Both are needed: the socket is connected before the three opening frames are written, and up
    // is set only after they are.
    return up && AGW.state() == QAbstractSocket::ConnectedState;
}

QString AgwLink::engineAddress() const {
    return host + QLatin1Char(':') + portSetting;
}

void AgwLink::connectAGW() {
    // A connect that is under way or open is left alone, so a retry that fires meanwhile does not
    // start a second one.
    if (AGW.state() != QAbstractSocket::UnconnectedState)
        return;
    if (!enginePort) {
        Q_EMIT statusText(
            Words::say(QT_TRANSLATE_NOOP("Words", "AGW_PORT \"%1\" is not a TCP port number"),
                       {Words::plain(portSetting)}));
        Q_EMIT connectedChanged(false); // trying again would not help
        return;
    }
    // Emptied so that bytes left over from the previous connection are not read as the start of a
    // frame on the new one.
    splitter.reset();
    AGW.connectToHost(host, *enginePort);
}

void AgwLink::reconnectNow() {
    Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP("Words", "Reconnecting to the AGW engine at %1"),
                                 {Words::plain(engineAddress())}));
    connectAGW();
}

void AgwLink::AGW_Connect() {
    enginePorts = -1; // the engine may have been restarted with other ports
    // Version, port information, monitoring on. "m" toggles monitoring, so it is sent
    // once per connection.
    for (char kind : {'R', 'G', 'm'}) {
        // The opening frames have no calls or data and use radio port 0; if any of them cannot be
        // written, the connection is dropped and up stays false.
        const QString error = agwSendFrame({}, {}, {}, kind, 0);
        if (!error.isEmpty()) {
            dropConnection(connectionwords::failed(QStringLiteral("AGW"), error));
            return;
        }
    }
    up = true;
    backoff.reset();
    Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP("Words", "Connected to the AGW engine at %1"),
                                 {Words::plain(engineAddress())}));
    Q_EMIT connectedChanged(true);
}

void AgwLink::AGW_Error(QAbstractSocket::SocketError error) {
    Q_EMIT statusText(connectionwords::socketError(QStringLiteral("AGW"), engineAddress(), error,
                                                   AGW.errorString(), up));
    // Aborted before markDown so that the socket is unconnected when the retry calls connectAGW,
    // whose state check would otherwise skip it.
    AGW.abort();
    markDown();
}

void AgwLink::AGW_Close() {
    markDown();
}

void AgwLink::dropConnection(const Words& why) {
    Q_EMIT statusText(why);
    AGW.abort();
    markDown();
}

void AgwLink::markDown() {
    const bool wasUp = up;
    up = false;
    // Down is reported when the link was up, or when the backoff timer is not already waiting;
    // otherwise nothing is emitted again.
    if (wasUp || !backoff.waiting())
        Q_EMIT connectedChanged(false);
    backoff.schedule();
}

void AgwLink::AGW_DataArrival() {
    // Reads at most readChunk at a time and takes every whole frame out of the splitter before
    // reading the next chunk.
    while (AGW.bytesAvailable() > 0) {
        splitter.feed(AGW.read(readChunk));
        agw::FrameView frame;
        for (;;) {
            const AgwStreamSplitter::Next next = splitter.next(frame);
            if (next == AgwStreamSplitter::Next::NeedMore)
                break;
            if (next == AgwStreamSplitter::Next::OutOfStep) {
                dropConnection(Words::say(
                    QT_TRANSLATE_NOOP("Words", "AGW stream out of step (a frame of %1 data "
                                               "bytes): connection dropped, reconnecting"),
                    {Words::plain(QString::number(splitter.offendingLength()))}));
                return;
            }
            // Reading stops when handleFrame returns false, or when the socket left the connected
            // state during handling; the remaining bytes are left unread.
            if (!handleFrame(frame) || AGW.state() != QAbstractSocket::ConnectedState)
                return;
        }
    }
}

bool AgwLink::handleFrame(const agw::FrameView& frame) {
    // A G frame is the answer to the port-information request sent on connect.
    if (frame.kind == 'G') {
        checkTxPort(frame.data);
        return true;
    }
    // Otherwise only monitored frames matter: "U" heard by the radio, "T" sent by it.
    if (frame.kind != 'U' && frame.kind != 'T')
        return true;
    AgwDecoded decoded = decodeRXAGW(frame.data, homeCall);
    // Our own transmission as the engine reports it is not a copy someone repeated.
    if (frame.kind == 'T')
        decoded.packet.own = false;
    // A packet that failed to decode is logged with its raw data and is still passed on to
    // deliver.
    if (!decoded.failure.isEmpty()) {
        const QString problem = receiveLog.record(decoded.failure, frame.data.toByteArray());
        if (!problem.isEmpty())
            Q_EMIT statusText(Words::plain(problem));
    }
    return deliver(decoded.packet, homeCall);
}

void AgwLink::checkTxPort(QByteArrayView portInformation) {
    // The answer to "G" starts with the number of radio ports: "2;Port1 ...;Port2 ...;".
    const qsizetype semicolon = portInformation.indexOf(';');
    // Only the text before the first semicolon is read; without a semicolon the whole answer is
    // the count. "2;Port1 ...;" gives 2.
    const QByteArray count =
        (semicolon < 0 ? portInformation : portInformation.first(semicolon)).toByteArray();
    bool isNumber = false;
    const int ports = count.trimmed().toInt(&isNumber);
    if (!isNumber || ports < 0 || ports > 256)
        return;
    enginePorts = ports;
    // transmitPort.port counts from 0: with 2 ports, port 1 passes and port 2 is reported missing.
    if (transmitPort.port < ports)
        return;
    Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP("Words", "%1: nothing is sent until it is "
                                                            "corrected in the settings"),
                                 {txPortMissing()}));
}

Words AgwLink::txPortMissing() const {
    return Words::say(QT_TRANSLATE_NOOP("Words", "AGW_TX_PORT %1 is above the %2 radio port(s) "
                                                 "the AGW engine reports"),
                      {Words::plain(QString::number(int(transmitPort.port) + 1)),
                       Words::plain(QString::number(enginePorts))});
}

bool AgwLink::sendViaAGW(const QString& payload, const std::optional<QString>& path) {
    const char* const notSent = QT_TRANSLATE_NOOP("Words", "Not sent: %1");
    // The checks run in order and the first problem found is kept: home call, connection, transmit
    // port, then building the frame.
    Words problem = agw::homeCallProblem(homeCall);
    if (problem.isEmpty() && !isConnected())
        problem = Words::say(
            QT_TRANSLATE_NOOP("Words", "Not sent: no connection to the AGW engine at %1"),
            {Words::plain(engineAddress())});
    // An engine given a port it does not have may send on another one (Dire Wolf sends
    // on its first): nothing goes out on a port the engine did not report.
    if (problem.isEmpty() && enginePorts >= 0 && transmitPort.port >= enginePorts)
        problem = Words::say(notSent, {txPortMissing()});
    if (problem.isEmpty()) {
        const QString to = QStringLiteral("APRS");
        // A given path, even an empty one, replaces UNPROTO; an empty result sends a plain M frame
        // with no via block.
        const QString& digipeaters = path ? *path : unproto;
        QString failure;
        if (digipeaters.isEmpty()) {
            failure = agwSendFrame(homeCall, to, toBytes(payload), 'M', transmitPort.port);
        } else {
            const agw::Built via = agw::buildViaList(digipeaters);
            failure = via.ok() ? agwSendFrame(homeCall, to, toBytes(payload), 'V',
                                              transmitPort.port, via.bytes)
                               : (path ? QStringLiteral("Path: ") : QStringLiteral("UNPROTO: ")) +
                                     via.error;
        }
        if (!failure.isEmpty())
            problem = Words::say(notSent, {Words::plain(failure)});
    }
    // Kept even when empty, so sendProblem tells the outcome of the latest send.
    sendProblem = problem;
    if (problem.isEmpty())
        return true;
    Q_EMIT statusText(problem);
    return false;
}

QString AgwLink::agwSendFrame(const QString& callFrom, const QString& callTo,
                              const QByteArray& data, char kind, quint8 port,
                              const QByteArray& viaBlock) {
    // Only the M and V data frames carry PID 0xF0; the R, G and m requests carry 0.
    const quint8 pid = kind == 'V' || kind == 'M' ? agw::pidNoLayer3 : 0;
    const agw::Built frame = agw::buildFrame(callFrom, callTo, data, kind, port, pid, viaBlock);
    if (!frame.ok())
        return frame.error;
    // When too much is already waiting unwritten, the connection is dropped and reconnects instead
    // of the buffer growing.
    if (wouldOverfillWriteBuffer(AGW.bytesToWrite(), frame.bytes.size())) {
        const qint64 waiting = AGW.bytesToWrite();
        dropConnection(Words::say(
            QT_TRANSLATE_NOOP("Words", "AGW engine at %1 reads nothing of "
                                       "what is sent (%2 KiB wait to be "
                                       "written): connection dropped, "
                                       "reconnecting"),
            {Words::plain(engineAddress()), Words::plain(QString::number(waiting / 1024))}));
        return QStringLiteral("the AGW engine is not reading");
    }
    // A short write is a failure, reported with the socket's error text.
    if (AGW.write(frame.bytes) != frame.bytes.size())
        return AGW.errorString();
    return {};
}
