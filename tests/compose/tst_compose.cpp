// Cutting a typed text into message pieces of at most 67 bytes of UTF-8.
#include "base/text_bytes.h"
#include "messaging/compose.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestCompose : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void split_data();
    void split();
    void piecesNeverCutACharacter_data();
    void piecesNeverCutACharacter();
};

namespace {

// A text of the shared table: a string, or a list of parts, each a string or [string, times].
QString textOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    QString text;
    for (const QJsonValue part : value.toArray()) {
        if (part.isString())
            text += part.toString();
        else
            text += part.toArray().at(0).toString().repeated(part.toArray().at(1).toInt());
    }
    return text;
}

} // namespace

// The cases come from the table the page's count is tested with as well.
void TestCompose::split_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("pieces");
    QFile file(QStringLiteral(TARNBY_SOURCE_DIR "/tests/compose/compose_cases.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll())["split"].toArray();
    QVERIFY(cases.size() > 10);
    for (const QJsonValue one : cases) {
        QStringList pieces;
        for (const QJsonValue piece : one[QLatin1String("pieces")].toArray())
            pieces << textOf(piece);
        QTest::newRow(qPrintable(one[QLatin1String("name")].toString()))
            << textOf(one[QLatin1String("typed")]) << pieces;
    }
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
