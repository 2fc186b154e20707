#pragma once
// The browser face of the station: opens its server when WEB_ENABLED is true (or a port
// was given on the command line) and opens it again when the remote access settings
// change. While ACTUAL_PASSWORD is the built-in one it answers this computer only, and
// the status line says why.
#include "web/web_server.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

class Station;

class WebFace : public QObject {
    Q_OBJECT
public:
    explicit WebFace(Station& station, QObject* parent = nullptr);
    ~WebFace() override;

    // Listens on `port` whatever WEB_ENABLED and WEB_PORT say (0: any free port).
    void overridePort(quint16 port) { portOverride = port; }
    void start();
    // The server while it listens, else nullptr.
    WebServer* server() const { return running.get(); }
    quint16 port() const { return listening; }
    // The page's addresses on this computer's LAN interfaces ("http://192.168.1.20:8073/"),
    // empty while it does not listen or answers this computer only.
    QStringList addresses() const;
    // The SHA-256 fingerprint of the certificate served, empty without TLS.
    QString fingerprint() const { return certificateFingerprint; }

private:
    void restart();

    Station& station;
    Clock systemClock;
    std::optional<quint16> portOverride;
    std::unique_ptr<WebServer> running;
    quint16 listening = 0;
    bool secure = false;
    bool thisComputerOnly = false;
    QString certificateFingerprint;
};
