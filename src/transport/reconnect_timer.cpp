#include "transport/reconnect_timer.h"

ReconnectTimer::ReconnectTimer(QObject* parent) : QObject(parent) {
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &ReconnectTimer::tryAgain);
}

std::chrono::milliseconds ReconnectTimer::schedule() {
    if (timer.isActive())
        return std::chrono::milliseconds(timer.remainingTime());
    const auto wait = backoff.next();
    timer.start(wait);
    return wait;
}
