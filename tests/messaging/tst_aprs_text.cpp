// The APRS texts the program sends, the helpers they share, and the sequence number that
// numbers every message and is saved at once.
#include "messaging/aprs_text.h"
#include "messaging_fixture.h"

#include <set>

class TestAprsText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void messageAndRetryTexts_data();
    void messageAndRetryTexts();
    void padding_data();
    void padding();
    void ackText_data();
    void ackText();
    void instrLast_data();
    void instrLast();
    void randomNumberCoversItsRangeOnly();
    void constructMessageNumbersAndSaves_data();
    void constructMessageNumbersAndSaves();
    void numberingGoesOnAcrossRestarts();
};

void TestAprsText::messageAndRetryTexts_data() {
    QTest::addColumn<QString>("toCall");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("seqNum");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short call padded") << "K0CALL"
                                       << "Hello" << 5 << ":K0CALL   :Hello{005";
    QTest::newRow("nine characters kept") << "K0CALL-15"
                                          << "Hi" << 12 << ":K0CALL-15:Hi{012";
    QTest::newRow("longer call cut") << "K0CALLABCDEF"
                                     << "Hi" << 7 << ":K0CALLABC:Hi{007";
    QTest::newRow("empty text") << "K0CALL"
                                << "" << 5 << ":K0CALL   :{005";
    QTest::newRow("typed as typed") << "K0CALL"
                                    << "a{b:c|d" << 0 << ":K0CALL   :a{b:c|d{000";
    QTest::newRow("998") << "K0CALL"
                         << "x" << 998 << ":K0CALL   :x{998";
    QTest::newRow("four digits not cut") << "K0CALL"
                                         << "x" << 1500 << ":K0CALL   :x{1500";
}

void TestAprsText::messageAndRetryTexts() {
    QFETCH(QString, toCall);
    QFETCH(QString, message);
    QFETCH(int, seqNum);
    QFETCH(QString, expected);
    QCOMPARE(messageText(toCall, message, qint16(seqNum)), expected);
    QCOMPARE(constructMessageRetry(toCall, message, qint16(seqNum)), expected);
}

void TestAprsText::padding_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padr pads") << "padr"
                               << "K0CALL" << 9 << "K0CALL   ";
    QTest::newRow("padr cuts") << "padr"
                               << "ABCDEFGHIJKL" << 9 << "ABCDEFGHI";
    QTest::newRow("padr empty") << "padr"
                                << "" << 3 << "   ";
    QTest::newRow("padr0 5") << "padr0"
                             << "5" << 3 << "005";
    QTest::newRow("padr0 12") << "padr0"
                              << "12" << 3 << "012";
    QTest::newRow("padr0 not cut") << "padr0"
                                   << "1234" << 3 << "1234";
    QTest::newRow("padr0 inner blank") << "padr0"
                                       << "1 2" << 5 << "00102";
    QTest::newRow("padr0 negative") << "padr0"
                                    << "-5" << 3 << "0-5";
}

void TestAprsText::padding() {
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(function == QLatin1String("padr") ? padr(text, length) : padr0(text, length),
             expected);
}

void TestAprsText::ackText_data() {
    QTest::addColumn<QString>("toCall");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("expected");
    QTest::newRow("worked example") << "K0CALL"
                                    << ":N0CALL   :Hello{12"
                                    << ":K0CALL   :ack12";
    QTest::newRow("tail echoed to the end") << "K0CALL"
                                            << ":N0CALL   :Hi{12}AB"
                                            << ":K0CALL   :ack12}AB";
    QTest::newRow("first brace counts") << "K0CALL"
                                        << ":N0CALL   :a{b{7"
                                        << ":K0CALL   :ackb{7";
    QTest::newRow("no brace: whole payload") << "K0CALL"
                                             << "plain"
                                             << ":K0CALL   :ackplain";
    QTest::newRow("long call cut") << "K0CALLABCDEF"
                                   << "x{1"
                                   << ":K0CALLABC:ack1";
}

void TestAprsText::ackText() {
    QFETCH(QString, toCall);
    QFETCH(QString, payload);
    QFETCH(QString, expected);
    QCOMPARE(constructAck(toCall, payload), expected);
}

void TestAprsText::instrLast_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("compareMethod");
    QTest::addColumn<int>("expected");
    QTest::newRow("last blank") << 1 << "one two three"
                                << " " << 0 << 8;
    QTest::newRow("absent") << 1 << "onetwo"
                            << " " << 0 << 0;
    QTest::newRow("case matters") << 1 << "aXbx"
                                  << "X" << 0 << 2;
    QTest::newRow("case ignored") << 1 << "aXbx"
                                  << "X" << 1 << 4;
    QTest::newRow("from a later start") << 5 << "a b c"
                                        << "b" << 0 << 0;
    QTest::newRow("overlapping") << 1 << "aaaa"
                                 << "aa" << 0 << 3;
}

void TestAprsText::instrLast() {
    QFETCH(int, start);
    QFETCH(QString, source);
    QFETCH(QString, search);
    QFETCH(int, compareMethod);
    QFETCH(int, expected);
    QCOMPARE(InstrLast(start, source, search, compareMethod), expected);
}

void TestAprsText::randomNumberCoversItsRangeOnly() {
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
        const int n = RandomNumber(35, 20);
        QVERIFY2(n >= 20 && n <= 35, qPrintable(QString::number(n)));
        seen.insert(n);
    }
    QCOMPARE(seen.size(), size_t(16));
    QCOMPARE(RandomNumber(7, 7), qint16(7));
}

void TestAprsText::constructMessageNumbersAndSaves_data() {
    QTest::addColumn<QString>("stored"); // SEQUENCE_NUMBER in the file; empty: no such line
    QTest::addColumn<QString>("numberSent");
    QTest::addColumn<int>("next");
    QTest::newRow("fresh file") << ""
                                << "000" << 1;
    QTest::newRow("41") << "41"
                        << "041" << 42;
    QTest::newRow("998 wraps") << "998"
                               << "998" << 0;
    QTest::newRow("1500 not cut, then 0") << "1500"
                                          << "1500" << 0;
    QTest::newRow("32767 then 0") << "32767"
                                  << "32767" << 0;
    QTest::newRow("negative starts at 0") << "-5"
                                          << "000" << 1;
    QTest::newRow("too large starts at 0") << "70000"
                                           << "000" << 1;
}

void TestAprsText::constructMessageNumbersAndSaves() {
    QFETCH(QString, stored);
    QFETCH(QString, numberSent);
    QFETCH(int, next);
    QStringList lines{QStringLiteral("HOME_CALLSIGN=N0CALL"), QStringLiteral("COMMS_TYPE=NONE")};
    if (!stored.isEmpty())
        lines.append(QStringLiteral("SEQUENCE_NUMBER=") + stored);
    MessagingFixture f(lines);

    qint16 seqNum = -99;
    const QString text = f.station->messages().constructMessage(
        QStringLiteral("K0CALL"), QStringLiteral("See you at 8"), seqNum);
    QCOMPARE(text, QStringLiteral(":K0CALL   :See you at 8{") + numberSent);
    QCOMPARE(padr0(QString::number(seqNum), 3), numberSent);
    QCOMPARE(f.station->settings().sequenceNumber, qint16(next));

    const QByteArray ini = f.tmp.read(QStringLiteral("tarnby.ini"));
    QVERIFY2(ini.contains("\r\nSEQUENCE_NUMBER=" + QByteArray::number(next) + "\r\n") ||
                 ini.startsWith("SEQUENCE_NUMBER=" + QByteArray::number(next) + "\r\n"),
             ini.constData());
    QVERIFY(ini.contains("HOME_CALLSIGN=N0CALL\r\n")); // the other lines stay
    QCOMPARE(ini.count("SEQUENCE_NUMBER="), 1);
}

void TestAprsText::numberingGoesOnAcrossRestarts() {
    MessagingFixture f({QStringLiteral("SEQUENCE_NUMBER=997")});
    qint16 seqNum = 0;
    QStringList sent;
    for (int i = 0; i < 2; ++i)
        sent << f.station->messages().constructMessage(QStringLiteral("K0CALL"),
                                                       QStringLiteral("x"), seqNum);
    f.start();
    sent << f.station->messages().constructMessage(QStringLiteral("K0CALL"), QStringLiteral("x"),
                                                   seqNum);
    QCOMPARE(sent, QStringList({":K0CALL   :x{997", ":K0CALL   :x{998", ":K0CALL   :x{000"}));
}

QTEST_GUILESS_MAIN(TestAprsText)
#include "tst_aprs_text.moc"
