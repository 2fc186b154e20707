#pragma once
// The link to an AGW Packet Engine over its TCP programming interface: asks for the
// version and ports and switches monitoring on at each connection, decodes the monitored
// frames, acknowledges messages to the user through itself, and sends APRS payloads as
// unproto frames to APRS, through the UNPROTO digipeater path when there is one. A lost
// connection is tried again after 5 s, doubling to 5 minutes.
#include "base/settings.h"
#include "transport/agw/agw_monitor_decoder.h"
#include "transport/agw/agw_receive_log.h"
#include "transport/agw/agw_send_checks.h"
#include "transport/agw/agw_stream_splitter.h"
#include "transport/link.h"
#include "transport/reconnect_timer.h"

#include <QTcpSocket>

class AgwLink : public Link {
    Q_OBJECT
public:
    // Reads HOME_CALLSIGN, AGW_HOST, AGW_PORT, AGW_TX_PORT and UNPROTO from `settings`
    // now; `receiveLogPath` is the file "vandrel.err" of the data folder.
    AgwLink(const Settings& settings, QString receiveLogPath, QObject* parent = nullptr);
    ~AgwLink() override;

    void start() override;
    bool isConnected() const override;
    bool sendPayload(const QString& payload) override { return sendViaAGW(payload); }
    bool sendPayloadVia(const QString& payload, const std::optional<QString>& path) override {
        return sendViaAGW(payload, path);
    }

    void connectAGW();
    // Sends one payload as an unproto frame from HOME_CALLSIGN to APRS, through `path`
    // (empty: direct) or else UNPROTO. False, with a status text, when it could not be
    // handed to the engine.
    bool sendViaAGW(const QString& payload, const std::optional<QString>& path = std::nullopt);
    // Builds one frame and hands it to the socket. Returns an error text, empty on
    // success. "V" and "M" frames carry PID F0, the others 0.
    QString agwSendFrame(const QString& callFrom, const QString& callTo, const QByteArray& data,
                         char kind, quint8 port, const QByteArray& viaBlock = {});

    // The radio port of the frames this link sends (AGW_TX_PORT counted from 0).
    quint8 txPort() const { return transmitPort.port; }
    // The waits between connection attempts (tests shorten them).
    ReconnectTimer& reconnection() { return backoff; }

private:
    void AGW_Connect();
    void AGW_DataArrival();
    void AGW_Error(QAbstractSocket::SocketError error);
    void AGW_Close();
    void reconnectNow();
    // Closes the connection with `why` in the status line and tries again later.
    void dropConnection(const Words& why);
    void markDown();
    // Handles one received frame. False when the link went away meanwhile.
    bool handleFrame(const agw::FrameView& frame);
    QString engineAddress() const;
    // Takes the number of radio ports from the engine's port information, and tells the
    // user when AGW_TX_PORT is beyond them.
    void checkTxPort(QByteArrayView portInformation);
    Words txPortMissing() const;

    const QString homeCall;
    const QString unproto;
    const QString host;
    const QString portSetting;
    const std::optional<quint16> enginePort; // none when AGW_PORT names no port
    const agw::TxPort transmitPort;

    QTcpSocket AGW;
    AgwStreamSplitter splitter;
    ReconnectTimer backoff;
    AgwReceiveLog receiveLog;
    bool up = false;      // the connection is open and the requests are sent
    int enginePorts = -1; // the radio ports the engine reported; -1 before it answered
};
