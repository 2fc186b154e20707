#include "transport/agw/reconnect_backoff.h"

ReconnectBackoff::ReconnectBackoff(QObject* parent) : QObject(parent) {
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &ReconnectBackoff::tryAgain);
}

std::chrono::milliseconds ReconnectBackoff::schedule() {
    if (timer.isActive())
        return std::chrono::milliseconds(timer.remainingTime());
    const auto wait = nextDelay;
    timer.start(wait);
    nextDelay = std::min(nextDelay * 2, longestDelay);
    return wait;
}

void ReconnectBackoff::reset() {
    nextDelay = firstDelay;
}

void ReconnectBackoff::setDelays(std::chrono::milliseconds first,
                                 std::chrono::milliseconds longest) {
    firstDelay = first;
    longestDelay = longest;
    nextDelay = first;
}
