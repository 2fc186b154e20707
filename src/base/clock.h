#pragma once
#include <QDateTime>
#include <QElapsedTimer>

// Where the station asks for "now" (presence, archive stamps, the schedules of waiting
// messages): replaceable in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    // Milliseconds on a clock that only moves forward (not set back with the wall clock),
    // for intervals.
    virtual qint64 monotonicMs() const {
        static const QElapsedTimer started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return started.elapsed();
    }
};

// A clock that stands still until a test moves it; both of its times move together.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start) : current(std::move(start)) {}
    QDateTime now() const override { return current; }
    qint64 monotonicMs() const override { return current.toMSecsSinceEpoch(); }
    void advanceSecs(qint64 secs) { current = current.addSecs(secs); }
    void advanceMs(qint64 ms) { current = current.addMSecs(ms); }
    void set(const QDateTime& t) { current = t; }

private:
    QDateTime current;
};
