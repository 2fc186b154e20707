// Bulletins through the station: what a link receives reaches the board, the console and
// the archive without an ack or an announcement; the group filter drops the others; the
// user's own go out at once and on the decaying schedule of a clock the test moves; the
// console's BULLETIN command; the other program's events; and the bytes on APRS-IS.
#include "../aprsis/aprs_is_stand_in.h"
#include "../console/console_fixture.h"
#include "base/line_file.h"
#include "fake_uiview32.h"
#include "recording_link.h"
#include "station/station_bulletins.h"
#include "station_spies.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
const QString home = QStringLiteral("N0CALL");

// A station on a recording link in a data folder of its own, on a clock that stands still.
struct BulletinStation {
    // Writes the ini with CRLF line ends before the Station is built on that folder. The recording
    // link and the factory are installed before Form_Load runs. The factory keeps a raw pointer to
    // the fake it hands over, so tests can reach the fake while the station owns it.
    explicit BulletinStation(const QStringList& extra = {}, const QString& comms = "AGW") {
        const QStringList ini = QStringList{"HOME_CALLSIGN=N0CALL", "COMMS_TYPE=" + comms} + extra;
        tmp.write(QStringLiteral("tarnby.ini"), ini.join("\r\n").toLatin1() + "\r\n");
        station = std::make_unique<Station>(tmp.folder(), &clock);
        RecordingLink::installIn(*station);
        station->links().setUiView32Factory([this] {
            auto made = std::make_unique<FakeUiView32>();
            uiView32 = made.get();
            return made;
        });
        station->Form_Load();
    }
    // refusedBulletins checks RecordingLink::of for null before using it, so only call link()
    // where a recording link is known to be installed.
    RecordingLink& link() const { return *RecordingLink::of(*station); }
    StationBulletins& bulletins() const { return station->bulletins(); }
    // Emits the link's signal as though the link had received the bulletin, so the station's own
    // handling runs on it.
    void receive(const QString& from, const QString& to, const QString& text) const {
        Q_EMIT link().bulletinReceived(from, to, text);
    }
    QByteArray archive() const { return tmp.read(QStringLiteral("message.arc")); }
    // Moves the clock on and lets the repeat timer's work run.
    void after(int seconds) {
        // sendDueBulletins is called directly instead of waiting for a real timer, so every step
        // lands on an exact second.
        clock.advanceSecs(seconds);
        bulletins().sendDueBulletins();
    }

    TempFolder tmp;
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(8, 0))};
    // Declared after tmp and clock, station is destroyed before them, so it never outlives the
    // clock it points to or the folder it writes in.
    std::unique_ptr<Station> station;
    // Stays null unless the configured comms makes the station call the factory.
    FakeUiView32* uiView32 = nullptr;
};
} // namespace

class TestStationBulletins : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void receivedBulletinIsPostedNeverAckedNorAnnounced();
    void groupFilterDropsUnwantedGroups();
    void ownBulletinRepeatsOnItsScheduleUntilCancelled();
    void ownBulletinWhileTheLinkIsDown();
    void refusedBulletins_data();
    void refusedBulletins();
    void consoleCommand();
    void bulletinFromTheOtherProgram();
    void wireBytesOnAprsIs();
};

// Eight quiet ticks bring quietTickCount to 8. The test ends by checking that it is still 8, so
// the bulletin did not touch the quiet count.
void TestStationBulletins::receivedBulletinIsPostedNeverAckedNorAnnounced() {
    BulletinStation s;
    for (int tick = 0; tick < 8; ++tick)
        s.station->Timer1_Timer(); // a quiet spell: a message now would be announced
    ConsoleSpy console(s.station.get());
    ShownSpy shown(s.station.get());
    QSignalSpy announced(&s.station->messages(), &MessageDesk::messageAnnounced);
    QSignalSpy arrived(&s.bulletins(), &StationBulletins::bulletinArrived);

    s.receive("K0CALL", "BLN3", "Net tonight");
    QCOMPARE(console.size(), 1);
    QCOMPARE(console.at(0).at(0).toString(),
             QStringLiteral("\n\rBulletin BLN3 from K0CALL: Net tonight"));
    // Archive lines end in the quoted sender, addressee and text, followed by CRLF.
    QVERIFY(s.archive().endsWith(",\"K0CALL\",\"BLN3\",\"Net tonight\"\r\n"));
    QCOMPARE(arrived.size(), 1);

    // The same text again only refreshes its time.
    const QByteArray archived = s.archive();
    // Five minutes on, the same text leaves the console, the archive and bulletinArrived
    // unchanged; only the entry's heard time moves to the clock's now.
    s.clock.advanceSecs(300);
    s.receive("K0CALL", "BLN3", "Net tonight");
    QCOMPARE(console.size(), 1);
    QCOMPARE(s.archive(), archived);
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(s.bulletins().board().entries().front().heard, s.clock.now());

    // A new text replaces the line and is told again.
    s.receive("K0CALL", "BLN3", "Net moved to 21:00");
    QCOMPARE(console.size(), 2);
    QCOMPARE(arrived.size(), 2);
    // The new text replaces the entry instead of adding a second one.
    QCOMPARE(s.bulletins().board().entries().size(), size_t(1));
    QCOMPARE(s.bulletins().board().entries().front().text, QStringLiteral("Net moved to 21:00"));

    QVERIFY(shown.isEmpty());
    QVERIFY(announced.isEmpty());
    QVERIFY(s.link().sent.isEmpty()); // no ack
    QCOMPARE(s.station->messages().quietTickCount(), qint16(8));
}

// With BULLETIN_GROUPS=WX, BLN1SKY never reaches the board or the archive. BLNA has no group, so
// it is kept. The board lists the latest first, so BLNA comes before BLN1WX.
void TestStationBulletins::groupFilterDropsUnwantedGroups() {
    BulletinStation s({"BULLETIN_GROUPS=WX"});
    s.receive("K0CALL", "BLN1WX", "Storm");
    s.receive("K0CALL", "BLN1SKY", "Clear");
    s.receive("K0CALL", "BLNA", "Field day");
    QStringList ids;
    for (const BulletinEntry& e : s.bulletins().board().entries())
        ids << e.address.addressee();
    QCOMPARE(ids, (QStringList{"BLNA", "BLN1WX"}));
    QVERIFY(!s.archive().contains("BLN1SKY"));

    // A changed setting applies to what comes next, and survives a restart.
    s.station->changeConfig("BULLETIN_GROUPS=", "*", true);
    s.receive("K0CALL", "BLN1SKY", "Clear");
    QVERIFY(s.bulletins().board().find("K0CALL", {u'1', "SKY"}));
    // Passing true makes changeConfig write the setting to the ini, which the test reads back.
    QVERIFY(s.tmp.read("tarnby.ini").contains("BULLETIN_GROUPS=*\r\n"));
}

// sendBulletin returns an empty string on success. The first sending goes out at once, is shown on
// the console and archived under the home call, and the board entry's nextSend is set a minute on.
// Then the decay: nothing at 59 s, the second sending at 60 s, the third at 180 s, after which
// nextSend moves to 7 minutes.
void TestStationBulletins::ownBulletinRepeatsOnItsScheduleUntilCancelled() {
    BulletinStation s;
    ConsoleSpy console(s.station.get());
    const QString wire = QStringLiteral(":BLN3     :Net tonight 20:00");
    QCOMPARE(s.bulletins().sendBulletin("3", "Net tonight 20:00"), QString());
    QCOMPARE(s.link().sent, QStringList{wire}); // at once
    QCOMPARE(console.size(), 1);
    QVERIFY(s.archive().endsWith(",\"N0CALL\",\"BLN3\",\"Net tonight 20:00\"\r\n"));
    const QDateTime start = s.clock.now();
    QCOMPARE(s.bulletins().board().find(home, {u'3', {}})->nextSend, start.addSecs(60));

    s.after(59);
    QCOMPARE(s.link().sent.size(), 1);
    s.after(1);
    QCOMPARE(s.link().sent.size(), 2);
    s.after(120);
    QCOMPARE(s.link().sent.size(), 3);
    QCOMPARE(s.bulletins().board().find(home, {u'3', {}})->nextSend, start.addSecs(7 * 60));

    // Our own bulletin heard back (AGW reports our transmissions) changes nothing.
    s.receive(home, "BLN3", "Net tonight 20:00");
    // Neither the console line nor a sending is added: the echo is not treated as a new bulletin.
    QCOMPARE(console.size(), 1);
    QCOMPARE(s.link().sent.size(), 3);

    // Cancel returns true once and false after that. The entry stays on the board with no
    // nextSend. An hour later nothing more has gone out, and the three sendings are byte for byte
    // the same.
    QVERIFY(s.bulletins().cancelBulletin("3"));
    QVERIFY(!s.bulletins().cancelBulletin("3"));
    QVERIFY(!s.bulletins().board().find(home, {u'3', {}})->nextSend);
    s.after(3600);
    QCOMPARE(s.link().sent.size(), 3);
    QCOMPARE(s.link().sent, QStringList(3, wire));
}

// With the link down, the payload lands in refused and the status says why, yet sendBulletin still
// reports success and the schedule keeps the bulletin. With the link back, the repeat at 60 s is
// the only thing in sent.
void TestStationBulletins::ownBulletinWhileTheLinkIsDown() {
    BulletinStation s;
    s.link().connected = false;
    QCOMPARE(s.bulletins().sendBulletin("Q", "Hamfest Sunday"), QString());
    QCOMPARE(s.link().refused, QStringList{":BLNQ     :Hamfest Sunday"});
    QCOMPARE(s.station->status(), QStringLiteral("Bulletin BLNQ not sent: no connection"));
    // The repeats go on: the next one goes out once the link is back.
    s.link().connected = true;
    s.after(60);
    QCOMPARE(s.link().sent, QStringList{":BLNQ     :Hamfest Sunday"});
}

// Each row names the comms type, the id and text to send, and the exact refusal sendBulletin must
// return. The last two rows give the same wording the console shows.
void TestStationBulletins::refusedBulletins_data() {
    QTest::addColumn<QString>("comms");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("through the other program") << "UI-View32"
                                               << "3"
                                               << "text"
                                               << "Bulletins cannot be sent through UI-View32";
    QTest::newRow("no transport") << "NONE"
                                  << "3"
                                  << "text"
                                  << "No transport is configured to send bulletins through";
    QTest::newRow("bad id") << "AGW"
                            << "-1"
                            << "text"
                            << "\"-1\" is no bulletin id: 0-9 or A-Z, or a digit and a group of "
                               "up to 5 characters (1WX)";
    QTest::newRow("brace") << "AGW"
                           << "3"
                           << "a{1"
                           << "A bulletin cannot hold \"{\"";
    QTest::newRow("too long") << "Internet"
                              << "3" << QString(68, u'x')
                              << "The bulletin is 68 bytes long; at most 67 fit";
}

// A refusal must leave the schedule and the board empty and send nothing. RecordingLink::of may be
// null for a comms type here, and uiView32 is set only when the station built the fake, so each is
// checked before use.
void TestStationBulletins::refusedBulletins() {
    QFETCH(QString, comms);
    QFETCH(QString, id);
    QFETCH(QString, text);
    BulletinStation s({}, comms);
    QTEST(s.bulletins().sendBulletin(id, text), "refusal");
    QVERIFY(s.bulletins().schedule().active().empty());
    QVERIFY(s.bulletins().board().entries().empty());
    if (RecordingLink* link = RecordingLink::of(*s.station))
        QVERIFY(link->sent.isEmpty());
    if (s.uiView32)
        QVERIFY(s.uiView32->sent.isEmpty());
}

// The lower-case id 1wx becomes BLN1WX both on the wire and in the console line. The console first
// echoes what was typed, then the bulletin line, then commonEnd.
void TestStationBulletins::consoleCommand() {
    ConsoleStation s({"REMOTE_ENABLED=true", "HOME_CALLSIGN=N0CALL", "COMMS_TYPE=Internet"},
                     quint16(0), [](Station& st) { RecordingLink::installIn(st); });
    ConsoleClient c(s.port());
    LOG_ON(c);
    c.type("bulletin 1wx Storm warning until 18:00\r\n");
    EXPECT_RECEIVED(c, "bulletin 1wx Storm warning until 18:00\r\n"
                       "\rBulletin BLN1WX from N0CALL: Storm warning until 18:00\n\r" +
                           commonEnd);
    QCOMPARE(RecordingLink::of(*s.station)->sent,
             QStringList{":BLN1WX   :Storm warning until 18:00"});

    // An id with no text gets the usage line. A refused text gets the same wording sendBulletin
    // returns. Neither one sends, so sent stays at one.
    c.type("BULLETIN 3\r\n");
    EXPECT_RECEIVED(c, "BULLETIN 3\r\n\rUsage: BULLETIN [id] [text]" + commonEnd);
    c.type("BULLETIN 3 a{b\r\n");
    EXPECT_RECEIVED(c, "BULLETIN 3 a{b\r\n\rA bulletin cannot hold \"{\"" + commonEnd);
    QCOMPARE(RecordingLink::of(*s.station)->sent.size(), 1);
}

// A message from the other program to BLN2 goes to the board and is not shown. A message to
// N0CALL-9 is shown, with its text as the second argument of the signal.
void TestStationBulletins::bulletinFromTheOtherProgram() {
    BulletinStation s({}, "UI-View32");
    QVERIFY(s.uiView32);
    ShownSpy shown(s.station.get());
    s.uiView32->receiveMessage("K0CALL", "BLN2", "Repeater down");
    s.uiView32->receiveMessage("K0CALL", "N0CALL-9", "Hello");
    QCOMPARE(s.bulletins().board().entries().size(), size_t(1));
    QCOMPARE(s.bulletins().board().entries().front().text, QStringLiteral("Repeater down"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("Hello"));
}

// A full APRS-IS session against a local relay on loopback. After the indicator is up and the
// relay has received two CRLF lines (log-on and filter), the byte count marks where the test's own
// traffic starts.
void TestStationBulletins::wireBytesOnAprsIs() {
    AprsIsStandIn relay;
    QTemporaryDir folder;
    QCOMPARE(linefile::replace(folder.filePath("tarnby.ini"),
                               {"HOME_CALLSIGN=N0CALL", "COMMS_TYPE=Internet", "NET_HOST=127.0.0.1",
                                "NET_PORT=" + QString::number(relay.port()),
                                "NET_VALIDATION_CODE=12345", "NET_FILTER=r/50/0/10"}),
             QString());
    Station station{DataFolder(folder.path())};
    station.Form_Load();
    QTRY_VERIFY_WITH_TIMEOUT(station.statusBoard().indicator(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).count("\r\n") == 2, 10000); // log-on, filter
    const qsizetype loggedOn = relay.bytesFrom(0).size();

    // A real bulletin line with a "{" tail: posted without the tail, never acknowledged.
    relay.sendTo(0, "OK1COM-10>APZM4A,TCPIP*,qAC,T2CZECH::BLN4WX   :1/4 Aktualne {6b\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(!station.bulletins().board().entries().empty(), 10000);
    // The text keeps its trailing blank: only the tail from "{" is cut, and the text is not
    // trimmed.
    QCOMPARE(station.bulletins().board().entries().front().text, QStringLiteral("1/4 Aktualne "));

    // The line sent carries the home call, the APRS destination with no path, the padded addressee
    // and CRLF.
    QCOMPARE(station.bulletins().sendBulletin("3", "Net tonight"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).size() > loggedOn, 10000);
    QCOMPARE(relay.bytesFrom(0).mid(loggedOn),
             QByteArray("N0CALL>APRS::BLN3     :Net tonight\r\n"));
}

QTEST_GUILESS_MAIN(TestStationBulletins)
#include "tst_station_bulletins.moc"
