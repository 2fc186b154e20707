/*
 * Decides whether a server is on this computer, and runs the single-shot wait that the backoff
 * schedule sets before each reconnect try.
 */
#include "transport/reconnect_timer.h"

#include <QHostAddress>

bool isLoopbackHost(const QString& host) {
    const QString name = host.trimmed();
    QHostAddress address;
    // A literal address decides by itself. Only text that parses as no address is compared with
    // the name, with or without its trailing dot.
    if (address.setAddress(name))
        return address.isLoopback();
    return name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("localhost."), Qt::CaseInsensitive) == 0;
}

ReconnectTimer::ReconnectTimer(QObject* parent) : QObject(parent) {
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &ReconnectTimer::tryAgain);
}

std::chrono::milliseconds ReconnectTimer::schedule() {
    // A second request while a wait runs returns the time left and leaves the backoff alone, so a
    // loss reported twice does not double the next delay.
    if (timer.isActive())
        return std::chrono::milliseconds(timer.remainingTime());
    const auto wait = backoff.next();
    timer.start(wait);
    return wait;
}

void ReconnectTimer::setHost(const QString& serverHost) {
    host = serverHost;
    // Clamps the backoff at once, so a pending longer wait shrinks on a move to a local server.
    backoff.setLongest(longest());
}

std::chrono::milliseconds ReconnectTimer::longest() const {
    return isLoopbackHost(host) ? std::min(configuredLongest, ReconnectBackoff::loopbackLongest)
                                : configuredLongest;
}
