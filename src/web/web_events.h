#pragma once
// The WebSocket clients of the browser face and what they hear: every change of the
// station's parts becomes one JSON event (see docs/web-api.md) sent to each client whose
// session is live. A client that lets more than maxBacklog bytes wait for it is closed,
// so one stalled page cannot hold the station's memory.
#include "web/web_json.h"
#include "web/web_words.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QWebSocket;
class Station;

class WebEvents : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxBacklog = 1024 * 1024;
    static constexpr qsizetype maxClients = 256;
    // Above this much waiting, a client's socket is flushed as each event is queued.
    static constexpr qint64 flushAbove = 64 * 1024;

    explicit WebEvents(Station& station, QObject* parent = nullptr);
    ~WebEvents() override;

    // Takes a socket opened by the session known under `key` (WebSessions::keyOf); it
    // hears every event from now on.
    void add(std::unique_ptr<QWebSocket> socket, const QByteArray& key);
    // Sends {"type": "loggedOff"} to the sockets of the session `key` and closes them.
    void endSession(const QByteArray& key);
    void closeAll();
    qsizetype clientCount() const { return qsizetype(clients.size()); }

    // Sends one event frame to every client.
    void broadcast(const QByteArray& frame);
    // Sends an event that holds the station's sentences to every client, worded in each
    // client's language (`make` runs once for each language the clients read).
    void broadcastWorded(const std::function<QByteArray(const webjson::SayWords&)>& make);
    // The station's sentences in a page's language, for the events and the API alike.
    WebWords& words() { return pageWords; }
    // The unread count of the bulletin board, kept for every page alike.
    int bulletinsUnread() const { return unreadBulletins; }
    void bulletinsRead();

private:
    struct Client {
        QWebSocket* socket;
        QByteArray key;     // its session's WebSessions::keyOf
        qint64 backlog = 0; // bytes queued and not yet written to the network
        QString language;   // the page's, as its socket's URL names it ("en" otherwise)
    };
    // `text` is `frame` as text, made once for every client.
    void send(Client& client, const QByteArray& frame, const QString& text);
    void drop(QWebSocket* socket);
    Client* find(QWebSocket* socket);
    // The clients' sockets as they are now: send() may drop a client, so a broadcast walks
    // this copy and finds each client again.
    std::vector<QWebSocket*> socketsNow() const;

    Station& station;
    WebWords pageWords;
    std::vector<Client> clients;
    int unreadBulletins = 0;
    QStringList changedPeers; // conversations whose counts wait to go out
    QTimer changedPeersTimer;
    QTimer netsTimer;
    QTimer bulletinsTimer;
};
