#pragma once
// The "Internet" transport: a TCP connection to an APRS-IS server. It logs on with the
// user's call sign, sends the filter, picks messages and acks for the user out of the
// server's lines, acknowledges messages through itself, sends the user's packets, and
// after a loss tries again on its own, waiting longer after each failed try.
#include "base/settings.h"
#include "transport/aprsis/aprs_is_line_splitter.h"
#include "transport/link.h"
#include "transport/reconnect_timer.h"

#include <QTcpSocket>
#include <QTimer>

class AprsIsLink : public Link {
    Q_OBJECT
public:
    // `settings` must outlive the link; it is read each time the link connects.
    explicit AprsIsLink(const Settings& settings, QObject* parent = nullptr);
    ~AprsIsLink() override;

    void start() override { connectAPRSServer(); }
    bool isConnected() const override;
    bool sendPayload(const QString& payload) override { return sendViaAPRSServer(payload); }
    Words sendRefusal() const override;
    // Sends the filter again on the open connection when the calls change it.
    void setListenedCalls(const QStringList& calls) override;

    // (Re)connects to NET_HOST:NET_PORT with the settings as they are now, closing an
    // open connection first.
    void connectAPRSServer();
    // Sends one packet from the user's station. On a link that is down nothing is sent,
    // the status line says so and the caller keeps the message.
    bool sendViaAPRSServer(const QString& payload);

    // The first wait before trying again after a loss (tests shorten it).
    void setFirstReconnectDelay(ReconnectBackoff::Delay first) {
        reconnection.setDelays(first, ReconnectBackoff::defaultLongest);
    }
    // How long the server may stay silent before the link counts as lost. Servers send
    // a comment every 20 s, so two minutes of silence means a dead connection (or a
    // connection attempt that is going nowhere).
    static constexpr std::chrono::milliseconds defaultSilenceLimit{120000};
    void setSilenceLimit(std::chrono::milliseconds limit) { silenceTimer.setInterval(limit); }

private:
    void openConnection();
    void closeQuietly();
    void APRSServer_Connect();
    void APRSServer_DataArrival();
    void APRSServer_Close();
    void APRSServer_Error(QAbstractSocket::SocketError error);
    // Applies what one line holds (Link::deliver). False when the link was deleted or its
    // connection closed meanwhile: nothing more of what was read may be handled.
    bool handleLine(QByteArrayView line);
    void APRSServer_Silent();
    void linkLost(const Words& reason);
    bool writeLine(const QString& line);
    QString filterLine() const;

    const Settings& settings;
    // What the link connected with: a change of settings reaches it at the next connect.
    Settings used;
    quint16 port = 0;
    QTcpSocket APRSServer{this};
    AprsIsLineSplitter splitter;
    ReconnectTimer reconnection;
    QTimer silenceTimer;
    bool logonUnverified = false; // the server's reply to this connection's log-on
    bool wasOpen = false;         // this connection was made (its loss is "Lost")
    QString sentFilter;           // the filter line this connection was last given
    QStringList listenedCalls;    // asked for besides NET_FILTER (messages to these calls)
};
