#pragma once
// The browser face's log-on sessions: a random 128-bit token for each, ended by log-off,
// by 12 hours without a request, or when the table is full and it is the one used
// longest ago. Times are read from the clock given (its monotonic time for the idle
// limit, its wall time for what is kept on disk).
//
// With a file, the sessions outlive a restart of the station: the file holds, for each,
// the SHA-256 of its token (never the token) and the wall time it expires, written
// owner-only. A file that others may read or write is not trusted (its sessions are
// dropped), since whoever can write it could plant a session of their own.
#include "base/clock.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <chrono>

class WebSessions : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::hours idleLimit{12};
    static constexpr qsizetype maxSessions = 64;
    // A session's time on disk is written again once it lags this far behind.
    static constexpr std::chrono::minutes saveEvery{10};

    // `file`: where the sessions are kept across restarts (empty: in memory only).
    explicit WebSessions(const Clock& clock, QString file = {}, QObject* parent = nullptr);

    // The key a session is known under: the SHA-256 of its token, as hex.
    static QByteArray keyOf(const QByteArray& token);

    // A new session; returns its token (32 hex digits).
    QByteArray begin();
    // True when `token` names a live session; the request renews its idle time.
    bool use(const QByteArray& token);
    // True when `token` names a live session (its idle time is left as it is).
    bool isLive(const QByteArray& token) const;
    void end(const QByteArray& token);
    void endAll();
    // Ends every session idle for longer than idleLimit.
    void sweep();
    qsizetype count() const { return sessions.size(); }
    // Why the file could not be written or was not trusted (empty when all went well).
    const QString& fileProblem() const { return problem; }

Q_SIGNALS:
    // A session ended (log-off, expiry or a full table): its sockets close. `key` is
    // keyOf() its token.
    void ended(const QByteArray& key);

private:
    struct Session {
        qint64 lastUseMs;  // monotonic
        qint64 savedUseMs; // the last use the file knows of
    };
    bool expired(qint64 lastUsedMs) const;
    void endKey(const QByteArray& key);
    void load();
    void save();

    const Clock& clock;
    QString path;
    QString problem;
    QHash<QByteArray, Session> sessions; // keyOf(token) -> times
};
