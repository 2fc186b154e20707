#pragma once
// The link to a KISS TNC, over TCP (COMMS_TYPE KISS) or a serial line (KISS-Serial):
// sends the chosen TNC parameters after each opening, reads the TNC's frames (the APRS
// UI frames heard become packets for the station; other frames are ignored or dropped
// and counted), acknowledges messages to the user through itself, and sends APRS
// payloads as UI frames to APRS through the UNPROTO path on KISS_TX_PORT. A lost
// connection, or a device that went away, is opened again on the shared reconnect waits.
#include "base/settings.h"
#include "transport/kiss/kiss_framing.h"
#include "transport/link.h"
#include "transport/reconnect_timer.h"

#include <memory>

class KissConnection;

class KissLink : public Link {
    Q_OBJECT
public:
    // Reads COMMS_TYPE, HOME_CALLSIGN, UNPROTO and the KISS keys from `settings` now.
    explicit KissLink(const Settings& settings, QObject* parent = nullptr);
    // Over a connection of the caller's (tests).
    KissLink(const Settings& settings, std::unique_ptr<KissConnection> connection,
             QObject* parent = nullptr);
    ~KissLink() override;

    void start() override;
    bool isConnected() const override;
    bool sendPayload(const QString& payload) override;
    // Through `path` (empty: direct) instead of UNPROTO; checked as an AX.25 path first.
    bool sendPayloadVia(const QString& payload, const std::optional<QString>& path) override;
    Words sendRefusal() const override;

    // The TNC port frames are sent on (KISS_TX_PORT).
    quint8 txPort() const { return transmitPort; }
    // Frames received and not read as APRS: not data (ignored), not an APRS UI frame or
    // malformed (dropped; the deframer's too long and broken escapes among them).
    quint64 ignoredFrames() const { return ignored; }
    quint64 droppedFrames() const { return dropped + deframer.oversized + deframer.escapeErrors; }
    // The waits between connection attempts (tests shorten them).
    ReconnectTimer& reconnection() { return backoff; }

    // The parameter frames sent after opening, for the KISS_TXDELAY, KISS_PERSIST,
    // KISS_SLOTTIME, KISS_TXTAIL and KISS_FULLDUPLEX settings that are set.
    static QByteArray parameterFrames(const Settings& settings, quint8 port);

private:
    void opened();
    void failed(const Words& words);
    void readAll();
    bool handleFrame(QByteArrayView frame);
    bool write(const QByteArray& bytes);
    void dropConnection(const Words& why);
    void markDown();
    void tell(const Words& text);

    const QString homeCall;
    const QString unproto;
    quint8 transmitPort = 0;
    Words txPortProblem;
    const QByteArray parameters;
    // What AX.25 cannot carry in the frames this link would send; empty when all is well.
    const Words frameProblem;

    std::unique_ptr<KissConnection> connection;
    KissDeframer deframer;
    ReconnectTimer backoff;
    bool up = false;
    Words lastTold; // the last failure told, so that each retry does not repeat it
    quint64 ignored = 0;
    quint64 dropped = 0;
};
