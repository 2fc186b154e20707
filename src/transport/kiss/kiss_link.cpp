/*
 * KissLink runs one KISS TNC connection and picks it from the settings. start() checks the call
 * sign and the connection's own settings before opening. On each opening the parameter frames are
 * written first, and only then is the link marked up. Bytes read go through the deframer to
 * decodeKissFrame and on to deliver(); a receiver there may delete the link, so reading stops as
 * soon as a frame handler returns false. Failures pass through tell(), which suppresses repeats
 * while down, and markDown(), which schedules the next attempt; the timer's tryAgain resets the
 * deframer and reopens.
 */
#include "transport/kiss/kiss_link.h"

#include "base/callsign.h"
#include "base/text_bytes.h"
#include "messaging/link_kind.h"
#include "transport/connection_words.h"
#include "transport/kiss/ax25_frame.h"
#include "transport/kiss/kiss_receive.h"
#include "transport/kiss/kiss_serial_connection.h"
#include "transport/kiss/kiss_tcp_connection.h"
#include "transport/write_limit.h"

namespace {

// The most read from the device at once.
constexpr qint64 readChunk = 64 * 1024;
// The destination of every frame sent: APRS traffic.
const QString destination = QStringLiteral("APRS");

// Serial comms types get a serial connection on KISS_DEVICE at KISS_SPEED; every other COMMS_TYPE
// falls through to TCP on the trimmed KISS_HOST and KISS_PORT.
std::unique_ptr<KissConnection> connectionFor(const Settings& settings) {
    if (isSerialKissCommsType(settings.COMMS_TYPE))
        return std::make_unique<KissSerialConnection>(settings.KISS_DEVICE, settings.KISS_SPEED);
    return std::make_unique<KissTcpConnection>(settings.KISS_HOST.trimmed(), settings.KISS_PORT);
}

// The call sign is checked before the UNPROTO path, so when both are wrong only the call-sign
// problem is reported; empty Words means frames can be built.
Words frameProblemFor(const QString& homeCall, const QString& unproto) {
    if (const Words problem = callsignProblem(homeCall, CallsignRule::Ax25); !problem.isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: HOME_CALLSIGN: %1"), {problem});
    if (const QString problem = ax25::pathProblem(unproto); !problem.isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: UNPROTO path: %1"),
                          {Words::plain(problem)});
    return {};
}

} // namespace

KissLink::KissLink(const Settings& settings, QObject* parent)
    : KissLink(settings, connectionFor(settings), parent) {}

// homeCall and unproto are declared before frameProblem, so frameProblemFor() sees them
// initialised; the parameter frames use port 0 when KISS_TX_PORT does not read, matching
// transmitPort's default.
KissLink::KissLink(const Settings& settings, std::unique_ptr<KissConnection> tnc, QObject* parent)
    : Link(parent), homeCall(settings.HOME_CALLSIGN), unproto(settings.UNPROTO.trimmed().toUpper()),
      parameters(
          parameterFrames(settings, quint8(settings.number(&Settings::KISS_TX_PORT).value_or(0)))),
      frameProblem(frameProblemFor(homeCall, unproto)), connection(std::move(tnc)), backoff(this) {
    // When KISS_TX_PORT does not read as a number, transmitPort stays 0 and a warning is kept for
    // start() to show; the link still runs.
    if (const std::optional<int> port = settings.number(&Settings::KISS_TX_PORT))
        transmitPort = quint8(*port);
    else
        txPortProblem = Words::say(QT_TRANSLATE_NOOP("Words", "KISS_TX_PORT \"%1\" is not a TNC "
                                                              "port from 0 to 15: sending on "
                                                              "port 0"),
                                   {Words::plain(settings.KISS_TX_PORT)});
    backoff.setHost(connection->hostForWaits());
    connect(connection.get(), &KissConnection::opened, this, &KissLink::opened);
    connect(connection.get(), &KissConnection::failed, this, &KissLink::failed);
    connect(connection.get(), &KissConnection::readyRead, this, &KissLink::readAll);
    // Each retry starts a fresh deframer, so a partial frame left from the dropped connection is
    // not joined to the new stream's first bytes.
    connect(&backoff, &ReconnectTimer::tryAgain, this, [this] {
        deframer.reset();
        connection->open();
    });
}

// Members are destroyed after this body, backoff and deframer before connection, so the
// connection's signals are cut first; a signal emitted while it is torn down then cannot reach a
// half-destroyed link.
KissLink::~KissLink() {
    connection->disconnect(this);
}

// Each of the four numeric settings that reads as a number adds one KISS frame with its command
// and a single value byte, and full duplex adds one with value 1. For example, KISS_TXDELAY "30"
// on port 0 gives one TxDelay frame carrying byte 30. With nothing set the result is empty and
// opened() writes nothing.
QByteArray KissLink::parameterFrames(const Settings& settings, quint8 port) {
    QByteArray frames;
    const std::pair<QString Settings::*, kiss::Command> numbers[] = {
        {&Settings::KISS_TXDELAY, kiss::TxDelay},
        {&Settings::KISS_PERSIST, kiss::Persistence},
        {&Settings::KISS_SLOTTIME, kiss::SlotTime},
        {&Settings::KISS_TXTAIL, kiss::TxTail},
    };
    for (const auto& [field, command] : numbers)
        if (const std::optional<int> value = settings.number(field))
            frames += kiss::encode(port, command, QByteArray(1, char(*value)));
    if (settings.isOn(&Settings::KISS_FULLDUPLEX))
        frames += kiss::encode(port, kiss::FullDuplex, QByteArray(1, '\1'));
    return frames;
}

void KissLink::start() {
    // Every frame carries the call sign: with one AX.25 cannot carry, the link stays down
    // until it is corrected.
    if (const Words problem = callsignProblem(homeCall, CallsignRule::Ax25); !problem.isEmpty()) {
        Q_EMIT connectedChanged(false);
        Q_EMIT statusText(Words::say(QT_TRANSLATE_NOOP("Words", "KISS link not started: "
                                                                "HOME_CALLSIGN: %1; correct it "
                                                                "in the settings"),
                                     {problem}));
        return;
    }
    // A connection setting that cannot work (an empty device, a bad speed or port) schedules no
    // retry, so the link stays down.
    if (const Words problem = connection->settingProblem(); !problem.isEmpty()) {
        Q_EMIT connectedChanged(false); // trying again would not help
        Q_EMIT statusText(problem);
        return;
    }
    // A bad KISS_TX_PORT is only reported; sending goes on through port 0.
    if (!txPortProblem.isEmpty())
        Q_EMIT statusText(txPortProblem);
    deframer.reset();
    connection->open();
}

// up is set only after the parameters are written, so an open connection counts as down until
// then.
bool KissLink::isConnected() const {
    return up && connection->isOpen();
}

Words KissLink::sendRefusal() const {
    return frameProblem;
}

// The parameters are written before up is set or connectedChanged(true) is emitted, so no payload
// can reach the TNC ahead of them.
void KissLink::opened() {
    if (!parameters.isEmpty() && !write(parameters)) {
        dropConnection(Words::say(QT_TRANSLATE_NOOP("Words", "%1 Connection Error: the TNC "
                                                             "parameters could not be written"),
                                  {Words::plain(connection->name())}));
        return;
    }
    up = true;
    // Cleared so that the first failure after a good connection is told even when its words match
    // the one before.
    lastTold = {};
    backoff.reset();
    Q_EMIT statusText(
        Words::say(QT_TRANSLATE_NOOP("Words", "%1 connected"), {Words::plain(connection->name())}));
    Q_EMIT connectedChanged(true);
}

void KissLink::failed(const Words& words) {
    tell(words);
    markDown();
}

// Repeats are suppressed only while down. A host that refuses every retry with the same words is
// told once until the link comes up again.
void KissLink::tell(const Words& text) {
    // A device that stays away fails the same way at every try: said once.
    if (!up && text == lastTold)
        return;
    lastTold = text;
    Q_EMIT statusText(text);
}

void KissLink::dropConnection(const Words& why) {
    tell(why);
    connection->close();
    markDown();
}

// connectedChanged(false) is emitted when the link was up, or when backoff.waiting() is false; a
// further attempt is scheduled in every case.
void KissLink::markDown() {
    const bool wasUp = up;
    up = false;
    if (wasUp || !backoff.waiting())
        Q_EMIT connectedChanged(false);
    backoff.schedule();
}

// The loop ends when the connection closes, nothing is left to read, a read fails, or feed()
// returns false. feed() is handed handleFrame's result, which is false when the link may be gone,
// so nothing of this object is touched after that.
void KissLink::readAll() {
    QIODevice& device = connection->device();
    char chunk[4096];
    while (connection->isOpen() && device.bytesAvailable() > 0) {
        // chunk holds 4096 bytes, below readChunk, so each read takes at most 4096.
        const qint64 got = device.read(chunk, qMin<qint64>(sizeof chunk, readChunk));
        if (got <= 0)
            return;
        if (!deframer.feed(QByteArrayView(chunk, got),
                           [this](QByteArrayView frame) { return handleFrame(frame); }))
            return;
    }
}

// Non-data and dropped frames are only counted, for ignoredFrames() and droppedFrames(), and
// reading goes on; only Read frames reach deliver().
bool KissLink::handleFrame(QByteArrayView frame) {
    const KissReceived received = decodeKissFrame(frame, homeCall);
    switch (received.outcome) {
    case KissReceived::Outcome::NotData:
        ++ignored;
        return true;
    case KissReceived::Outcome::Dropped:
        ++dropped;
        return true;
    case KissReceived::Outcome::Read:
        break;
    }
    // The receiver may delete the link (false) or the auto-ack may drop the connection.
    return deliver(received.packet, homeCall) && connection->isOpen();
}

bool KissLink::sendPayload(const QString& payload) {
    return sendPayloadVia(payload, std::nullopt);
}

// Checks run in order: frameProblem, an explicit path's AX.25 validity, the connection, building
// the frame, and the write. The first problem found wins. A given path is trimmed and upper-cased
// ("wide1-1" becomes "WIDE1-1"). Without one, UNPROTO is used; frameProblem already covers it.
bool KissLink::sendPayloadVia(const QString& payload, const std::optional<QString>& path) {
    Words problem = frameProblem;
    const QString digipeaters = path ? path->trimmed().toUpper() : unproto;
    if (problem.isEmpty() && path)
        if (const QString pathFault = ax25::pathProblem(digipeaters); !pathFault.isEmpty())
            problem = Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: Path: %1"),
                                 {Words::plain(pathFault)});
    if (problem.isEmpty() && !isConnected())
        problem = Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: no connection to the %1"),
                             {Words::plain(connection->name())});
    if (problem.isEmpty()) {
        const ax25::Built frame =
            ax25::buildUiFrame(homeCall, destination, digipeaters, toBytes(payload));
        if (!frame.ok())
            problem =
                Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: %1"), {Words::plain(frame.error)});
        else if (!write(kiss::encode(transmitPort, kiss::Data, frame.bytes)))
            problem = Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: the %1 is not reading"),
                                 {Words::plain(connection->name())});
    }
    // Set on every call, so lastSendProblem() is empty after a success.
    sendProblem = problem;
    if (problem.isEmpty())
        return true;
    Q_EMIT statusText(problem);
    return false;
}

// Two failures drop the connection and schedule a reconnect: too much already waiting unwritten
// for these bytes to be added, as wouldOverfillWriteBuffer judges, or a write that takes fewer
// bytes than given.
bool KissLink::write(const QByteArray& bytes) {
    QIODevice& device = connection->device();
    if (wouldOverfillWriteBuffer(device.bytesToWrite(), bytes.size())) {
        dropConnection(Words::say(QT_TRANSLATE_NOOP("Words", "%1 reads nothing of what is sent "
                                                             "(%2 KiB wait to be written): "
                                                             "connection dropped, reconnecting"),
                                  {Words::plain(connection->name()),
                                   Words::plain(QString::number(device.bytesToWrite() / 1024))}));
        return false;
    }
    if (device.write(bytes) != bytes.size()) {
        dropConnection(connectionwords::failed(connection->name(), device.errorString()));
        return false;
    }
    return true;
}
