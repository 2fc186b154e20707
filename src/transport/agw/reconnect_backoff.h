#pragma once
// When to try a lost connection again: after 5 s, then twice as long after each failed
// try, at most 5 minutes; back to 5 s once a connection is made.
#include <QObject>
#include <QTimer>
#include <chrono>

class ReconnectBackoff : public QObject {
    Q_OBJECT
public:
    explicit ReconnectBackoff(QObject* parent = nullptr);

    // Starts the wait for the next try unless one is already waiting. Returns the wait.
    std::chrono::milliseconds schedule();
    // A connection was made: the next wait is the first one again.
    void reset();
    // Stops a wait without trying.
    void cancel() { timer.stop(); }
    bool waiting() const { return timer.isActive(); }
    // Shorter waits for tests.
    void setDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest);

Q_SIGNALS:
    void tryAgain();

private:
    QTimer timer;
    std::chrono::milliseconds firstDelay{5000};
    std::chrono::milliseconds longestDelay{300000};
    std::chrono::milliseconds nextDelay = firstDelay;
};
