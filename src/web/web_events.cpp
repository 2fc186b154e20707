#include "web/web_events.h"

#include "station/station.h"
#include "web/web_json.h"

#include <QJsonArray>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <map>
#include <utility>

namespace {
// What a text frame adds to its payload on the wire (the server's frames are unmasked).
qint64 frameSize(qsizetype payload) {
    return payload + (payload < 126 ? 2 : payload < 65536 ? 4 : 10);
}
} // namespace

WebEvents::WebEvents(Station& station, QObject* parent) : QObject(parent), station(station) {
    ConversationStore& store = station.conversations();
    connect(&store, &ConversationStore::lineAdded, this, [this, &store](qint64 row) {
        broadcast(webjson::event("line", {{QStringLiteral("line"), webjson::line(store, row)}}));
    });
    connect(&store, &ConversationStore::deliveryChanged, this, [this, &store](qint64 row) {
        broadcast(webjson::event(
            "delivery", {{QStringLiteral("row"), row},
                         {QStringLiteral("delivery"), webjson::delivery(store.delivery(row))}}));
    });
    // A conversation changes with every line; its counts go out once the event loop is
    // done with what arrived, so a burst of lines sends each conversation's counts once.
    changedPeersTimer.setSingleShot(true);
    changedPeersTimer.setInterval(0);
    connect(&store, &ConversationStore::conversationChanged, this, [this](const QString& peer) {
        if (!changedPeers.contains(peer))
            changedPeers.append(peer);
        changedPeersTimer.start();
    });
    connect(&changedPeersTimer, &QTimer::timeout, this, [this, &station, &store] {
        for (const QString& peer : std::exchange(changedPeers, {})) {
            QJsonObject fields = webjson::conversation(station, peer);
            fields.insert(QStringLiteral("unreadTotal"), store.unreadTotal());
            broadcast(webjson::event("conversation", fields));
        }
    });
    StatusBoard& board = station.statusBoard();
    auto status = [this, &board] {
        broadcastWorded([&board](const webjson::SayWords& say) {
            return webjson::event("status", {{QStringLiteral("status"), say(board.statusWords())},
                                             {QStringLiteral("connected"), board.indicator()}});
        });
    };
    connect(&board, &StatusBoard::statusChanged, this, status);
    connect(&board, &StatusBoard::indicatorChanged, this, status);
    connect(&station.links(), &LinkSlots::statesChanged, this, [this, &station] {
        broadcastWorded([&station](const webjson::SayWords& say) {
            return webjson::event("links", webjson::links(station.links(), say));
        });
    });
    connect(&board, &StatusBoard::noticeWords, this, [this](const Words& notice) {
        broadcastWorded([&notice](const webjson::SayWords& say) {
            return webjson::event("notice", {{QStringLiteral("text"), say(notice)}});
        });
    });
    connect(&board, &StatusBoard::noticeWordsWithdrawn, this, [this](const Words& notice) {
        broadcastWorded([&notice](const webjson::SayWords& say) {
            return webjson::event("noticeWithdrawn", {{QStringLiteral("text"), say(notice)}});
        });
    });
    connect(&station.heardWatch(), &HeardWatch::changed, this, [this, &station] {
        broadcastWorded([&station](const webjson::SayWords& say) {
            return webjson::event(
                "heard",
                {{QStringLiteral("text"), webjson::heardValue(station.heardWatch().words(), say)}});
        });
    });
    connect(&station.messages(), &MessageDesk::pendingCountChanged, this, [this](int count) {
        broadcast(webjson::event("pending", {{QStringLiteral("count"), count}}));
    });
    connect(&station.contacts(), &ContactBook::contactsChanged, this, [this, &station] {
        broadcast(webjson::event(
            "contacts", {{QStringLiteral("contacts"), webjson::contacts(station.contacts())}}));
    });
    connect(&station, &Station::settingsSaved, this,
            [this] { broadcast(webjson::event("settings")); });
    // The nets' lists go out once the event loop is done: a flood of ignored messages
    // sends one count, not one event each.
    netsTimer.setSingleShot(true);
    netsTimer.setInterval(0);
    connect(&netsTimer, &QTimer::timeout, this,
            [this, &station] { broadcast(webjson::event("nets", webjson::nets(station))); });
    connect(&station.nets(), &StationNets::netsChanged, &netsTimer, qOverload<>(&QTimer::start));
    connect(&station.nets(), &StationNets::ignoredCountChanged, &netsTimer,
            qOverload<>(&QTimer::start));
    // The board's counts go out once the event loop is done with what arrived: a new
    // bulletin changes the board first and is counted unread after.
    bulletinsTimer.setSingleShot(true);
    bulletinsTimer.setInterval(0);
    connect(&bulletinsTimer, &QTimer::timeout, this, [this, &station] {
        broadcast(webjson::event("bulletins", webjson::bulletinCounts(station, unreadBulletins)));
    });
    connect(&station.bulletins(), &StationBulletins::bulletinArrived, this, [this] {
        ++unreadBulletins;
        bulletinsTimer.start();
    });
    connect(&station.bulletins(), &StationBulletins::boardChanged, &bulletinsTimer,
            qOverload<>(&QTimer::start));
}

WebEvents::~WebEvents() {
    closeAll();
}

void WebEvents::bulletinsRead() {
    unreadBulletins = 0;
    broadcast(webjson::event("bulletins", webjson::bulletinCounts(station, unreadBulletins)));
}

void WebEvents::add(std::unique_ptr<QWebSocket> owned, const QByteArray& key) {
    QWebSocket* socket = owned.release();
    socket->setParent(this);
    if (qsizetype(clients.size()) >= maxClients) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // The page only listens: anything it sends is small and ignored.
    socket->setMaxAllowedIncomingFrameSize(1024);
    socket->setMaxAllowedIncomingMessageSize(1024);
    const QString language = webwords::offered(
        QUrlQuery(socket->requestUrl())
            .queryItemValue(QLatin1String(webwords::languageParameter), QUrl::FullyDecoded)
            .toLatin1());
    clients.push_back({socket, key, 0, language});
    connect(socket, &QWebSocket::bytesWritten, this, [this, socket](qint64 written) {
        if (Client* client = find(socket))
            client->backlog = std::max<qint64>(0, client->backlog - written);
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { drop(socket); });
}

WebEvents::Client* WebEvents::find(QWebSocket* socket) {
    for (Client& client : clients)
        if (client.socket == socket)
            return &client;
    return nullptr;
}

void WebEvents::drop(QWebSocket* socket) {
    const auto it = std::find_if(clients.begin(), clients.end(), [socket](const Client& client) {
        return client.socket == socket;
    });
    if (it == clients.end())
        return;
    clients.erase(it);
    socket->disconnect(this);
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    // Closing: gone once the peer has answered the close, or after a while regardless.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(5000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

void WebEvents::send(Client& client, const QByteArray& frame, const QString& text) {
    QWebSocket* socket = client.socket;
    client.backlog += frameSize(frame.size());
    if (client.backlog > flushAbove) {
        // Hands what waits to the network now rather than when the event loop next
        // turns: a burst handled in one turn must not count as unread what the peer's
        // connection would take at once. What the peer has not taken stays counted.
        socket->flush();
    }
    if (client.backlog > maxBacklog) {
        // It stopped reading: closed at once, nothing more is queued for it.
        socket->abort();
        drop(socket);
        return;
    }
    if (socket->sendTextMessage(text) < 0) {
        socket->abort();
        drop(socket);
    }
}

std::vector<QWebSocket*> WebEvents::socketsNow() const {
    std::vector<QWebSocket*> sockets;
    sockets.reserve(clients.size());
    for (const Client& client : clients)
        sockets.push_back(client.socket);
    return sockets;
}

void WebEvents::broadcast(const QByteArray& frame) {
    const QString text = QString::fromUtf8(frame);
    for (QWebSocket* socket : socketsNow())
        if (Client* client = find(socket))
            send(*client, frame, text);
}

void WebEvents::broadcastWorded(const std::function<QByteArray(const webjson::SayWords&)>& make) {
    // One frame for each language the pages read, made when the first of them needs it.
    std::map<QString, std::pair<QByteArray, QString>> framed;
    for (QWebSocket* socket : socketsNow()) {
        Client* client = find(socket);
        if (!client)
            continue;
        auto made = framed.find(client->language);
        if (made == framed.end()) {
            const QString language = client->language;
            const QByteArray frame = make(
                [this, &language](const Words& words) { return pageWords.word(words, language); });
            made = framed.emplace(language, std::pair{frame, QString::fromUtf8(frame)}).first;
        }
        send(*client, made->second.first, made->second.second);
    }
}

void WebEvents::endSession(const QByteArray& key) {
    std::vector<QWebSocket*> sockets;
    for (const Client& client : clients)
        if (client.key == key)
            sockets.push_back(client.socket);
    for (QWebSocket* socket : sockets) {
        const QByteArray frame = webjson::event("loggedOff");
        if (Client* client = find(socket))
            send(*client, frame, QString::fromUtf8(frame));
        if (find(socket)) {
            socket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("Logged off"));
            drop(socket);
        }
    }
}

void WebEvents::closeAll() {
    while (!clients.empty()) {
        QWebSocket* socket = clients.back().socket;
        socket->abort();
        drop(socket);
    }
}
