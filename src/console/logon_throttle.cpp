#include "console/logon_throttle.h"

#include <limits>

LogonThrottle::LogonThrottle() {
    clock.start();
}

std::chrono::milliseconds LogonThrottle::failed(const QString& address) {
    if (!addresses.contains(address) && addresses.size() >= maxAddresses)
        forgetOldest();
    Failures& failures = addresses[address];
    if (clock.elapsed() - failures.waitEndsAt > 10 * longestWait.count())
        failures.count = 0; // failures long past count no more
    failures.count = qMin(failures.count + 1, 32);
    const qint64 wait =
        qMin<qint64>(firstWait.count() << qMin(failures.count - 1, 16), longestWait.count());
    failures.waitEndsAt = clock.elapsed() + wait;
    return std::chrono::milliseconds(wait);
}

std::chrono::milliseconds LogonThrottle::remainingWait(const QString& address) const {
    const auto it = addresses.constFind(address);
    if (it == addresses.cend())
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(qMax<qint64>(it->waitEndsAt - clock.elapsed(), 0));
}

int LogonThrottle::failureCount(const QString& address) const {
    return addresses.value(address).count;
}

void LogonThrottle::forgetOldest() {
    auto oldest = addresses.end();
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (auto it = addresses.begin(); it != addresses.end(); ++it) {
        if (it->waitEndsAt < earliest) {
            earliest = it->waitEndsAt;
            oldest = it;
        }
    }
    if (oldest != addresses.end())
        addresses.erase(oldest);
}
