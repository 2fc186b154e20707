#include "web/own_addresses.h"

#include <QHostInfo>
#include <QNetworkInterface>

QStringList namesOfThisComputer() {
    QStringList names{QStringLiteral("localhost")};
    const QString host = QHostInfo::localHostName();
    if (!host.isEmpty()) {
        names.append(host);
        if (const QString domain = QHostInfo::localDomainName(); !domain.isEmpty())
            names.append(host + QLatin1Char('.') + domain);
    }
    for (QHostAddress address : QNetworkInterface::allAddresses()) {
        address.setScopeId({});
        names.append(address.toString());
    }
    return names;
}

QList<QHostAddress> lanAddresses() {
    QList<QHostAddress> four;
    QList<QHostAddress> six;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.isLoopback() || address.isLinkLocal() || address.isMulticast())
                continue;
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                four.append(address);
            else if (address.protocol() == QAbstractSocket::IPv6Protocol && address.isGlobal())
                six.append(address);
        }
    }
    return four + six;
}

QString pageAddress(const QHostAddress& address, quint16 port, bool tls) {
    QHostAddress bare = address;
    bare.setScopeId({});
    const QString host = bare.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + bare.toString() + QLatin1Char(']')
                             : bare.toString();
    return QStringLiteral("%1://%2:%3/")
        .arg(tls ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(port);
}
