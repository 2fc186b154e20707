// Directional formatting characters in received text are kept from acting outside it.
#include "base/bidi_isolation.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {
// Follows the openers and closers of `shown` as the bidirectional algorithm pairs them and
// says whether everything after the first character stays inside that first isolate
// until the very last character closes it.
bool staysInsideItsIsolate(const QString& shown) {
    // Only text that starts with U+2068 and ends with U+2069 can pass.
    if (shown.size() < 2 || shown.front() != QChar(0x2068) || shown.back() != QChar(0x2069))
        return false;
    // A stack of open scopes: true for an isolate, false for an embedding or override.
    QList<bool> open{true}; // true: an isolate; the outer one first
    for (qsizetype i = 1; i < shown.size(); ++i) {
        const char16_t c = shown.at(i).unicode();
        // U+2066 to U+2068 open isolates.
        if (c >= 0x2066 && c <= 0x2068)
            open.append(true);
        else if (c >= 0x202A && c <= 0x202E && c != 0x202C)
            open.append(false);
        else if (c == 0x202C && !open.last())
            open.removeLast();
        else if (c == 0x2069) {
            // U+2069 first drops any embeddings still open inside the nearest isolate, then closes
            // that isolate.
            while (!open.last())
                open.removeLast();
            open.removeLast();
            // When the outer isolate closes it must be on the last character. Example: U+2068, a,
            // U+2067, b, U+2069, U+2069 pops to empty at the final index.
            if (open.isEmpty())
                return i == shown.size() - 1;
        }
    }
    // Reached when the outer isolate is never closed.
    return false;
}
} // namespace

class TestBidiIsolation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void isolates_data();
    void isolates();
    void anyMixStaysInside();
};

void TestBidiIsolation::isolates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("Hello") << QStringLiteral("Hello");
    // Text without formatting characters comes back unchanged, even right-to-left letters.
    QTest::newRow("right-to-left letters alone")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
    QTest::newRow("override left open")
        << QStringLiteral("abc\u202Edef") << QStringLiteral("\u2068abc\u202Edef\u202C\u2069");
    QTest::newRow("override closed")
        << QStringLiteral("a\u202Eb\u202Cc") << QStringLiteral("\u2068a\u202Eb\u202Cc\u2069");
    // A U+2069 with nothing to close is dropped, while a lone U+202C is kept.
    QTest::newRow("stray isolate end left out")
        << QStringLiteral("a\u2069b") << QStringLiteral("\u2068ab\u2069");
    QTest::newRow("stray embedding end kept")
        << QStringLiteral("a\u202Cb") << QStringLiteral("\u2068a\u202Cb\u2069");
    QTest::newRow("isolate left open")
        << QStringLiteral("a\u2067b") << QStringLiteral("\u2068a\u2067b\u2069\u2069");
    QTest::newRow("isolate end closes what it holds")
        << QStringLiteral("\u2067x\u202Ey\u2069z\u202B")
        << QStringLiteral("\u2068\u2067x\u202Ey\u2069z\u202B\u202C\u2069");
    // U+202C inside the U+2066 isolate cannot end the earlier U+202E. So U+2069 closes the
    // isolate, then a U+202C ends the override, then the outer U+2069 closes it all.
    QTest::newRow("embedding end stops at an isolate")
        << QStringLiteral("\u202E\u2066\u202C")
        << QStringLiteral("\u2068\u202E\u2066\u202C\u2069\u202C\u2069");
}

void TestBidiIsolation::isolates() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(isolatedBidi(text), shown);
    // Only changed output must be a well-formed outer isolate.
    if (shown != text)
        QVERIFY(staysInsideItsIsolate(shown));
}

void TestBidiIsolation::anyMixStaysInside() {
    const char16_t alphabet[] = {u'a',      u'\u202A', u'\u202B', u'\u202C', u'\u202D',
                                 u'\u202E', u'\u2066', u'\u2067', u'\u2068', u'\u2069'};
    // A fixed seed makes the 20000 random texts the same on every run.
    QRandomGenerator random(31);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // `bounded(1, 24)` excludes 24, so lengths run from 1 to 23.
        const int length = int(random.bounded(1, 24));
        for (int i = 0; i < length; ++i)
            text.append(QChar(alphabet[random.bounded(int(std::size(alphabet)))]));
        const QString shown = isolatedBidi(text);
        // Unchanged output is allowed only when no formatting character is present.
        if (shown == text)
            QVERIFY(
                !text.contains(QRegularExpression(QStringLiteral("[\u202A-\u202E\u2066-\u2069]"))));
        else
            QVERIFY2(staysInsideItsIsolate(shown), qPrintable(shown.toUtf8().toHex(' ')));
    }
}

QTEST_GUILESS_MAIN(TestBidiIsolation)
#include "tst_bidi_isolation.moc"
