#include "transport/connection_words.h"

namespace connectionwords {

Words refused(const QString& peer, const QString& address) {
    return Words::say(QT_TRANSLATE_NOOP("Words", "%1 Connection refused by %2"),
                      {Words::plain(peer), Words::plain(address)});
}

Words lost(const QString& peer) {
    return Words::say(QT_TRANSLATE_NOOP("Words", "%1 Connection Lost"), {Words::plain(peer)});
}

Words failed(const QString& peer, const QString& error) {
    return Words::say(QT_TRANSLATE_NOOP("Words", "%1 Connection Error: %2"),
                      {Words::plain(peer), Words::plain(error)});
}

Words socketError(const QString& peer, const QString& address, QAbstractSocket::SocketError error,
                  const QString& errorText, bool wasOpen) {
    if (wasOpen || error == QAbstractSocket::RemoteHostClosedError)
        return lost(peer);
    if (error == QAbstractSocket::ConnectionRefusedError)
        return refused(peer, address);
    return failed(peer, errorText);
}

} // namespace connectionwords
