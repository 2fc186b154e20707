// Messages waiting for their ack survive a restart through pending.lst: resumed with their
// numbers and tries, the file read as hostile input, and a failed write told while the
// old file stays whole.
#include "messaging/aprs_text.h"
#include "messaging/outbox.h"
#include "messaging/waiting_file.h"
#include "messaging_fixture.h"

#include <csignal>
#include <sys/resource.h>

namespace {
const QString k0call = QStringLiteral("K0CALL");
const QStringList internet{QStringLiteral("HOME_CALLSIGN=N0CALL"),
                           QStringLiteral("COMMS_TYPE=Internet"),
                           QStringLiteral("SEQUENCE_NUMBER=41")};

// A new station on the fixture's folder; `resumed` gets the first state told of each
// message, from the start.
void restart(MessagingFixture& f, QList<OutgoingMessage>& resumed) {
    f.station.reset();
    f.station = std::make_unique<Station>(f.tmp.folder(), &f.clock);
    RecordingLink::installIn(*f.station);
    QObject::connect(&f.station->messages(), &MessageDesk::outgoingChanged,
                     [&resumed](const OutgoingMessage& m) {
                         if (resumed.isEmpty() || resumed.last().id < m.id)
                             resumed << m;
                     });
    f.station->Form_Load();
}

// The station's schedule run second by second, as its timer would.
void runFor(MessagingFixture& f, int secs) {
    for (int s = 0; s < secs; ++s) {
        f.clock.advanceSecs(1);
        f.station->messages().outbox().serveDue();
    }
}

// Makes writes past `bytes` fail with EFBIG for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved{};
};
} // namespace

class TestWaitingMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resumedAfterRestart();
    void damagedLinesAreSkipped();
    void failedWriteKeepsTheOldFile();
};

void TestWaitingMessages::resumedAfterRestart() {
    MessagingFixture f(internet);
    f.station->messages().sendMessage(k0call, QStringLiteral("Grüße, still there?"));
    f.station->messages().sendMessage(QStringLiteral("N1ABC-7"), QStringLiteral("second"));
    runFor(f, 41); // both sent a second time
    Q_EMIT f.link().ackForUser(QStringLiteral("N1ABC-7"), QStringLiteral("ack042"));
    QCOMPARE(f.tmp.read("pending.lst"), QByteArray("41\t2\tK0CALL\tGr\xc3\xbc\xc3\x9f"
                                                   "e, still there?\r\n"));

    f.clock.advanceSecs(5);
    QList<OutgoingMessage> changes;
    restart(f, changes);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).state, OutgoingMessage::State::Waiting);
    QCOMPARE(changes.at(0).tries, 2);
    QCOMPARE(changes.at(0).seqNum, qint16(41));
    QCOMPARE(changes.at(0).text, QStringLiteral("Grüße, still there?"));
    QCOMPARE(f.station->messages().pendingCount(), 1);

    // Not sent again at once (a copy may have left just before the restart), then with
    // its own number; its ack still releases it.
    f.station->messages().outbox().serveDue();
    QVERIFY(f.link().sent.isEmpty());
    f.clock.advanceSecs(31);
    f.station->messages().outbox().serveDue();
    QCOMPARE(f.link().sent, QStringList{":K0CALL   :Grüße, still there?{041"});
    Q_EMIT f.link().ackForUser(k0call, QStringLiteral("ack041"));
    QCOMPARE(f.tmp.read("pending.lst"), QByteArray());
    QCOMPARE(f.station->settings().sequenceNumber, qint16(43)); // numbering goes on
}

void TestWaitingMessages::damagedLinesAreSkipped() {
    MessagingFixture f(internet);
    QByteArray file = "7\t0\tK0CALL\tfine\r\n"
                      "8\t3\tN1ABC\tUTF-8 \xc3\xa9 and a tab-free text\n"
                      "9\t1\tK0CALL\tLatin-1 \xe9\r\n"
                      "x\t0\tK0CALL\tnot a number\r\n"
                      "-1\t0\tK0CALL\tno number of ours\r\n"
                      "10\t99\tK0CALL\ttoo many tries\r\n"
                      "11\t0\tK0 CALL\tblank in the call\r\n"
                      "12\t0\tTOOLONGCALL\tcall too long\r\n"
                      "13\t0\tK0CALL\tbrace { inside\r\n"
                      "14\t0\tK0CALL\r\n"
                      "15\t0\tK0CALL\ta\textra field\r\n"
                      "\x01\x02\xff\xfe\r\n" +
                      QByteArray(100000, 'z') + "\r\n" + "16\t0\tK0CALL\t" + QByteArray(68, 'y') +
                      "\r\n";
    for (int i = 0; i < PendingQueue::slotCount + 5; ++i)
        file += QByteArray::number(i % 999) + "\t0\tW1AW\tmany\r\n";
    f.tmp.write("pending.lst", file);

    QList<OutgoingMessage> changes;
    restart(f, changes);
    QCOMPARE(f.station->messages().outbox().pendingMessages().pendingCount(),
             PendingQueue::slotCount);
    QCOMPARE(changes.at(0).text, QStringLiteral("fine"));
    QCOMPARE(changes.at(1).text, QStringLiteral("UTF-8 é and a tab-free text"));
    QCOMPARE(changes.at(1).tries, 3);
    QCOMPARE(changes.at(2).text, QStringLiteral("Latin-1 é"));
    QCOMPARE(changes.at(3).text, QStringLiteral("many"));
    QVERIFY2(f.station->status().contains("pending.lst: 19 damaged lines left out"),
             qPrintable(f.station->status()));
}

void TestWaitingMessages::failedWriteKeepsTheOldFile() {
    MessagingFixture f(internet);
    f.station->messages().sendMessage(k0call, QStringLiteral("kept"));
    const QByteArray before = f.tmp.read("pending.lst");
    QCOMPARE(before, QByteArray("41\t1\tK0CALL\tkept\r\n"));
    QSignalSpy statuses(&f.station->statusBoard(), &StatusBoard::statusChanged);
    f.clock.advanceSecs(1); // past the pacing of the link
    {
        const FileSizeLimit limit(rlim_t(before.size()) + 10);
        f.station->messages().sendMessage(k0call,
                                          QStringLiteral("this one does not fit in the file"));
    }
    QCOMPARE(f.tmp.read("pending.lst"), before);
    QVERIFY2(f.station->status().startsWith("Cannot write " + f.tmp.file("pending.lst")),
             qPrintable(f.station->status()));
    // The message itself went out and waits as any other.
    QCOMPARE(f.link().sent.size(), 2);
    QCOMPARE(f.station->messages().outbox().pendingMessages().pendingCount(), qint16(2));
    // The next change writes the whole queue again.
    runFor(f, 41);
    QVERIFY(f.tmp.read("pending.lst").contains("this one does not fit in the file"));
}

QTEST_GUILESS_MAIN(TestWaitingMessages)
#include "tst_waiting_messages.moc"
