#pragma once
// KISS over TCP: Dire Wolf's KISS port, a LoRa APRS iGate, a TNC on the network.
#include "transport/kiss/kiss_connection.h"

#include <QTcpSocket>
#include <optional>

class KissTcpConnection : public KissConnection {
    Q_OBJECT
public:
    // `port` is the KISS_PORT setting as written.
    KissTcpConnection(QString host, QString port, QObject* parent = nullptr);
    ~KissTcpConnection() override;

    void open() override;
    void close() override {
        wasOpen = false; // closed on purpose: no "lost" for it
        socket.abort();
    }
    bool isOpen() const override { return socket.state() == QAbstractSocket::ConnectedState; }
    QIODevice& device() override { return socket; }
    QString name() const override;
    Words settingProblem() const override;
    QString hostForWaits() const override { return host; }

private:
    QString address() const;

    const QString host;
    const QString portSetting;
    const std::optional<quint16> port;
    QTcpSocket socket;
    bool wasOpen = false;
};
