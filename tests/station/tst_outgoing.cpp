// The station's one way to send (station/outgoing): what a text written to an addressee
// is, the addressee check and its refusals as data, what each kind puts on the links
// (a tactical post on every link up, whatever SEND_PATH), and whom a reply goes to.
#include "recording_link.h"
#include "temp_folder.h"

#include "station/outgoing.h"
#include "station/station.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A station on recording links (one for each transport of COMMS_TYPE), with a tactical
// call and a joined net.
struct Recorded {
    explicit Recorded(const QByteArray& commsType = "Internet", const QByteArray& more = {}) {
        dir.write("tarnby.ini", "HOME_CALLSIGN=G4XYZ\r\nCOMMS_TYPE=" + commsType +
                                    "\r\nSEQUENCE_NUMBER=41\r\nTACTICAL_CALLS=MYNET\r\n"
                                    "JOINED_NETS=HOTG\r\n" +
                                    more);
        station = std::make_unique<Station>(dir.folder());
        RecordingLink::installIn(*station);
        station->Form_Load();
    }
    RecordingLink& link(LinkKind kind) {
        return *dynamic_cast<RecordingLink*>(station->links().link(kind));
    }
    TempFolder dir;
    std::unique_ptr<Station> station;
};

} // namespace

class TestOutgoing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whatATextIs_data();
    void whatATextIs();
    void tacticalPostLeavesOnEveryLinkUp_data();
    void tacticalPostLeavesOnEveryLinkUp();
    void refusalsOfTheMomentComeBackAsData();
    void replyGoesToThePosterOfANetPost();
};

void TestOutgoing::whatATextIs_data() {
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("sent"); // payloads on the link, in order
    using R = WriteRefusal;
    using K = WriteKind;
    const auto row = [](const char* name, const char* to, R refusal, K kind,
                        const QStringList& sent) {
        QTest::newRow(name) << QString::fromLatin1(to) << int(refusal) << int(kind) << sent;
    };
    row("station", " k0call ", R::None, K::Message, {":K0CALL   :Hi all{041"});
    row("service", "wxbot", R::None, K::Service, {":WXBOT    :Hi all{041"});
    row("bulletin", "BLN3", R::None, K::Bulletin, {":BLN3     :Hi all"});
    row("group bulletin, typed small", "bln1wx", R::None, K::Bulletin, {":BLN1WX   :Hi all"});
    row("announcement", "BLNQ", R::None, K::Bulletin, {":BLNQ     :Hi all"});
    row("joined net", "hotg", R::None, K::NetPost, {":ANSRVR   :CQ HOTG Hi all{041"});
    row("tactical call", "MYNET", R::None, K::Tactical, {":MYNET    :Hi all"});
    row("own call", "g4xyz", R::OwnCall, K::Message, {});
    row("own call, other SSID", "G4XYZ-7", R::None, K::Message, {":G4XYZ-7  :Hi all{041"});
    row("NOCALL", "NOCALL", R::PlaceholderAddressee, K::Message, {});
    row("NOCALL with an SSID", "nocall-5", R::PlaceholderAddressee, K::Message, {});
    row("pipe", "K0|X", R::AddresseeReserved, K::Message, {});
    row("tilde", "K0~X", R::AddresseeReserved, K::Message, {});
    row("brace", "K0{1", R::AddresseeReserved, K::Message, {});
    row("colon", "K0:X", R::AddresseeCharacter, K::Message, {});
    row("ten characters", "TOOLONGCAL", R::AddresseeTooLong, K::Message, {});
    row("empty", "  ", R::AddresseeEmpty, K::Message, {});
    row("markup bulletin group", "BLN1<b>", R::NoBulletinAddressee, K::Message, {});
    row("announcement with a group", "BLNX1", R::NoBulletinAddressee, K::Message, {});
    row("BLN alone", "BLN", R::NoBulletinAddressee, K::Message, {});
}

void TestOutgoing::whatATextIs() {
    QFETCH(QString, to);
    QFETCH(int, refusal);
    QFETCH(int, kind);
    QFETCH(QStringList, sent);
    Recorded r;
    const WriteResult classified = r.station->outgoing().classify(to);
    const WriteResult result = r.station->outgoing().write(to, QStringLiteral("Hi all\n"));
    QCOMPARE(int(result.refusal), refusal);
    QCOMPARE(int(classified.refusal), refusal);
    QCOMPARE(result.sent(), refusal == int(WriteRefusal::None));
    if (result.sent())
        QCOMPARE(int(result.kind), kind);
    QCOMPARE(r.link(LinkKind::Internet).sent, sent);
    // A refusal is told in words, on the status line too.
    QCOMPARE(refusalText(result).isEmpty(), result.sent());
    if (!result.sent()) {
        QCOMPARE(r.station->status(), refusalText(result));
        QVERIFY(!refusalCode(result.refusal).isEmpty());
        QCOMPARE(result.addresseeRefused(), true);
    }
}

void TestOutgoing::tacticalPostLeavesOnEveryLinkUp_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("radioUp");
    QTest::addColumn<bool>("internetUp");
    for (const char* path : {"BOTH", "RF_FIRST", "RF_ONLY", "INTERNET_ONLY"}) {
        QTest::addRow("%s, both up", path) << QByteArray(path) << true << true;
        QTest::addRow("%s, radio down", path) << QByteArray(path) << false << true;
        QTest::addRow("%s, internet down", path) << QByteArray(path) << true << false;
    }
}

// An unnumbered post has no later copy that could take the other link: it leaves once on
// every link that is up.
void TestOutgoing::tacticalPostLeavesOnEveryLinkUp() {
    QFETCH(QByteArray, path);
    QFETCH(bool, radioUp);
    QFETCH(bool, internetUp);
    Recorded r("AGW+Internet", "SEND_PATH=" + path + "\r\n");
    r.link(LinkKind::AGW).connected = radioUp;
    r.link(LinkKind::Internet).connected = internetUp;
    QSignalSpy outgoing(&r.station->messages(), &MessageDesk::outgoingChanged);
    QVERIFY(r.station->outgoing().write(QStringLiteral("MYNET"), QStringLiteral("QRV")).sent());
    const QStringList copy{QStringLiteral(":MYNET    :QRV")};
    QCOMPARE(r.link(LinkKind::AGW).sent, radioUp ? copy : QStringList());
    QCOMPARE(r.link(LinkKind::Internet).sent, internetUp ? copy : QStringList());
    // Told once, as Sent, with the links it left by.
    QCOMPARE(outgoing.size(), 1);
    const auto message = outgoing.at(0).at(0).value<OutgoingMessage>();
    QCOMPARE(message.state, OutgoingMessage::State::Sent);
    LinkRoute via;
    if (radioUp)
        via << LinkKind::AGW;
    if (internetUp)
        via << LinkKind::Internet;
    QCOMPARE(message.copiesVia, QList<LinkRoute>{via});
}

void TestOutgoing::refusalsOfTheMomentComeBackAsData() {
    Recorded r;
    // Nothing left to send once cleaned.
    WriteResult result =
        r.station->outgoing().write(QStringLiteral("K0CALL"), QStringLiteral(" {|~ "));
    QCOMPARE(result.refusal, WriteRefusal::NothingToSend);
    QCOMPARE(refusalText(result), QStringLiteral("Nothing to send"));
    // A post that does not fit one message: the net's own reason.
    result = r.station->outgoing().write(QStringLiteral("HOTG"), QString(80, u'x'));
    QCOMPARE(result.refusal, WriteRefusal::NetPost);
    QVERIFY2(refusalText(result).contains("one message"), qPrintable(refusalText(result)));
    QVERIFY(!result.addresseeRefused());
    // A bulletin too long for one line.
    result = r.station->outgoing().write(QStringLiteral("BLN3"), QString(80, u'x'));
    QCOMPARE(result.refusal, WriteRefusal::Bulletin);
    // No transport: the station cannot send now.
    Recorded none("None");
    result = none.station->outgoing().write(QStringLiteral("K0CALL"), QStringLiteral("Hi"));
    QCOMPARE(result.refusal, WriteRefusal::Sending);
    QVERIFY2(refusalText(result).contains("no transport"), qPrintable(refusalText(result)));
    QCOMPARE(refusalCode(result.refusal), QStringLiteral("cannot-send"));
    QVERIFY(r.link(LinkKind::Internet).sent.isEmpty());
}

void TestOutgoing::replyGoesToThePosterOfANetPost() {
    const auto entry = [](const char* sender, const char* addressee, const char* group,
                          bool own = false, bool notice = false) {
        ConversationEntry e;
        e.sender = QString::fromLatin1(sender);
        e.addressee = QString::fromLatin1(addressee);
        e.group = QString::fromLatin1(group);
        e.own = own;
        e.notice = notice;
        return e;
    };
    // A net's post came to the user's own call: answered to the poster.
    QCOMPARE(Outgoing::replyAddressee(entry("K1ABC", "G4XYZ", "HOTG")), QStringLiteral("K1ABC"));
    // A tactical chat's line was addressed to the group: answered to the group.
    QCOMPARE(Outgoing::replyAddressee(entry("K1ABC", "MYNET", "MYNET")), QStringLiteral("MYNET"));
    // The group server's notice, the user's own post: the net.
    QCOMPARE(Outgoing::replyAddressee(entry("ANSRVR", "G4XYZ", "HOTG", false, true)),
             QStringLiteral("HOTG"));
    QCOMPARE(Outgoing::replyAddressee(entry("G4XYZ", "ANSRVR", "HOTG", true)),
             QStringLiteral("HOTG"));
    // One to one: the other station.
    QCOMPARE(Outgoing::replyAddressee(entry("K1ABC", "G4XYZ", "")), QStringLiteral("K1ABC"));
    QCOMPARE(Outgoing::replyAddressee(entry("G4XYZ", "K1ABC", "", true)), QStringLiteral("K1ABC"));
}

QTEST_GUILESS_MAIN(TestOutgoing)
#include "tst_outgoing.moc"
