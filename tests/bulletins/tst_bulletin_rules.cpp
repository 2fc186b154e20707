// The pure rules of bulletins: which addressees are bulletins, the text limits and wire
// form of the user's own, the board's identities, the group filter, the repeat schedule,
// and both decoders on the real bulletin lines of the corpus.
#include "base/settings.h"
#include "messaging/bulletin_address.h"
#include "messaging/bulletin_board.h"
#include "messaging/bulletin_groups.h"
#include "messaging/bulletin_schedule.h"
#include "messaging/bulletin_text.h"
#include "transport/agw/agw_monitor_decoder.h"
#include "transport/aprsis/aprs_is_decoder.h"

#include <QFile>
#include <QTest>

namespace {
const QDateTime t0(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC);
const QString corpus = QStringLiteral(TARNBY_SHARED_DIR "/corpus/aprs-is-messages.txt");

// Builds an address from a line character and an optional group; with the default empty group it
// is a general bulletin, so addr('3') stands for BLN3 and addr('1', "WX") for BLN1WX, as wireForm
// shows.
BulletinAddress addr(char line, const char* group = "") {
    return BulletinAddress{QLatin1Char(line), QString::fromLatin1(group)};
}
} // namespace

// Each slot tests one rule with no station around it; QTest runs each slot once per row that its
// _data slot adds.
class TestBulletinRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addressees_data();
    void addressees();
    void idsTypedByTheUser_data();
    void idsTypedByTheUser();
    void textLimits_data();
    void textLimits();
    void wireForm();
    void boardRepeatRefreshesNewTextReplaces();
    void boardIdentityIsSenderLineAndGroup();
    void boardKeepsRepeatedOwnBulletinsWhenFull();
    void groupFilter_data();
    void groupFilter();
    void scheduleDecaysThenEnds_data();
    void scheduleDecaysThenEnds();
    void scheduleCancelAndRestart();
    void corpusBulletinsAreNeverAckedNorShown();
};

// Rows give the addressee field as it arrives, whether it names a bulletin, the id expected after
// BLN and whether it is an announcement. The accepted rows show the shape: BLN, then one digit or
// upper-case letter, then, after a digit only, an optional group of up to five characters. Each
// refused row breaks that shape in one way.
void TestBulletinRules::addressees_data() {
    QTest::addColumn<QString>("addressee");
    QTest::addColumn<bool>("bulletin");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("announcement");
    QTest::newRow("bulletin, padded") << "BLN3     " << true << "3" << false;
    QTest::newRow("announcement") << "BLNQ     " << true << "Q" << true;
    QTest::newRow("group") << "BLN4WX   " << true << "4WX" << false;
    QTest::newRow("group of five") << "BLN1LOCAL" << true << "1LOCAL" << false;
    QTest::newRow("group with a slash") << "BLN1/GC  " << true << "1/GC" << false;
    // Leading blanks are accepted, and the address keeps the trimmed form, as the check in
    // addressees() requires.
    QTest::newRow("blanks before") << "  BLN0" << true << "0" << false;
    QTest::newRow("BLN alone") << "BLN      " << false << "" << false;
    QTest::newRow("minus") << "BLN-1    " << false << "" << false;
    // A letter line takes no group: only a digit line may be followed by one, as in BLN4WX.
    QTest::newRow("announcement with a group") << "BLNPRMail" << false << "" << false;
    QTest::newRow("group of six") << "BLN1LOCALX" << false << "" << false;
    QTest::newRow("lower case") << "bln1     " << false << "" << false;
    QTest::newRow("lower-case line") << "BLNq     " << false << "" << false;
    QTest::newRow("blank inside") << "BLN1 WX  " << false << "" << false;
    QTest::newRow("control character in group") << QString("BLN1W\x01") << false << "" << false;
    // A group holds letters, digits and "/" only: nothing that reads as markup.
    QTest::newRow("markup as group") << "BLN1<b>  " << false << "" << false;
    QTest::newRow("quote in group") << "BLN1\"x\"  " << false << "" << false;
    QTest::newRow("brace in group") << "BLN2{12  " << false << "" << false;
    // Unlike the line character, the group may be lower case, and the id keeps it as received.
    QTest::newRow("lower-case group") << "BLN4wx   " << true << "4wx" << false;
    QTest::newRow("a call sign") << "K0CALL   " << false << "" << false;
    QTest::newRow("empty") << "" << false << "" << false;
}

// For accepted rows addressee() must equal the trimmed input, so blanks around the field never
// become part of the stored form. Refused rows return right after the has_value check, because id
// and announcement exist only on a found address.
void TestBulletinRules::addressees() {
    QFETCH(QString, addressee);
    QFETCH(bool, bulletin);
    const std::optional<BulletinAddress> found = bulletinAddressOf(addressee);
    QCOMPARE(found.has_value(), bulletin);
    if (!found)
        return;
    QTEST(found->id(), "id");
    QTEST(found->isAnnouncement(), "announcement");
    QCOMPARE(found->addressee(), addressee.trimmed());
}

// bulletinAddressFromId takes what the user types without the BLN prefix and upper-cases it. The
// expected addressee carries no padding, and an empty one means the id is refused.
void TestBulletinRules::idsTypedByTheUser_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("addressee"); // empty: refused
    QTest::newRow("digit") << "3"
                           << "BLN3";
    QTest::newRow("letter upper-cased") << "q"
                                        << "BLNQ";
    QTest::newRow("group upper-cased") << "1wx"
                                       << "BLN1WX";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("two digits") << "12"
                                << "BLN12";
    // A digit and a six-character group: one more than the five a group may hold.
    QTest::newRow("too long") << "1ABCDEF"
                              << "";
    QTest::newRow("letter with group") << "AWX"
                                       << "";
    QTest::newRow("punctuation") << "*"
                                 << "";
}

void TestBulletinRules::idsTypedByTheUser() {
    QFETCH(QString, typed);
    QFETCH(QString, addressee);
    const std::optional<BulletinAddress> found = bulletinAddressFromId(typed);
    QCOMPARE(found ? found->addressee() : QString(), addressee);
}

// The limit is 67 bytes of UTF-8, not 67 characters. U+00E9 takes two bytes, so 33 of them are 66
// bytes, plus one ASCII byte makes 67 and passes. 34 of them make 68 and fail. Braces, bars,
// tildes and control characters (tab, CR, DEL, C1) are refused, as are empty and blank-only texts.
void TestBulletinRules::textLimits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "Net tonight 20:00 on 145.500" << true;
    QTest::newRow("67 bytes") << QString(67, u'x') << true;
    QTest::newRow("68 bytes") << QString(68, u'x') << false;
    QTest::newRow("33 two-byte letters and one byte") << QString(33, QChar(0xE9)) + "x" << true;
    QTest::newRow("34 two-byte letters (68 bytes)") << QString(34, QChar(0xE9)) << false;
    QTest::newRow("brace") << "a{b" << false;
    QTest::newRow("bar") << "a|b" << false;
    QTest::newRow("tilde") << "a~b" << false;
    QTest::newRow("line end") << "a\rb" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("delete") << QString("a\x7f") << false;
    QTest::newRow("C1 control") << QString(QChar(0x85)) << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
}

// bulletinTextProblem returns an empty string when the text may go out, and a reason otherwise.
// Only the emptiness is checked here; the station tests check the wording through sendBulletin.
void TestBulletinRules::textLimits() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(bulletinTextProblem(text).isEmpty(), accepted);
}

// The addressee is padded with blanks to nine characters between the two colons. BLN3 gets five
// blanks and BLN1WX three, while the five-character group of BLN1LOCAL fills the field with none.
void TestBulletinRules::wireForm() {
    QCOMPARE(bulletinPayload(addr('3'), "Net tonight"), QStringLiteral(":BLN3     :Net tonight"));
    QCOMPARE(bulletinPayload(addr('1', "WX"), "Storm"), QStringLiteral(":BLN1WX   :Storm"));
    QCOMPARE(bulletinPayload(addr('1', "LOCAL"), "x"), QStringLiteral(":BLN1LOCAL:x"));
}

// An entry is found by sender and address. The same text again is Refreshed: only heard changes,
// and the entry moves to the front. A different text is Replaced. Neither adds an entry, so the
// size stays at two.
void TestBulletinRules::boardRepeatRefreshesNewTextReplaces() {
    BulletinBoard board;
    QCOMPARE(board.post("K0CALL", addr('1'), "First", t0), BulletinBoard::Change::Added);
    QCOMPARE(board.post("W1AW", addr('2'), "Other", t0.addSecs(60)), BulletinBoard::Change::Added);
    QCOMPARE(board.entries().front().sender, QStringLiteral("W1AW")); // latest first

    // The same text again: only its time, which brings it to the top.
    QCOMPARE(board.post("K0CALL", addr('1'), "First", t0.addSecs(120)),
             BulletinBoard::Change::Refreshed);
    QCOMPARE(board.entries().size(), size_t(2));
    QCOMPARE(board.entries().front().sender, QStringLiteral("K0CALL"));
    QCOMPARE(board.entries().front().heard, t0.addSecs(120));

    QCOMPARE(board.post("K0CALL", addr('1'), "Second", t0.addSecs(180)),
             BulletinBoard::Change::Replaced);
    QCOMPARE(board.entries().size(), size_t(2));
    QCOMPARE(board.find("K0CALL", addr('1'))->text, QStringLiteral("Second"));
}

void TestBulletinRules::boardIdentityIsSenderLineAndGroup() {
    BulletinBoard board;
    board.post("K0CALL", addr('1'), "a", t0);
    QCOMPARE(board.post("K0CALL", addr('1', "WX"), "a", t0), BulletinBoard::Change::Added);
    QCOMPARE(board.post("K0CALL", addr('2'), "a", t0), BulletinBoard::Change::Added);
    QCOMPARE(board.post("K0CALL-1", addr('1'), "a", t0), BulletinBoard::Change::Added);
    QCOMPARE(board.post("K0CALL", addr('A'), "a", t0), BulletinBoard::Change::Added);
    QCOMPARE(board.entries().size(), size_t(5));
}

// The board ends with maxEntries + 2 posts and keeps maxEntries, so two entries must go. The entry
// given a next send time survives even though it was posted at t0. The oldest others go: K0CALL at
// t0 and X0, the first flood post at t0. X1 stays.
void TestBulletinRules::boardKeepsRepeatedOwnBulletinsWhenFull() {
    BulletinBoard board;
    board.post("N0CALL", addr('1'), "mine", t0);
    // Gives this entry a pending repeat; this is the only difference between it and the K0CALL
    // entry posted at the same time.
    board.setNextSend("N0CALL", addr('1'), t0.addSecs(60));
    board.post("K0CALL", addr('2'), "oldest other", t0);
    for (int i = 0; i < BulletinBoard::maxEntries; ++i)
        board.post(QStringLiteral("X%1").arg(i), addr('3'), "flood", t0.addSecs(i));
    QCOMPARE(board.entries().size(), size_t(BulletinBoard::maxEntries));
    QVERIFY(board.find("N0CALL", addr('1')));
    QVERIFY(!board.find("K0CALL", addr('2')));
    QVERIFY(!board.find("X0", addr('3')));
    QVERIFY(board.find("X1", addr('3')));
}

// The setting is a comma list of groups. "*", or ALL in any case, shows every group. An empty
// setting shows no group. Matching ignores case. In every row of the table, a general bulletin
// with an empty group is shown.
void TestBulletinRules::groupFilter_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("shown");
    QTest::newRow("default shows all") << "*"
                                       << "WX" << true;
    QTest::newRow("ALL in any case") << "all"
                                     << "WX" << true;
    QTest::newRow("listed") << "WX, SKY"
                            << "SKY" << true;
    QTest::newRow("listed, case aside") << "wx"
                                        << "Wx" << true;
    QTest::newRow("not listed") << "WX,SKY"
                                << "LOCAL" << false;
    QTest::newRow("empty: no groups") << ""
                                      << "WX" << false;
    QTest::newRow("empty still shows general") << ""
                                               << "" << true;
    QTest::newRow("list still shows general") << "WX"
                                              << "" << true;
}

// The setting goes through a Settings object and Settings::list, so the filter gets it the way it
// is read from the configuration. The row "WX, SKY" shows that a blank after the comma does not
// stop a match.
void TestBulletinRules::groupFilter() {
    QFETCH(QString, setting);
    QFETCH(QString, group);
    Settings settings;
    settings.BULLETIN_GROUPS = setting;
    QTEST(BulletinGroupFilter(settings.list(&Settings::BULLETIN_GROUPS))
              .accepts(BulletinAddress{u'1', group}),
          "shown");
}

// Gaps between sendings double, 1, 2, 4, 8 and 16 minutes, giving 0, 1, 3, 7, 15 and 31. Then
// sendings come every 30 minutes from minute 61. A bulletin stops before 240 minutes, so its last
// is 61 + 5×30 = 211. An announcement (line Q) goes on below 1440 minutes, so its last is 61 +
// 45×30 = 1411.
void TestBulletinRules::scheduleDecaysThenEnds_data() {
    QTest::addColumn<char>("line");
    QTest::addColumn<QList<int>>("minutes"); // of every sending, from the first
    QList<int> bulletin{0, 1, 3, 7, 15, 31};
    for (int m = 61; m < 240; m += 30)
        bulletin << m;
    QList<int> announcement{0, 1, 3, 7, 15, 31};
    for (int m = 61; m < 24 * 60; m += 30)
        announcement << m;
    QTest::newRow("bulletin: 4 hours") << '3' << bulletin;
    QTest::newRow("announcement: 24 hours") << 'Q' << announcement;
}

// The loop runs to minute 1500, past the end of both lists, so a sending after the expected last
// one would show up in sentAt. When it ends, nothing may be active and nextDue must be empty.
void TestBulletinRules::scheduleDecaysThenEnds() {
    QFETCH(char, line);
    QFETCH(QList<int>, minutes);
    BulletinSchedule schedule;
    QVERIFY(schedule.start(addr(line), "text", t0));
    QList<int> sentAt;
    // Minute by minute, as a timer that wakes every minute would see it.
    for (int m = 0; m <= 25 * 60; ++m) {
        const auto due = schedule.takeDue(t0.addSecs(60 * m));
        for (const auto& sending : due) {
            sentAt << m;
            // Only the final expected sending carries last, so a caller can tell when the repeats
            // stop.
            QCOMPARE(sending.last, m == minutes.last());
        }
    }
    QCOMPARE(sentAt, minutes);
    QVERIFY(schedule.active().empty());
    QVERIFY(!schedule.nextDue());
}

void TestBulletinRules::scheduleCancelAndRestart() {
    BulletinSchedule schedule;
    schedule.start(addr('1'), "one", t0);
    schedule.start(addr('2'), "two", t0);
    schedule.takeDue(t0);
    QCOMPARE(schedule.nextDue(), t0.addSecs(60));

    QVERIFY(schedule.cancel(addr('1')));
    QVERIFY(!schedule.cancel(addr('1')));
    const auto due = schedule.takeDue(t0.addSecs(60));
    QCOMPARE(due.size(), 1);
    QCOMPARE(due.front().bulletin.text, QStringLiteral("two"));

    // A new text under the same id starts the decay afresh.
    schedule.start(addr('2'), "two, changed", t0.addSecs(600));
    // Starting again at the same address replaces the running one instead of adding a second. Its
    // first sending is due at once, at t0+600, sent counts it as 1, and the next follows at
    // t0+660.
    QCOMPARE(schedule.active().size(), size_t(1));
    QCOMPARE(schedule.nextDue(), t0.addSecs(600));
    QCOMPARE(schedule.takeDue(t0.addSecs(600)).front().bulletin.sent, 1);
    QCOMPARE(schedule.nextDue(), t0.addSecs(660));

    BulletinSchedule full;
    for (int i = 0; i < BulletinSchedule::maxActive; ++i)
        QVERIFY(full.start(BulletinAddress{u'1', QString::number(i)}, "t", t0));
    QVERIFY(!full.start(addr('2'), "t", t0));
}

// Every corpus line whose nine characters after "::" read as a bulletin is decoded twice: as
// APRS-IS text and as a monitor frame built from it. Both must mark it as a bulletin, leave
// autoAck empty and not show it, and both must agree on addressee and text.
void TestBulletinRules::corpusBulletinsAreNeverAckedNorShown() {
    QFile file(corpus);
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("The corpus (../shared/corpus/aprs-is-messages.txt) is missing");
    const QString home = QStringLiteral("BLN1"); // even a home call that looks like one
    int bulletins = 0;
    // The split is on LF only; trimmed() then drops a CR left at the end of a line.
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        const qsizetype at = line.indexOf("::");
        // Lines without "::", or whose field is no bulletin, are skipped and not counted.
        if (at < 0 || !bulletinAddressOf(QString::fromLatin1(line.mid(at + 2, 9))))
            continue;
        ++bulletins;
        const ReceivedPacket is = decodeRXInterNet(line, home).packet;
        QVERIFY2(is.bulletin && is.autoAck.isEmpty() && !is.show, line.constData());
        // The decoded text must not keep a "{" tail, the part that would carry an id to
        // acknowledge.
        QCOMPARE(is.field.text.contains(u'{'), false);

        // The same packet as the AGW engine monitors it.
        const qsizetype gt = line.indexOf('>');
        // The first colon ends the path. The frame's Len counts the bytes after it, and its body
        // is everything after it, which still begins with the colon before the addressee. The
        // source comes from the text before ">"; destination and path are fixed.
        const qsizetype colon = line.indexOf(':');
        const QString frame = QStringLiteral(" 2:Fm %1 To APRS Via WIDE2-2 <UI pid=F0 Len=%2 PF=0 "
                                             ">[08:00:00]\r%3\r")
                                  .arg(QString::fromLatin1(line.left(gt)))
                                  .arg(line.size() - colon - 1)
                                  .arg(QString::fromLatin1(line.mid(colon + 1)));
        const ReceivedPacket agw = decodeRXAGW(frame.toLatin1(), home).packet;
        QVERIFY2(agw.bulletin && agw.autoAck.isEmpty() && !agw.show, line.constData());
        QCOMPARE(agw.field.addressee, is.field.addressee);
        QCOMPARE(agw.field.text, is.field.text);
    }
    // At least 30 bulletin lines must be found, so a corpus that matches few or none cannot pass
    // quietly.
    QVERIFY(bulletins >= 30);
}

QTEST_GUILESS_MAIN(TestBulletinRules)
#include "tst_bulletin_rules.moc"
