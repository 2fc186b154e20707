#include "transport/connection_words.h"

namespace connectionwords {

QString refused(const QString& peer, const QString& address) {
    return QStringLiteral("%1 Connection refused by %2").arg(peer, address);
}

QString lost(const QString& peer) {
    return peer + QStringLiteral(" Connection Lost");
}

QString failed(const QString& peer, const QString& error) {
    return QStringLiteral("%1 Connection Error: %2").arg(peer, error);
}

QString socketError(const QString& peer, const QString& address, QAbstractSocket::SocketError error,
                    const QString& errorText, bool wasOpen) {
    if (wasOpen || error == QAbstractSocket::RemoteHostClosedError)
        return lost(peer);
    if (error == QAbstractSocket::ConnectionRefusedError)
        return refused(peer, address);
    return failed(peer, errorText);
}

} // namespace connectionwords
