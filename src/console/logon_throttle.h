#pragma once
// Slows down guessing of the console password: after a failed logon, sessions from that
// address that have not logged on must wait before their next input is taken, 1 s after
// the first failure and twice as long after each further one (at most a minute). A
// successful logon from the address forgets its failures. The table of addresses is
// bounded; an address whose wait ended long ago is forgotten first.
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <chrono>

class LogonThrottle {
public:
    static constexpr std::chrono::milliseconds firstWait{1000};
    static constexpr std::chrono::milliseconds longestWait{60000};
    static constexpr qsizetype maxAddresses = 1024;

    LogonThrottle();

    // Records a failed logon from `address`; returns the wait it has caused.
    std::chrono::milliseconds failed(const QString& address);
    void succeeded(const QString& address) { addresses.remove(address); }
    // How long sessions from `address` must still wait; zero when they need not.
    std::chrono::milliseconds remainingWait(const QString& address) const;
    int failureCount(const QString& address) const;

private:
    struct Failures {
        int count = 0;
        qint64 waitEndsAt = 0; // on `clock`, in ms
    };
    void forgetOldest();

    QElapsedTimer clock;
    QHash<QString, Failures> addresses;
};
