// Who carried the user's own packet on, read from the route it came back by: marked and
// unmarked radio paths, APRS-IS q constructs, and routes that show nobody.
#include "messaging/heard_by.h"

#include <QTest>

class TestHeardBy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void routes();
};

void TestHeardBy::routes() {
    const struct {
        const char* route;
        bool radio;
        const char* said;
    } rows[] = {
        // Marked with "*" as repeated.
        {"APRS,N0ABC-1*,WIDE1*,WIDE2-1", true, "Heard by WIDE1 digipeater N0ABC-1"},
        {"APRS,N0ABC-1,WIDE1*,WIDE2-1", true, "Heard by WIDE1 digipeater N0ABC-1"},
        {"APRS,N0ABC*,WIDE2-1", true, "Heard by WIDE2 digipeater N0ABC"},
        {"APRS,N0ABC*,N0DEF", true, "Heard by digipeater N0ABC"},
        {"APRS,WIDE1*,WIDE2-1", true, "Heard by a WIDE1 digipeater"},
        // Two digipeaters: the first, which heard the station itself, is named.
        {"APRS,N0ABC-1,WIDE1,N0DEF,WIDE2*", true, "Heard by WIDE1 digipeater N0ABC-1"},
        // An engine that shows no marks.
        {"APRS,N0ABC-1,WIDE1,WIDE2-1", true, "Heard by WIDE1 digipeater N0ABC-1"},
        {"APRS,WIDE1,WIDE2-1", true, "Heard by a WIDE1 digipeater"},
        // Nobody: the path as sent, no path, or only words of APRS-IS.
        {"APRS,WIDE1-1,WIDE2-1", true, ""},
        {"APRS,WIDE2-2", true, ""},
        {"APRS", true, ""},
        {"APRS,TCPIP*", true, ""},
        {"", true, ""},
        // APRS-IS: gated by an iGate (qAR, qAo), not by ourselves, not sent by us (qAC).
        {"APRS,WIDE2-1,qAR,N0XYZ-10", false, "Gated to APRS-IS by N0XYZ-10"},
        {"APRS,qAo,N0XYZ", false, "Gated to APRS-IS by N0XYZ"},
        {"APRS,WIDE2-1,qAR,N0CALL", false, ""},
        {"APRS,TCPIP*,qAC,T2TEST", false, ""},
        {"APRS,qAR", false, ""},
        // A digipeated path read as APRS-IS says nothing, and the other way round.
        {"APRS,N0ABC*,WIDE2-1", false, ""},
    };
    for (const auto& row : rows)
        QCOMPARE(heardByOf(QLatin1String(row.route), row.radio, QStringLiteral("N0CALL")),
                 QLatin1String(row.said));
}

QTEST_APPLESS_MAIN(TestHeardBy)
#include "tst_heard_by.moc"
