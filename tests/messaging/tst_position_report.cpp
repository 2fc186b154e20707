// Positions typed as degrees or Maidenhead locators, and the report that goes on the air,
// against worked examples.
#include "messaging/position_report.h"

#include <QTest>

class TestPositionReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reports_data();
    void reports();
    void locatorCentres();
    void refusedPositions();
    void commentAndStatus();
};

// Each row gives the typed position, the ambiguity, the symbol name and the exact report expected.
void TestPositionReport::reports_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("ambiguity");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("report");
    const auto row = [](const char* name, const char* typed, int ambiguity, const char* symbol,
                        const char* report) {
        QTest::newRow(name) << QString::fromUtf8(typed) << ambiguity << QString::fromUtf8(symbol)
                            << QString::fromUtf8(report);
    };
    // 49.0583° is 49° and 0.0583 × 60 = 3.498 min, giving "4903.50N"; -72.0292° is 72° and 0.0292
    // × 60 = 1.752 min, giving "07201.75W"; the house symbol comes out as "/" and "-".
    row("north west", "49.0583,-72.0292", 0, "house", "=4903.50N/07201.75W-");
    // Blanks around the numbers are allowed; 0.8688 × 60 = 52.128 min gives "3352.13S".
    row("south east", " -33.8688 , 151.2093 ", 0, "car", "=3352.13S/15112.56E>");
    row("date line east", "0,180", 0, "portable", "=0000.00N/18000.00E;");
    row("date line west", "-0.5,-180", 0, "handheld", "=0030.00S/18000.00W[");
    row("north pole", "90,0", 0, "house", "=9000.00N/00000.00E-");
    row("south pole", "-90,45", 0, "house", "=9000.00S/04500.00E-");
    // 0.999999 × 60 = 59.99994 min rounds to 60.00, which carries into the degree, so 10.999999
    // becomes "1100.00N".
    row("minutes round up to a degree", "10.999999,-20.999999", 0, "house", "=1100.00N/02100.00W-");
    row("unknown symbol is the house", "49.0583,-72.0292", 0, "rocket", "=4903.50N/07201.75W-");
    // Ambiguity blanks digits from the right, one more with each step: 1 blanks the hundredths, 4
    // leaves only the tens of minutes blanked too; the longitude's "1.7" shows the minutes are
    // cut, not rounded.
    row("ambiguity 1", "49.0583,-72.0292", 1, "house", "=4903.5 N/07201.7 W-");
    row("ambiguity 2", "49.0583,-72.0292", 2, "house", "=4903.  N/07201.  W-");
    row("ambiguity 3", "49.0583,-72.0292", 3, "house", "=490 .  N/0720 .  W-");
    row("ambiguity 4", "49.0583,-72.0292", 4, "house", "=49  .  N/072  .  W-");
    // Any ambiguity above 4 is treated as 4.
    row("ambiguity beyond 4 is 4", "49.0583,-72.0292", 9, "house", "=49  .  N/072  .  W-");
    // A six-character locator gives the centre of its square: 41.7291667° has 0.7291667 × 60 =
    // 43.75 min, and -72.7083333° has 42.50 min.
    row("locator", "FN31pr", 0, "house", "=4143.75N/07242.50W-");
    row("locator lower case", "fn31PR", 0, "house", "=4143.75N/07242.50W-");
    // The corner squares give centres 1.25 min away from the poles and 2.50 min away from the date
    // line.
    row("locator south-west corner", "AA00aa", 0, "house", "=8958.75S/17957.50W-");
    row("locator north-east corner", "RR99xx", 0, "house", "=8958.75N/17957.50E-");
}

void TestPositionReport::reports() {
    QFETCH(QString, typed);
    QFETCH(int, ambiguity);
    QFETCH(QString, symbol);
    QFETCH(QString, report);
    const std::optional<Position> where = readPosition(typed);
    QVERIFY(where);
    QCOMPARE(positionReport(*where, beaconSymbol(symbol), ambiguity, QString()), report);
    // positionProblem reports nothing for any input that readPosition accepts.
    QVERIFY(positionProblem(Words::plain(QStringLiteral("POSITION")), typed).isEmpty());
}

// Centres are checked to within 1e-6 degree, and eight-character locators give the centre of the
// smaller square.
void TestPositionReport::locatorCentres() {
    const struct {
        const char* locator;
        double latitude, longitude;
    } rows[] = {
        {"FN31pr", 41.7291667, -72.7083333},
        {"FN31pr00", 41.7104167, -72.7458333}, // the extended square's first corner
        {"FN31pr99", 41.7479167, -72.6708333},
        {"JJ00aa00", 0.0020833, 0.0041667},
    };
    for (const auto& row : rows) {
        const std::optional<Position> where = readPosition(QLatin1String(row.locator));
        QVERIFY2(where, row.locator);
        QVERIFY2(std::abs(where->latitude - row.latitude) < 1e-6, row.locator);
        QVERIFY2(std::abs(where->longitude - row.longitude) < 1e-6, row.locator);
    }
}

void TestPositionReport::refusedPositions() {
    for (const char* typed :
         {"FN31p", "FN31prx", "FN31pr1", "SN31pr", "FN31py", "FNA1pr", "91,0", "0,180.5",
          "-90.01,0", "abc,def", "nan,0", "inf,0", "1,2,3", ",", "49.0583", "FN31pr12x"}) {
        // Each input is refused by readPosition, and the problem text quotes it back so the user
        // can see what was wrong.
        QVERIFY2(!readPosition(QLatin1String(typed)), typed);
        QVERIFY2(positionProblem(Words::plain(QStringLiteral("POSITION")), QLatin1String(typed))
                     .english()
                     .contains(QLatin1String(typed)),
                 typed);
    }
    // Empty: no beacon, not a mistake.
    QVERIFY(
        positionProblem(Words::plain(QStringLiteral("POSITION")), QStringLiteral("  ")).isEmpty());
}

// "|" and "~" are dropped, CR and LF become blanks, and the outer blanks are trimmed.
void TestPositionReport::commentAndStatus() {
    const Position where{49.0583, -72.0292};
    // "|" and "~" are a TNC's own; control characters never go out; cut to 43.
    QCOMPARE(positionReport(where, {}, 0, QStringLiteral(" Tarnby | QRV~\r\n 145.500 ")),
             QStringLiteral("=4903.50N/07201.75W-Tarnby  QRV 145.500"));
    const QString long_ = QString(60, QLatin1Char('x'));
    // The fixed part "=4903.50N/07201.75W-" is 20 characters, so a long comment is cut to exactly
    // beaconCommentLimit.
    QCOMPARE(positionReport(where, {}, 0, long_).size(), 20 + beaconCommentLimit);
    QCOMPARE(statusReport(QStringLiteral("On the air\n")), QStringLiteral(">On the air"));
    // A status report is ">" plus at most statusTextLimit characters, and a blank status in the
    // next line gives an empty report.
    QCOMPARE(statusReport(long_ + long_).size(), 1 + statusTextLimit);
    QCOMPARE(statusReport(QStringLiteral(" \t")), QString());
}

// These calls need no QCoreApplication.
QTEST_APPLESS_MAIN(TestPositionReport)
#include "tst_position_report.moc"
