// Cutting a typed text into message pieces of at most 67 characters.
#include "messaging/compose.h"

#include <QTest>

class TestCompose : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void split_data();
    void split();
};

void TestCompose::split_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("pieces");
    const QString a67(67, QLatin1Char('a'));
    QTest::newRow("empty text is one empty message") << QString() << QStringList{QString()};
    QTest::newRow("67 exactly, unchanged and not trimmed")
        << " " + QString(65, QLatin1Char('b')) + " " << QStringList{" " + QString(65, 'b') + " "};
    QTest::newRow("100 with a blank at 60") << QString(59, 'x') + " " + QString(40, 'y')
                                            << QStringList{QString(59, 'x'), QString(40, 'y')};
    QTest::newRow("100 without a blank: 67 then 33")
        << QString(100, 'z') << QStringList{QString(67, 'z'), QString(33, 'z')};
    QTest::newRow("line breaks become single blanks")
        << "one\r\ntwo\nthree" << QStringList{"one two three"};
    QTest::newRow("three pieces at the last blanks")
        << QString(60, 'a') + " " + QString(60, 'b') + " " + QString(10, 'c')
        << QStringList{QString(60, 'a'), QString(60, 'b'), QString(10, 'c')};
    QTest::newRow("blank at 68 is past the cut") << a67 + " rest" << QStringList{a67, "rest"};
    QTest::newRow("several blanks around the cut are trimmed")
        << QString(50, 'a') + "     " + QString(50, 'b')
        << QStringList{QString(50, 'a'), QString(50, 'b')};
}

void TestCompose::split() {
    QFETCH(QString, typed);
    QFETCH(QStringList, pieces);
    QCOMPARE(splitForSending(typed), pieces);
}

QTEST_GUILESS_MAIN(TestCompose)
#include "tst_compose.moc"
