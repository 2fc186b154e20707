/*
 * Keeps the browser's log-on sessions keyed by the SHA-256 hex of each token, so neither the map
 * nor the file holds a token itself. Each session's last use is tracked on the monotonic clock.
 * save turns that into a wall-clock expiry per line and load turns it back, so sessions survive a
 * restart with their remaining idle time. Every ending, whether by expiry, eviction, end or
 * endAll, goes through endKey, which rewrites the file and emits ended.
 */
#include "web/web_sessions.h"

#include "base/line_file.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
constexpr qint64 idleLimitMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(WebSessions::idleLimit).count();
constexpr qint64 saveEveryMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(WebSessions::saveEvery).count();
// Any group or other permission bit; load drops a file that carries one.
constexpr QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther;

// The shape keyOf produces: a SHA-256 digest of 32 bytes, written as 64 lowercase hex digits.
bool isKey(const QByteArray& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}
} // namespace

WebSessions::WebSessions(const Clock& clock, QString file, QObject* parent)
    : QObject(parent), clock(clock), path(std::move(file)) {
    // With an empty path, sessions live in memory only and save returns at once.
    if (!path.isEmpty())
        load();
}

QByteArray WebSessions::keyOf(const QByteArray& token) {
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}

void WebSessions::load() {
    const QFileInfo info(path);
    if (!info.exists())
        return;
#ifdef Q_OS_UNIX
    // load runs from the constructor before any session exists, so this save writes an empty file.
    // problem is set afterwards because a successful save clears it.
    if ((info.permissions() & othersMay) || info.ownerId() != ::getuid()) {
        save(); // anew, owner-only and empty
        problem = QStringLiteral("%1 may be read or written by others: its sessions are dropped")
                      .arg(path);
        return;
    }
#endif
    const linefile::ReadResult read = linefile::read(path);
    if (!read.error.isEmpty()) {
        problem = read.error;
        return;
    }
    const qint64 nowSecs = clock.now().toSecsSinceEpoch();
    const qint64 monotonic = clock.monotonicMs();
    for (const QString& line : read.lines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        const QByteArray key = fields.value(0).toLatin1();
        bool ok = false;
        const qint64 expiresSecs = fields.value(1).toLongLong(&ok);
        const qint64 leftMs = (expiresSecs - nowSecs) * 1000;
        // Skips a line that is not two fields, an expiry already past, an expiry further off than
        // a whole idle limit (as when the wall clock was set back), and anything beyond
        // maxSessions.
        if (fields.size() != 2 || !isKey(key) || !ok || leftMs <= 0 || leftMs > idleLimitMs ||
            sessions.size() >= maxSessions)
            continue;
        // Example: with an idle limit of 30 minutes and 600 s left, leftMs is 600000 and lastUse
        // is 1200000 ms before now, i.e. used 20 minutes ago.
        const qint64 lastUse = monotonic - (idleLimitMs - leftMs);
        sessions.insert(key, {lastUse, lastUse});
    }
}

void WebSessions::save() {
    if (path.isEmpty())
        return;
    const qint64 nowSecs = clock.now().toSecsSinceEpoch();
    const qint64 monotonic = clock.monotonicMs();
    QByteArray text;
    for (auto it = sessions.begin(); it != sessions.end(); ++it) {
        // Marks every session as saved, so use() waits another saveEvery before writing again.
        it->savedUseMs = it->lastUseMs;
        // The division drops any fraction of a second from the remaining time.
        const qint64 expiresSecs = nowSecs + (idleLimitMs - (monotonic - it->lastUseMs)) / 1000;
        text += it.key() + ' ' + QByteArray::number(expiresSecs) + "\r\n";
    }
    // Written whole or not at all, and readable by the owner only.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(text) == text.size() && file.flush() && file.commit();
    // On failure the sessions in memory stay as they are; only problem records it.
    if (!written) {
        problem = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        return;
    }
    problem.clear();
}

void WebSessions::sweep() {
    QList<QByteArray> gone;
    // Keys are gathered first because endKey removes entries from the map and saves for each one.
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it)
        if (expired(it->lastUseMs))
            gone.append(it.key());
    for (const QByteArray& key : gone)
        endKey(key);
}

QByteArray WebSessions::begin() {
    // Expired sessions go first; when the table is still full, the one used longest ago.
    sweep();
    // Only one session is evicted: after the sweep the table holds at most maxSessions, so one
    // removal makes room for the new one.
    if (sessions.size() >= maxSessions) {
        auto oldest = sessions.begin();
        for (auto it = sessions.begin(); it != sessions.end(); ++it)
            if (it->lastUseMs < oldest->lastUseMs)
                oldest = it;
        endKey(oldest.key());
    }
    // Four random 32-bit words give 16 bytes, which become a 32-character token; only its hash is
    // stored.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray token =
        QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
    const qint64 now = clock.monotonicMs();
    sessions.insert(keyOf(token), {now, now});
    // Saved at once so that the new session outlives a restart.
    save();
    return token;
}

bool WebSessions::expired(qint64 lastUsedMs) const {
    // The comparison is >=, so a session idle for exactly the limit already counts as expired.
    return clock.monotonicMs() - lastUsedMs >= idleLimitMs;
}

// Read-only: unlike use, it neither refreshes the last use nor removes an expired session.
bool WebSessions::isLive(const QByteArray& token) const {
    if (token.isEmpty())
        return false;
    const auto it = sessions.constFind(keyOf(token));
    return it != sessions.constEnd() && !expired(it->lastUseMs);
}

bool WebSessions::use(const QByteArray& token) {
    if (token.isEmpty())
        return false;
    const QByteArray key = keyOf(token);
    const auto it = sessions.find(key);
    if (it == sessions.end())
        return false;
    // An expired session is ended here rather than at the next sweep, so ended is emitted now.
    if (expired(it->lastUseMs)) {
        endKey(key);
        return false;
    }
    it->lastUseMs = clock.monotonicMs();
    // Example: with saveEvery at 60 s, uses at 30 s and 59 s after the last save write nothing,
    // and one at 61 s writes the file. A restart between saves can shorten a session by up to that
    // much.
    if (it->lastUseMs - it->savedUseMs >= saveEveryMs)
        save();
    return true;
}

void WebSessions::end(const QByteArray& token) {
    if (!token.isEmpty())
        endKey(keyOf(token));
}

void WebSessions::endKey(const QByteArray& key) {
    // For an unknown key nothing is saved and no signal goes out, so ending a session twice does
    // nothing the second time.
    if (!sessions.remove(key))
        return;
    save();
    // WebServer connects this signal to WebEvents::endSession.
    Q_EMIT ended(key);
}

void WebSessions::endAll() {
    // The keys are copied first since endKey changes the map. Each ending rewrites the file, which
    // is left empty at the end.
    const QList<QByteArray> keys = sessions.keys();
    for (const QByteArray& key : keys)
        endKey(key);
}
