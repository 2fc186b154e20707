// The QR code of the page's address: a real code (its three finder patterns where a
// camera looks for them) and its text form, two module rows per line with a quiet zone.
#include "base/qr_code.h"

#include <QTest>

class TestQrCode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addressMakesACodeAndItsTextLines();
};

void TestQrCode::addressMakesACodeAndItsTextLines() {
    const QrCode code = qrCodeOf(QStringLiteral("https://192.168.1.20:8073/"));
    if (code.size == 0)
        QSKIP("this build has no QR library");
    QCOMPARE(code.size, 25); // version 2 at error correction M
    QCOMPARE(code.dark.size(), 25 * 25);
    // A finder pattern: a dark ring of 7, a light ring, a dark 3x3 core.
    const auto finderAt = [&](int left, int top) {
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
                const bool core = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                if (code.at(left + x, top + y) != (ring || core))
                    return false;
            }
        return true;
    };
    QVERIFY(finderAt(0, 0));
    QVERIFY(finderAt(18, 0));
    QVERIFY(finderAt(0, 18));
    QVERIFY(!finderAt(18, 18));

    const QStringList lines = qrTextLines(code);
    QCOMPARE(lines.size(), (25 + 4 + 1) / 2);
    for (const QString& line : lines)
        QCOMPARE(line.size(), 25 + 4);
    // Light modules are drawn: the quiet zone is full blocks across the top and down the
    // sides, and the finder's dark left edge (two module rows) is blank.
    QCOMPARE(lines.first(), QString(29, QChar(0x2588)));
    QCOMPARE(lines.at(1).at(1), QChar(0x2588));
    QCOMPARE(lines.at(1).at(2), QChar(' '));
    // Its second row: dark at the edge, light inside: the lower half is drawn.
    QCOMPARE(lines.at(1).at(3), QChar(0x2584));
    QVERIFY(qrTextLines(QrCode{}).isEmpty());
}

QTEST_GUILESS_MAIN(TestQrCode)
#include "tst_qr_code.moc"
