#pragma once
// The telnet console as a face of the station: the server and what its logged-on sessions
// hear of the station (every message shown, every new or changed bulletin, every notice).
// When the remote access settings change it opens again with them.
#include "console/telnet_server.h"

#include <QObject>
#include <memory>

class Station;

class RemoteConsole : public QObject {
    Q_OBJECT
public:
    explicit RemoteConsole(Station& station, QObject* parent = nullptr);
    ~RemoteConsole() override;

    // Opens the listener when the settings ask for it (see startTelnetListener).
    void start();
    TelnetServer& server() const { return *telnet; }

Q_SIGNALS:
    // A line sent to every logged-on session (with its leading line end).
    void broadcast(const QString& text);

private:
    void restart();
    void send(const QString& text);

    Station& station;
    std::unique_ptr<TelnetServer> telnet;
};
