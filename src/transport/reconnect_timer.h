#pragma once
// Tries a lost connection again on the shared reconnect schedule: the wait runs on a
// timer, and tryAgain() fires when it is over.
#include "transport/reconnect_backoff.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

// True for a loopback address (127.0.0.0/8, ::1) or the name "localhost".
bool isLoopbackHost(const QString& host);

class ReconnectTimer : public QObject {
    Q_OBJECT
public:
    explicit ReconnectTimer(QObject* parent = nullptr);

    // Starts the wait for the next try unless one is already waiting. Returns the wait.
    std::chrono::milliseconds schedule();
    // A connection was made: the next wait is the first one again.
    void reset() { backoff.reset(); }
    // Stops a wait without trying.
    void cancel() { timer.stop(); }
    bool waiting() const { return timer.isActive(); }
    // Shorter waits for tests.
    void setDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest) {
        configuredLongest = longest;
        backoff = ReconnectBackoff(first, longest);
        setHost(host);
    }
    // The server the waits are for: one on this computer (a loopback address or
    // "localhost") is never waited for longer than ReconnectBackoff::loopbackLongest.
    void setHost(const QString& serverHost);
    // The longest wait for the current host.
    std::chrono::milliseconds longest() const;

Q_SIGNALS:
    void tryAgain();

private:
    QTimer timer;
    ReconnectBackoff backoff;
    std::chrono::milliseconds configuredLongest = ReconnectBackoff::defaultLongest;
    QString host;
};
