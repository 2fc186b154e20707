// Cutting a typed text into message pieces of at most 67 bytes of UTF-8.
#include "base/text_bytes.h"
#include "messaging/compose.h"

#include <QTest>

class TestCompose : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void split_data();
    void split();
    void piecesNeverCutACharacter_data();
    void piecesNeverCutACharacter();
};

void TestCompose::split_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("pieces");
    const QString a67(67, QLatin1Char('a'));
    QTest::newRow("empty text sends nothing") << QString() << QStringList{};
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
    QTest::newRow("a leading blank gives no empty first piece")
        << " " + QString(80, 'd') << QStringList{QString(67, 'd'), QString(13, 'd')};
    QTest::newRow("a brace would start the number: taken out")
        << "a{b}c{001" << QStringList{"ab}c001"};
    QTest::newRow("| and ~ may not stand in message text: taken out")
        << "a|b~c~" << QStringList{"abc"};
    QTest::newRow("control characters never reach the wire")
        << QStringLiteral("a\u0000b\u0007c\u001bd\u007fe\u0085f\tg") << QStringList{"abcdef g"};
    QTest::newRow("only what is taken out: nothing to send") << "{\r" << QStringList{};
    // Two-byte characters: 33 fit (66 bytes), the 34th would make 68.
    QTest::newRow("counted in bytes, not characters")
        << QString(40, QChar(0x00FC))
        << QStringList{QString(33, QChar(0x00FC)), QString(7, QChar(0x00FC))};
}

void TestCompose::split() {
    QFETCH(QString, typed);
    QFETCH(QStringList, pieces);
    QCOMPARE(splitForSending(typed), pieces);
}

void TestCompose::piecesNeverCutACharacter_data() {
    QTest::addColumn<QString>("typed");
    const QString emoji = QStringLiteral("😀"); // 4 bytes, two UTF-16 units
    const QString flag = QStringLiteral("🇬🇧"); // one character of 8 bytes
    for (int lead = 60; lead <= 67; ++lead) {
        QTest::addRow("emoji after %d bytes", lead) << QString(lead, 'x') + emoji.repeated(5);
        QTest::addRow("flag after %d bytes", lead) << QString(lead, 'x') + flag.repeated(3);
    }
    QTest::newRow("emoji only") << emoji.repeated(40);
    QTest::newRow("a mark on a mark longer than a message")
        << "e" + QString(80, QChar(0x0301)); // one character of 161 bytes
    QTest::newRow("a lone half of a pair") << QString(70, 'x') + QChar(0xD83D) + "end";
}

void TestCompose::piecesNeverCutACharacter() {
    QFETCH(QString, typed);
    const QStringList pieces = splitForSending(typed);
    QVERIFY(!pieces.isEmpty());
    QString joined;
    for (const QString& piece : pieces) {
        const QByteArray bytes = toBytes(piece);
        QVERIFY2(!piece.isEmpty() && bytes.size() <= longestMessageText, bytes.constData());
        QVERIFY(bytes.isValidUtf8());
        QCOMPARE(fromBytes(bytes), piece); // round trip
        joined += piece;
    }
    // Nothing lost but what may not go on the air (these texts have no blanks to trim).
    QCOMPARE(joined, cleanTypedText(typed));
}

QTEST_GUILESS_MAIN(TestCompose)
#include "tst_compose.moc"
