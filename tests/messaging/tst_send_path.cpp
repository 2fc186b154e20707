// The links each copy of a message goes by with the radio and APRS-IS both running, for
// every SEND_PATH and every state of the two links.
#include "messaging/send_path.h"

#include <QTest>

// Registering SendPath lets it serve as a QTest data column and as a QFETCH type.
Q_DECLARE_METATYPE(SendPath)

namespace {
// These are the expected routes shared by the table and the checks; `none` is an empty LinkRoute,
// the result whenever no link can carry a copy.
const LinkRoute rf{LinkKind::AGW};
const LinkRoute is{LinkKind::Internet};
const LinkRoute both{LinkKind::AGW, LinkKind::Internet};
const LinkRoute none;
} // namespace

class TestSendPath : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void routeForCopy_data();
    void routeForCopy();
    void namesAreExactAndUnknownMeansRadioFirst();
    void copiesShowInAFewCharacters();
    void aKissTncIsTheRadioLikeAgw();
};

// KISS over TCP or a serial line is the radio of the two-link values as AGW is: its
// copies go where AGW's would, and they show as RF.
void TestSendPath::aKissTncIsTheRadioLikeAgw() {
    // Both "+Internet" comms types below give the same route, so the route does not tell TCP from
    // serial; only isSerialKissCommsType does.
    const LinkRoute kissAndInternet{LinkKind::KISS, LinkKind::Internet};
    for (const char* commsType : {"KISS+Internet", "KISS-Serial+Internet"})
        QCOMPARE(linkKindsFor(QLatin1String(commsType)), kissAndInternet);
    for (const char* commsType : {"KISS", "KISS-Serial"})
        QCOMPARE(linkKindsFor(QLatin1String(commsType)), LinkRoute{LinkKind::KISS});
    // Comms type names are matched exactly, and an unmatched name gives an empty route rather than
    // a guess.
    QCOMPARE(linkKindsFor(QStringLiteral("kiss")), LinkRoute{});
    QCOMPARE(radioOf(kissAndInternet), LinkKind::KISS);
    QVERIFY(isSerialKissCommsType(QStringLiteral("KISS-Serial+Internet")));
    QVERIFY(!isSerialKissCommsType(QStringLiteral("KISS+Internet")));

    // The table's four-argument calls expect AGW as the radio; passing KISS as the fifth argument
    // must give the same answers with KISS in AGW's place.
    const LinkKind kiss = LinkKind::KISS;
    QCOMPARE(::routeForCopy(SendPath::RfFirst, 1, true, true, kiss), LinkRoute{kiss});
    // Under RfFirst, copy 3 goes through APRS-IS here, as the AGW row does.
    QCOMPARE(::routeForCopy(SendPath::RfFirst, 3, true, true, kiss), is);
    QCOMPARE(::routeForCopy(SendPath::Both, 1, true, true, kiss), kissAndInternet);
    // With APRS-IS down, InternetOnly falls back to the radio, which is KISS here.
    QCOMPARE(::routeForCopy(SendPath::InternetOnly, 1, true, false, kiss), LinkRoute{kiss});
    QCOMPARE(copiesTag({LinkRoute{kiss}, kissAndInternet}), QStringLiteral("RF RF+IS"));
}

// Each row gives a send path, a copy number counted from 1, whether each link is up, and the route
// that copy must take.
void TestSendPath::routeForCopy_data() {
    QTest::addColumn<SendPath>("path");
    QTest::addColumn<int>("copy");
    QTest::addColumn<bool>("radioUp");
    QTest::addColumn<bool>("internetUp");
    QTest::addColumn<LinkRoute>("route");

    // Under RfFirst, copies 1 and 2 go on the air and copy 3 onward go through APRS-IS; copy 7
    // checks that this holds past 3.
    QTest::newRow("radio first: first copy on the air")
        << SendPath::RfFirst << 1 << true << true << rf;
    QTest::newRow("radio first: second copy on the air")
        << SendPath::RfFirst << 2 << true << true << rf;
    QTest::newRow("radio first: third copy through APRS-IS")
        << SendPath::RfFirst << 3 << true << true << is;
    QTest::newRow("radio first: last copy through APRS-IS")
        << SendPath::RfFirst << 7 << true << true << is;
    // When the preferred link is down, the copy moves to the other one rather than being dropped.
    QTest::newRow("radio first, radio down: APRS-IS from the first")
        << SendPath::RfFirst << 1 << false << true << is;
    QTest::newRow("radio first, APRS-IS down: the air for the later copies")
        << SendPath::RfFirst << 3 << true << false << rf;
    QTest::newRow("radio only") << SendPath::RfOnly << 5 << true << true << rf;
    QTest::newRow("radio only, radio down: APRS-IS carries it")
        << SendPath::RfOnly << 1 << false << true << is;
    QTest::newRow("APRS-IS only") << SendPath::InternetOnly << 1 << true << true << is;
    QTest::newRow("APRS-IS only, APRS-IS down: the air carries it")
        << SendPath::InternetOnly << 2 << true << false << rf;
    // Both puts a single copy on both links; with one down only the other carries it, and with
    // both down the route is empty under any path.
    QTest::newRow("both") << SendPath::Both << 1 << true << true << both;
    QTest::newRow("both, radio down") << SendPath::Both << 4 << false << true << is;
    QTest::newRow("both down: nothing") << SendPath::Both << 1 << false << false << none;
    QTest::newRow("radio first, both down: nothing")
        << SendPath::RfFirst << 3 << false << false << none;
}

void TestSendPath::routeForCopy() {
    QFETCH(SendPath, path);
    QFETCH(int, copy);
    QFETCH(bool, radioUp);
    QFETCH(bool, internetUp);
    QFETCH(LinkRoute, route);
    // The global-scope qualifier is needed because this slot's own name hides the free function.
    QCOMPARE(::routeForCopy(path, copy, radioUp, internetUp), route);
}

// sendPathFor gives no value for a lower-case or empty name, while sendPathOrDefault turns any
// unknown name, such as "RADIO", into RfFirst.
void TestSendPath::namesAreExactAndUnknownMeansRadioFirst() {
    QCOMPARE(sendPathFor(QStringLiteral("BOTH")), SendPath::Both);
    QCOMPARE(sendPathFor(QStringLiteral("INTERNET_ONLY")), SendPath::InternetOnly);
    QVERIFY(!sendPathFor(QStringLiteral("both")));
    QVERIFY(!sendPathFor(QString()));
    QCOMPARE(sendPathOrDefault(QStringLiteral("RADIO")), SendPath::RfFirst);
    QCOMPARE(sendPathOrDefault(QStringLiteral("RF_ONLY")), SendPath::RfOnly);
    QCOMPARE(linkKindsFor(QStringLiteral("AGW+Internet")), both);
    QCOMPARE(linkKindsFor(QStringLiteral("agw+internet")), none);
    QCOMPARE(linkKindsFor(QStringLiteral("AGW")), rf);
}

void TestSendPath::copiesShowInAFewCharacters() {
    // Each copy is shown as one tag and the tags are joined by single blanks; a two-link route
    // shows as "RF+IS" and an empty route as "-".
    QCOMPARE(copiesTag({rf, rf, is}), QStringLiteral("RF RF IS"));
    QCOMPARE(copiesTag({both, none}), QStringLiteral("RF+IS -"));
    // UIView32 has no tag, so it shows as an empty string.
    QCOMPARE(linkTag(LinkKind::UIView32), QString());
}

QTEST_GUILESS_MAIN(TestSendPath)
#include "tst_send_path.moc"
