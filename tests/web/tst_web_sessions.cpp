// The browser face's sessions across a restart: kept in the data folder as hashes with
// their expiry, owner-only, and taken back only while they live and from a file nobody
// else could have written.
#include "temp_folder.h"

#include "web/web_sessions.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

class TestWebSessions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sessionsOutliveARestartUntilTheyExpire();
    void logOffAndEndAllReachTheFile();
    void aFileOthersCouldWriteIsNotTrusted();
    void unreadableLinesAreSkipped();
};

namespace {
const QDateTime start = QDateTime::fromString(QStringLiteral("2026-12-13T10:00:00Z"), Qt::ISODate);
}

void TestWebSessions::sessionsOutliveARestartUntilTheyExpire() {
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("web_sessions.lst"));
    ManualClock clock(start);
    QByteArray kept, idle;
    {
        // The inner block ends this first instance before the file is read back and before the
        // restart below, so the file is examined only after that instance is gone.
        WebSessions sessions(clock, file);
        kept = sessions.begin();
        idle = sessions.begin();
        // Four hours in, kept is used. Idle keeps the expiry set when it was begun, while kept's
        // expiry moves to 4 h + 12 h = 16 h after start.
        clock.advanceSecs(4 * 3600);
        QVERIFY(sessions.use(kept)); // written anew: 12 hours from now
    }
    // The file holds no token, only their hashes, and only its owner may read it.
    const QByteArray stored = folder.read(QStringLiteral("web_sessions.lst"));
    // Neither raw token may show up anywhere in the stored bytes. Only the key derived by keyOf is
    // written.
    QVERIFY(!stored.contains(kept) && !stored.contains(idle));
    QVERIFY(stored.contains(WebSessions::keyOf(kept)));
#ifdef Q_OS_UNIX
    // On Unix the owner bits appear as both Owner and User flags here because the test process
    // owns the file. Any group or other bit makes this comparison fail.
    QCOMPARE(QFileInfo(file).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadUser | QFileDevice::WriteUser);
#endif
    // Now 13 h after start: idle, begun at 0 h and never used, is past its 12 h expiry, and kept,
    // due at 16 h, still lives.
    clock.advanceSecs(9 * 3600); // 13 h after idle's last use, 9 h after kept's
    WebSessions restarted(clock, file);
    // An empty fileProblem means the reload found nothing to distrust.
    QCOMPARE(restarted.fileProblem(), QString());
    QVERIFY(restarted.isLive(kept));
    QVERIFY(!restarted.isLive(idle));
    // A well-formed token that was never begun is not live either.
    QVERIFY(!restarted.isLive("0123456789abcdef0123456789abcdef"));
    // 13 h + 3 h + 1 s = 16 h + 1 s, one second past kept's renewed expiry, so use must refuse it.
    clock.advanceSecs(3 * 3600 + 1);
    QVERIFY(!restarted.use(kept));
}

// Each fresh WebSessions built on the same file reads it anew, so these checks show that end and
// endAll are written through at once. The ended signal carries the key, never the token.
void TestWebSessions::logOffAndEndAllReachTheFile() {
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("web_sessions.lst"));
    ManualClock clock(start);
    WebSessions sessions(clock, file);
    QSignalSpy ended(&sessions, &WebSessions::ended);
    const QByteArray first = sessions.begin();
    const QByteArray second = sessions.begin();
    sessions.end(first);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).toByteArray(), WebSessions::keyOf(first));
    QVERIFY(!WebSessions(clock, file).isLive(first));
    QVERIFY(WebSessions(clock, file).isLive(second));
    sessions.endAll();
    // After endAll a reload finds no session at all.
    QCOMPARE(WebSessions(clock, file).count(), 0);
}

// A line with a valid key and an expiry one hour ahead is planted in a file that others may write.
// It must be refused, reported with a message naming others, and the file rewritten owner-only and
// empty.
void TestWebSessions::aFileOthersCouldWriteIsNotTrusted() {
#ifndef Q_OS_UNIX
    QSKIP("file modes are a Unix matter");
#else
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("web_sessions.lst"));
    ManualClock clock(start);
    const QByteArray planted = "0123456789abcdef0123456789abcdef";
    // Line format: the key, one space, the expiry in seconds since the epoch, then the line end.
    folder.write(QStringLiteral("web_sessions.lst"),
                 WebSessions::keyOf(planted) + ' ' +
                     QByteArray::number(start.toSecsSinceEpoch() + 3600) + "\r\n");
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ReadOther | QFileDevice::WriteOther);
    WebSessions sessions(clock, file);
    QVERIFY(!sessions.isLive(planted));
    QVERIFY(sessions.fileProblem().contains(QLatin1String("others")));
    // Written anew, owner-only and empty.
    QCOMPARE(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QCOMPARE(folder.read(QStringLiteral("web_sessions.lst")), QByteArray());
#endif
}

// Every line of the first file is bad: one with no space, an upper-case key, an expiry 13 h ahead
// (beyond the 12 h a session is given), a non-numeric expiry, and a key cut to 63 characters.
// Every one of them must be dropped.
void TestWebSessions::unreadableLinesAreSkipped() {
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("web_sessions.lst"));
    ManualClock clock(start);
    const QByteArray token = "0123456789abcdef0123456789abcdef";
    const QByteArray key = WebSessions::keyOf(token);
    const QByteArray expires = QByteArray::number(start.toSecsSinceEpoch() + 3600);
    const QByteArray tooLate = QByteArray::number(start.toSecsSinceEpoch() + 13 * 3600);
    folder.write(QStringLiteral("web_sessions.lst"),
                 "garbage\r\n" + key.toUpper() + ' ' + expires + "\r\n" + key + ' ' + tooLate +
                     "\r\n" + key + " soon\r\n" + key.left(63) + ' ' + expires + "\r\n");
    // Owner-only, so the trust check passes and only the parsing is tested.
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    WebSessions sessions(clock, file);
    QCOMPARE(sessions.count(), 0);
    // A bare newline ending is accepted as well as CRLF.
    folder.write(QStringLiteral("web_sessions.lst"), key + ' ' + expires + "\n");
    QVERIFY(WebSessions(clock, file).isLive(token));
}

QTEST_GUILESS_MAIN(TestWebSessions)
#include "tst_web_sessions.moc"
