#pragma once
// How long a link waits before it tries its server again: 5 s after the first loss,
// doubling after each failed try, never more than 5 minutes (30 s for a server on this
// computer, which costs nothing to ask and is often just being restarted). A link that
// gets through starts again from the first delay.
#include <QString>
#include <algorithm>
#include <chrono>

class ReconnectBackoff {
public:
    using Delay = std::chrono::milliseconds;
    static constexpr Delay defaultFirst{5000};
    static constexpr Delay defaultLongest{300000};
    static constexpr Delay loopbackLongest{30000};

    explicit ReconnectBackoff(Delay first = defaultFirst, Delay longest = defaultLongest)
        : first(first), longest(std::max(first, longest)), upcoming(first) {}

    // The delay before the next try; each call doubles the one after it.
    Delay next() {
        const Delay now = upcoming;
        upcoming = std::min(upcoming * 2, longest);
        return now;
    }
    void reset() { upcoming = first; }
    // Lowers (or raises) the longest wait; the next wait keeps within it.
    void setLongest(Delay newLongest) {
        longest = std::max(first, newLongest);
        upcoming = std::min(upcoming, longest);
    }

    // "5 s", "2 min 40 s", "5 min", or "250 ms" for the short delays tests use.
    static QString describe(Delay delay) {
        const auto ms = delay.count();
        if (ms < 1000)
            return QStringLiteral("%1 ms").arg(ms);
        const auto secs = ms / 1000;
        if (secs < 60)
            return QStringLiteral("%1 s").arg(secs);
        if (secs % 60 == 0)
            return QStringLiteral("%1 min").arg(secs / 60);
        return QStringLiteral("%1 min %2 s").arg(secs / 60).arg(secs % 60);
    }

private:
    Delay first;
    Delay longest;
    Delay upcoming;
};
