// What displayMessage shows, announces, echoes and archives: repeats, the user's own
// sendings, the quiet spell, the archive's bytes, and an archive that cannot be written.
#include "messaging_fixture.h"
#include "station_spies.h"

#include <QFileDevice>

namespace {
// One call to displayMessage, with the sender, text and addressee exactly as passed.
struct Shown {
    QString sender;
    QString text;
    QString addressee;
};
// A message received `afterSecs` after the one before, with its number ("" for none).
struct Received {
    // The seconds the fake clock moves on before this message arrives.
    qint64 afterSecs;
    QString sender;
    QString id;
    QString text;
    // Whether this message must be shown, that is, whether ShownSpy grows by one.
    bool shown;
};
} // namespace
// Registering the lists lets them serve as data columns.
Q_DECLARE_METATYPE(QList<Shown>)
Q_DECLARE_METATYPE(QList<Received>)

class TestShownMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void repeatsAreDropped_data();
    void repeatsAreDropped();
    void repeatsByNumberAndTime_data();
    void repeatsByNumberAndTime();
    void memoryOfRepeatsIsBounded();
    void announcedAfterEightQuietTicks();
    void archiveRecordsByteForByte_data();
    void archiveRecordsByteForByte();
    void archiveIsAppendedTo();
    void unwritableArchiveIsReported_data();
    void unwritableArchiveIsReported();
};

void TestShownMessages::repeatsAreDropped_data() {
    QTest::addColumn<QList<Shown>>("calls");
    QTest::addColumn<QList<bool>>("shown"); // for each call

    // A second call with the same sender, text and addressee is dropped.
    QTest::newRow("an APRS repeat is shown once")
        << QList<Shown>{{"K0CALL", "Hi", "N0CALL"}, {"K0CALL", "Hi", "N0CALL"}}
        << QList<bool>{true, false};
    // A match needs the whole call and the whole text; a substring of either is a different
    // message.
    QTest::newRow("a call inside another call is another sender")
        << QList<Shown>{{"AK0CALL", "Hi", "N0CALL"}, {"K0CALL", "Hi", "N0CALL"}}
        << QList<bool>{true, true};
    QTest::newRow("a text inside another text is another text")
        << QList<Shown>{{"K0CALL", "Hi there", "N0CALL"},
                        {"K0CALL", "there", "N0CALL"},
                        {"K0CALL", "Hi", "N0CALL"}}
        << QList<bool>{true, true, true};
    QTest::newRow("same text from another station")
        << QList<Shown>{{"K0CALL", "Hi", "N0CALL"}, {"K0CALL-9", "Hi", "N0CALL"}}
        << QList<bool>{true, true};
    // The user's own sendings are never taken as repeats, even the same text to the same
    // addressee.
    QTest::newRow("the user's text sent twice is shown twice")
        << QList<Shown>{{"N0CALL", "73", "K0CALL"},
                        {"N0CALL", "73", "N1ABC"},
                        {"N0CALL", "73", "N1ABC"}}
        << QList<bool>{true, true, true};
    // A message the user sends to themselves is the exception: the copy heard back counts as a
    // repeat.
    QTest::newRow("a message to oneself heard back is a repeat")
        << QList<Shown>{{"N0CALL", "test", "N0CALL"}, {"N0CALL", "test", "N0CALL"}}
        << QList<bool>{true, false};
}

void TestShownMessages::repeatsAreDropped() {
    QFETCH(QList<Shown>, calls);
    QFETCH(QList<bool>, shown);
    MessagingFixture f;
    ShownSpy shownSpy(f.station.get());
    ConsoleSpy console(f.station.get());

    QByteArray expectedArchive;
    QStringList expectedConsole;
    for (int i = 0; i < calls.size(); ++i) {
        const Shown& c = calls.at(i);
        // The count is taken before the call, so the difference shows whether this one call was
        // shown.
        const qsizetype before = shownSpy.size();
        f.station->messages().displayMessage(c.sender, c.text, c.addressee);
        QCOMPARE(shownSpy.size() - before, shown.at(i) ? 1 : 0);
        // A dropped repeat adds no console line and no archive record, so the expected lists grow
        // only for calls that are shown.
        if (!shown.at(i))
            continue;
        // The third value is true only when the sender is the station's own call, N0CALL, in these
        // rows.
        QCOMPARE(shownSpy.last(), QVariantList({c.sender, c.text, c.sender == "N0CALL"}));
        expectedConsole << QStringLiteral("\n\r") + c.sender + QStringLiteral(": ") + c.text;
        // The clock never moves in this test, so every record carries the fixture's starting
        // stamp.
        expectedArchive += "#2004-03-07 21:05:09#,\"" + c.sender.toLatin1() + "\",\"" +
                           c.addressee.toLatin1() + "\",\"" + c.text.toLatin1() + "\"\r\n";
    }
    QStringList consoleLines;
    for (const QVariantList& args : console)
        consoleLines << args.at(0).toString();
    QCOMPARE(consoleLines, expectedConsole);
    // The whole archive is compared byte for byte, so a repeat that was archived would fail here.
    QCOMPARE(f.tmp.read("message.arc"), expectedArchive);
}

void TestShownMessages::repeatsByNumberAndTime_data() {
    QTest::addColumn<QList<Received>>("messages");
    // With a number, a new number makes a new message even when the text is the same.
    QTest::newRow("a short reply with a new number is a new message")
        << QList<Received>{{0, "K0CALL", "1", "73", true},
                           {60, "K0CALL", "2", "73", true},
                           {3600, "K0CALL", "3", "73", true}};
    // The same sender, number and text is a repeat however old the first copy is, here 3600 s.
    QTest::newRow("retries of one numbered message, however late")
        << QList<Received>{{0, "K0CALL", "AB", "ok", true},
                           {30, "K0CALL", "AB", "ok", false},
                           {3600, "K0CALL", "AB", "ok", false}};
    // Text and sender are also part of the match, so a shared number alone does not make a repeat.
    QTest::newRow("same number, other text or other sender")
        << QList<Received>{{0, "K0CALL", "7", "yes", true},
                           {1, "K0CALL", "7", "no", true},
                           {1, "K0CALL-9", "7", "yes", true}};
    // Unnumbered copies are dropped for 600 s after the shown one. Trace: shown at 0 s, dropped at
    // 5 s and at 599 s, shown again at 600 s, then dropped at 660 s. The window counts from the
    // last shown copy, not the last dropped one.
    QTest::newRow("without a number: copies within ten minutes")
        << QList<Received>{{0, "K0CALL", "", "hi", true},
                           {5, "K0CALL", "", "hi", false},
                           {594, "K0CALL", "", "hi", false},
                           {1, "K0CALL", "", "hi", true},
                           {60, "K0CALL", "", "hi", false}};
    QTest::newRow("a number and none are different messages")
        << QList<Received>{{0, "K0CALL", "", "hi", true}, {1, "K0CALL", "1", "hi", true}};
}

void TestShownMessages::repeatsByNumberAndTime() {
    QFETCH(QList<Received>, messages);
    MessagingFixture f;
    ShownSpy shown(f.station.get());
    ConsoleSpy console(f.station.get());
    int expected = 0;
    for (const Received& m : messages) {
        // The clock moves before each message, so afterSecs is the gap from the message before.
        f.clock.advanceSecs(m.afterSecs);
        f.station->messages().messageReceived(
            ReceivedMessage{m.sender, QStringLiteral("N0CALL"), m.text, m.id, {}});
        expected += m.shown ? 1 : 0;
        QCOMPARE(shown.size(), expected);
    }
    // Each shown message reaches the console and the archive exactly once; archive records are
    // counted by their CRLF endings.
    QCOMPARE(console.size(), expected);
    QCOMPARE(f.tmp.read("message.arc").count("\r\n"), expected);
}

void TestShownMessages::memoryOfRepeatsIsBounded() {
    ShownMessages seen;
    const QString k0call = QStringLiteral("K0CALL");
    QVERIFY(!seen.seenBefore(k0call, "1", "first", 0));
    // Together with "1", these fill the memory to exactly capacity entries.
    for (int i = 2; i <= ShownMessages::capacity; ++i)
        QVERIFY(!seen.seenBefore(k0call, QString::number(i), "text", 0));
    // Looking up an entry does not make it newer: "1" is still evicted first at the next new
    // entry.
    QVERIFY(seen.seenBefore(k0call, "1", "first", 0)); // still remembered
    // A new entry at full capacity pushes out the oldest one, so the size stays at capacity.
    QVERIFY(!seen.seenBefore(k0call, "new", "text", 0));
    QCOMPARE(seen.size(), ShownMessages::capacity);
    // The oldest was forgotten to make room: it would be shown again.
    QVERIFY(!seen.seenBefore(k0call, "1", "first", 0));
    QCOMPARE(seen.size(), ShownMessages::capacity);
}

void TestShownMessages::announcedAfterEightQuietTicks() {
    MessagingFixture f;
    Station& s = *f.station;
    QSignalSpy announced(&s.messages(), &MessageDesk::messageAnnounced);
    ShownSpy shown(&s);
    // Each call is one tick of the station's timer slot, called directly.
    const auto quietFor = [&s](int ticks) {
        for (int i = 0; i < ticks; ++i)
            s.Timer1_Timer();
    };

    // No quiet ticks have been counted at start-up, so the first message is not announced.
    s.messages().displayMessage("K0CALL", "early", "N0CALL"); // right after start-up: silent
    quietFor(7);
    s.messages().displayMessage("K0CALL", "after seven", "N0CALL");
    QVERIFY(announced.isEmpty());

    // After eight quiet ticks an incoming message is announced with its sender and text.
    quietFor(8);
    s.messages().displayMessage("K0CALL", "after eight", "N0CALL");
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0), QVariantList({"K0CALL", "after eight"}));
    s.Timer1_Timer();
    // The announced message reset the count, so a message from another sender one tick later is
    // not announced.
    s.messages().displayMessage("N1ABC", "a minute later", "N0CALL");
    QCOMPARE(announced.size(), 1);

    quietFor(12); // the count stops at 8
    // After twenty ticks the count still reads 8.
    QCOMPARE(s.messages().quietTickCount(), qint16(8));
    // A message from the user's own call resets the count to 0 without being announced.
    s.messages().displayMessage("N0CALL", "own",
                                "K0CALL"); // never announced, but ends the quiet spell
    QCOMPARE(announced.size(), 1);
    QCOMPARE(s.messages().quietTickCount(), qint16(0));
    quietFor(1);
    s.messages().displayMessage("K0CALL", "soon after own", "N0CALL");
    QCOMPARE(announced.size(), 1);

    quietFor(8);
    const qsizetype shownBefore = shown.size();
    // A quiet spell is judged before the repeat check, so this repeat is announced and resets the
    // count even though it is not shown again.
    s.messages().displayMessage("K0CALL", "early",
                                "N0CALL"); // a repeat: announced, not shown again
    QCOMPARE(announced.size(), 2);
    QCOMPARE(shown.size(), shownBefore);
    QCOMPARE(s.messages().quietTickCount(), qint16(0));
}

// A record is the stamp between '#' marks, then the sender, addressee and text each in double
// quotes, separated by commas and ended by CRLF.
void TestShownMessages::archiveRecordsByteForByte_data() {
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("addressee");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("record");

    const QDateTime example(QDate(2004, 3, 7), QTime(21, 5, 9));
    QTest::newRow("worked example") << example << "K0CALL"
                                    << "N0CALL"
                                    << "Hello"
                                    << QByteArray("#2004-03-07 21:05:09#,\"K0CALL\",\"N0CALL\","
                                                  "\"Hello\"\r\n");
    // At exactly midnight the stamp holds the date alone; one second later it carries the time
    // again.
    QTest::newRow("midnight: the date alone")
        << QDateTime(QDate(2004, 3, 8), QTime(0, 0, 0)) << "K0CALL"
        << "N0CALL"
        << "late" << QByteArray("#2004-03-08#,\"K0CALL\",\"N0CALL\",\"late\"\r\n");
    QTest::newRow("a second after midnight")
        << QDateTime(QDate(2004, 3, 8), QTime(0, 0, 1)) << "K0CALL"
        << "N0CALL"
        << "late" << QByteArray("#2004-03-08 00:00:01#,\"K0CALL\",\"N0CALL\",\"late\"\r\n");
    QTest::newRow("afternoon on the 24-hour clock")
        << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << "K0CALL"
        << "N0CALL"
        << "x" << QByteArray("#1999-12-31 23:59:59#,\"K0CALL\",\"N0CALL\",\"x\"\r\n");
    // Each comma, bar and double quote in any field becomes one blank. Trace: say "a,b|c" becomes
    // "say  a b c ", with two blanks after "say" and one at the end.
    QTest::newRow("comma, bar and quote become blanks")
        << example << "K0,CALL"
        << "N0|CALL"
        << "say \"a,b|c\""
        << QByteArray("#2004-03-07 21:05:09#,\"K0 CALL\",\"N0 CALL\",\"say  a b c \"\r\n");
    // Each CR and each LF becomes a blank, so "\r\n" leaves two blanks between the words.
    QTest::newRow("line ends inside a text become blanks")
        << example << "K0CALL"
        << "N0CALL"
        << "one\r\ntwo\nthree"
        << QByteArray("#2004-03-07 21:05:09#,\"K0CALL\",\"N0CALL\",\"one  two three\"\r\n");
    QTest::newRow("text is written as UTF-8")
        << example << "K0CALL"
        << "N0CALL" << QStringLiteral("café ÿ Ж 😀")
        << QByteArray("#2004-03-07 21:05:09#,\"K0CALL\",\"N0CALL\",\"caf\xc3\xa9 \xc3\xbf "
                      "\xd0\x96 \xf0\x9f\x98\x80\"\r\n");
    // An empty text is still written as an empty quoted field; the user's own sending is archived
    // too.
    QTest::newRow("empty text") << example << "N0CALL"
                                << "K0CALL"
                                << ""
                                << QByteArray("#2004-03-07 21:05:09#,\"N0CALL\",\"K0CALL\","
                                              "\"\"\r\n");
}

void TestShownMessages::archiveRecordsByteForByte() {
    QFETCH(QDateTime, when);
    QFETCH(QString, sender);
    QFETCH(QString, addressee);
    QFETCH(QString, text);
    QFETCH(QByteArray, record);
    MessagingFixture f;
    ShownSpy shown(f.station.get());
    // The clock is set before the call, so the record carries this row's stamp.
    f.clock.set(when);
    f.station->messages().displayMessage(sender, text, addressee);
    QCOMPARE(f.tmp.read("message.arc"), record);
    // The blanking and encoding apply only to the archive; the shown text is the text as passed.
    QCOMPARE(shown.at(0).at(1).toString(), text); // shown as received
}

void TestShownMessages::archiveIsAppendedTo() {
    MessagingFixture f;
    // This record from an earlier run must stay first, ahead of the new records.
    const QByteArray earlier = "#2003-01-01 10:00:00#,\"A\",\"B\",\"older run\"\r\n";
    f.tmp.write("MESSAGE.ARC", earlier); // found whatever the case of its name
    f.station->messages().displayMessage("K0CALL", "Hello", "N0CALL");
    // The clock moves one second, so the second record's stamp is one second later.
    f.clock.advanceSecs(1);
    f.station->messages().displayMessage("K0CALL", "Again", "N0CALL");
    QCOMPARE(f.tmp.read("MESSAGE.ARC"),
             earlier + "#2004-03-07 21:05:09#,\"K0CALL\",\"N0CALL\",\"Hello\"\r\n" +
                 "#2004-03-07 21:05:10#,\"K0CALL\",\"N0CALL\",\"Again\"\r\n");
    // No second archive with a lower-case name is created beside the existing one.
    QCOMPARE(QDir(f.tmp.path()).entryList(QDir::Files).filter("message.arc", Qt::CaseInsensitive),
             QStringList{"MESSAGE.ARC"});
}

void TestShownMessages::unwritableArchiveIsReported_data() {
    QTest::addColumn<bool>("readOnlyFolder"); // else message.arc is a folder
    QTest::newRow("read-only folder") << true;
    QTest::newRow("message.arc is a folder") << false;
}

void TestShownMessages::unwritableArchiveIsReported() {
    QFETCH(bool, readOnlyFolder);
    MessagingFixture f;
    // The folder's permissions are saved so they can be restored, letting later checks and the
    // fixture's cleanup write there.
    const QFileDevice::Permissions writable = QFile(f.tmp.path()).permissions();
    if (readOnlyFolder) {
        QFile::setPermissions(f.tmp.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(f.tmp.file("probe"));
        // A user who can still create a file here ignores permissions, so this row could not fail
        // the write; permissions are restored before skipping.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(f.tmp.path(), writable);
            QSKIP("this user writes into read-only folders (root): the other row covers it");
        }
    } else {
        // A folder named message.arc stops the archive from being opened as a file.
        QVERIFY(QDir(f.tmp.path()).mkdir("message.arc"));
    }
    ShownSpy shown(f.station.get());
    ConsoleSpy console(f.station.get());

    f.station->messages().displayMessage("K0CALL", "Hello", "N0CALL");
    // Permissions are restored right after the failing write, before any check can end the test
    // early.
    QFile::setPermissions(f.tmp.path(), writable);

    // The message is shown even though the archive could not be written.
    QCOMPARE(shown.size(), 1);
    // The console hears the message, then the trouble with the file.
    QCOMPARE(console.size(), 2);
    const QString status = f.station->status();
    QCOMPARE(console.at(1).at(0).toString(), QStringLiteral("\n\r") + status);
    // The status must name the archive, then ": ", then a reason that is not empty.
    QVERIFY2(status.startsWith("Cannot write the archive ") && status.contains("message.arc: ") &&
                 !status.endsWith(": "),
             qPrintable(status));

    // The next message still goes through all its steps.
    f.station->messages().displayMessage("K0CALL", "Next", "N0CALL");
    // The earlier failure does not stop the next message from being shown.
    QCOMPARE(shown.size(), 2);
}

QTEST_GUILESS_MAIN(TestShownMessages)
#include "tst_shown_messages.moc"
