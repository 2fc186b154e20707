// The window's time of day in either style TIME_FORMAT names, and the 24-hour default for
// anything else (the page writes the same).
#include "ui/time_style.h"

#include <QLocale>
#include <QTest>

class TestTimeStyle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void shortTime_data();
    void shortTime();
};

void TestTimeStyle::shortTime_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("written");
    QTest::newRow("24h afternoon") << "24h" << QTime(15, 4) << "15:04";
    QTest::newRow("24h morning") << "24h" << QTime(7, 5) << "07:05";
    QTest::newRow("12h afternoon") << "12h" << QTime(15, 4) << "3:04 PM";
    QTest::newRow("12h midnight") << "12h" << QTime(0, 30) << "12:30 AM";
    QTest::newRow("12h noon") << "12h" << QTime(12, 0) << "12:00 PM";
    QTest::newRow("empty: 24h") << "" << QTime(23, 59) << "23:59";
    QTest::newRow("unknown: 24h") << "12H" << QTime(13, 0) << "13:00";
}

void TestTimeStyle::shortTime() {
    QFETCH(QString, format);
    QFETCH(QTime, time);
    QFETCH(QString, written);
    timestyle::use(format);
    QCOMPARE(timestyle::shortTime(time), written);
}

QTEST_GUILESS_MAIN(TestTimeStyle)
#include "tst_time_style.moc"
