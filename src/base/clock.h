#pragma once
#include <QDateTime>

// Where the station asks for "now" (presence, archive stamps): replaceable in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

// A clock that stands still until a test moves it.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start) : current(std::move(start)) {}
    QDateTime now() const override { return current; }
    void advanceSecs(qint64 secs) { current = current.addSecs(secs); }
    void set(const QDateTime& t) { current = t; }

private:
    QDateTime current;
};
