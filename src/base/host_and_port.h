#pragma once
// "host:port" as a setting holds it (GPSD): split at the last colon, so that the host may
// be an IPv6 address in brackets. Read the same way where it is checked and where it is
// used.
#include <QString>
#include <optional>

struct HostAndPort {
    QString host;
    QString port; // as written: whether it is a port is for the reader to check
};

// Nothing when there is no colon after a host.
inline std::optional<HostAndPort> splitHostAndPort(const QString& value) {
    const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    return HostAndPort{value.left(colon), value.mid(colon + 1)};
}
