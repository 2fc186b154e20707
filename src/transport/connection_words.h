#pragma once
// The words for what happened to a link's connection, the same for every link: one
// wording for each event. `peer` names what the link connects to ("APRS Server", "AGW"),
// `address` is "HOST:PORT".
#include "base/words.h"

#include <QAbstractSocket>
#include <QString>

namespace connectionwords {

// "APRS Server Connection refused by HOST:PORT": nothing listens there.
Words refused(const QString& peer, const QString& address);
// "APRS Server Connection Lost": an open connection ended.
Words lost(const QString& peer);
// "APRS Server Connection Error: <the system's words>": no connection was made, for
// another reason (a host name not found, a network down). `error` is the system's own
// text, never translated.
Words failed(const QString& peer, const QString& error);

// The words for a socket error: lost when the connection had been open (or the peer
// closed it), refused, or failed with `errorText`.
Words socketError(const QString& peer, const QString& address, QAbstractSocket::SocketError error,
                  const QString& errorText, bool wasOpen);

} // namespace connectionwords
