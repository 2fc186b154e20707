// decodeRXInterNet: the worked example, the line's envelope handed to the message-field
// reader, malformed and hostile lines, and every line of real APRS-IS traffic.
#include "base/control_characters.h"
#include "base/text_bytes.h"
#include "messaging/aprs_text.h"
#include "messaging/bulletin_address.h"
#include "transport/aprsis/aprs_is_decoder.h"
#include "transport/aprsis/aprs_is_line_splitter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using Kind = InterNetLine::Kind;
Q_DECLARE_METATYPE(InterNetLine::Kind)

namespace {

// The effects a decoded line asks for, as words: "heard ack show ackForUser".
QString effectsOf(const InterNetLine& line) {
    const ReceivedPacket& p = line.packet;
    QStringList words;
    if (p.heard)
        words << QStringLiteral("heard");
    if (!p.autoAck.isEmpty())
        words << QStringLiteral("ack");
    if (p.show)
        words << QStringLiteral("show");
    if (p.ackForUser)
        words << QStringLiteral("ackForUser");
    return words.join(QLatin1Char(' '));
}

QList<QByteArray> corpusLines(const char* name) {
    QFile file(QStringLiteral(TARNBY_SHARED_DIR "/corpus/") + QLatin1String(name));
    QList<QByteArray> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    AprsIsLineSplitter splitter;
    splitter.feed(file.readAll(), [&](QByteArrayView line) { lines.append(line.toByteArray()); });
    return lines;
}

} // namespace

class TestDecoder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodesLine_data();
    void decodesLine();
    void readsUtf8ElseLatin1_data();
    void readsUtf8ElseLatin1();
    void realTrafficDecodes();
    void survivesMangledLines();
    void realMessagesForOneCall_data();
    void realMessagesForOneCall();
};

void TestDecoder::decodesLine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("digi");
    QTest::addColumn<QString>("toStation");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("effects");
    const QString none;
    // The home call sign is N0CALL throughout.
    QTest::newRow("worked example")
        << QByteArray("K0CALL>APRS,TCPIP*,qAC,T2TEST::N0CALL   :Hello{12") << Kind::Packet
        << "K0CALL"
        << "TCPIP*,qAC,T2TEST"
        << "N0CALL"
        << "Hello"
        << "heard ack show";
    QTest::newRow("other SSID: shown, not acked")
        << QByteArray("K0CALL>APRS,TCPIP*::N0CALL-5 :Hi{3") << Kind::Packet << "K0CALL"
        << "TCPIP*"
        << "N0CALL-5"
        << "Hi"
        << "heard show";
    QTest::newRow("lower-case call: neither")
        << QByteArray("K0CALL>APRS::n0call   :Hi{3") << Kind::Packet << "K0CALL" << none << "n0call"
        << "Hi"
        << "heard";
    QTest::newRow("no id: shown, not acked") << QByteArray("K0CALL>APRS::N0CALL   :Hi there  ")
                                             << Kind::Packet << "K0CALL" << none << "N0CALL"
                                             << "Hi there"
                                             << "heard show";
    QTest::newRow("message to someone else")
        << QByteArray("K0CALL>APRS,qAR,IGATE::W1AW     :Hi{4") << Kind::Packet << "K0CALL"
        << "qAR,IGATE"
        << "W1AW"
        << "Hi"
        << "heard";
    QTest::newRow("text holding :ack is a message")
        << QByteArray("K0CALL>APRS::N0CALL   :see you:ack{5") << Kind::Packet << "K0CALL" << none
        << "N0CALL"
        << "see you:ack"
        << "heard ack show";
    QTest::newRow("text beginning with ack is a message")
        << QByteArray("K0CALL>APRS::N0CALL   :acknowledged, thanks{6") << Kind::Packet << "K0CALL"
        << none << "N0CALL"
        << "acknowledged, thanks"
        << "heard ack show";
    QTest::newRow("data line holding verified")
        << QByteArray("K0CALL>APRS::N0CALL   :you are VERIFIED now{7") << Kind::Packet << "K0CALL"
        << none << "N0CALL"
        << "you are VERIFIED now"
        << "heard ack show";
    QTest::newRow("ack for the user")
        << QByteArray("K0CALL>APRS,TCPIP*,qAC,T2::N0CALL   :ack12") << Kind::Packet << "K0CALL"
        << "TCPIP*,qAC,T2"
        << "N0CALL"
        << "ack12"
        << "heard ackForUser";
    QTest::newRow("reply-ack tail") << QByteArray("K0CALL>APRS::N0CALL   :ack012}AB")
                                    << Kind::Packet << "K0CALL" << none << "N0CALL"
                                    << "ack012"
                                    << "heard ackForUser";
    QTest::newRow("ack with a trailing CR") << QByteArray("K0CALL>APRS::N0CALL   :ack84\r")
                                            << Kind::Packet << "K0CALL" << none << "N0CALL"
                                            << "ack84"
                                            << "heard ackForUser";
    QTest::newRow("ack to another SSID") << QByteArray("K0CALL>APRS::N0CALL-1 :ack12")
                                         << Kind::Packet << "K0CALL" << none << "N0CALL-1"
                                         << "ack12"
                                         << "heard";
    QTest::newRow("tilde text for the user")
        << QByteArray("K0CALL>N0CALL,TCPIP*:~Hi there~{7") << Kind::Packet << "K0CALL"
        << "TCPIP*"
        << "N0CALL"
        << "Hi there"
        << "heard ack show";
    QTest::newRow("tilde text to another SSID") << QByteArray("K0CALL>N0CALL-9:~Hi there~{7")
                                                << Kind::Packet << "K0CALL" << none << "N0CALL-9"
                                                << "Hi there"
                                                << "heard show";
    QTest::newRow("tilde text of 5 characters") << QByteArray("K0CALL>N0CALL:~abc~") << Kind::Packet
                                                << "K0CALL" << none << none << none << "heard";
    QTest::newRow("tilde without a second tilde")
        << QByteArray("K0CALL>N0CALL:~abcdefg") << Kind::Packet << "K0CALL" << none << none << none
        << "heard";
    QTest::newRow("position") << QByteArray("K0CALL-9>APDR16,WIDE1-1,qAR,W1XYZ-10:=4903.50N/"
                                            "07201.75W>Going home")
                              << Kind::Packet << "K0CALL-9"
                              << "WIDE1-1,qAR,W1XYZ-10" << none << none << "heard";
    QTest::newRow("third-party packet: only the gate is heard")
        << QByteArray("GATE>APRS,TCPIP*,qAC,T2:}K0CALL>APRS,TCPIP,GATE*::N0CALL   :Hi{5")
        << Kind::Packet << "GATE"
        << "TCPIP*,qAC,T2" << none << none << "heard";
    QTest::newRow("no second colon") << QByteArray("K0CALL>APRS::N0CALL") << Kind::Packet
                                     << "K0CALL" << none << none << none << "heard";
    QTest::newRow("> in the path")
        << QByteArray("K0CALL>APRS,A>B>C:>status") << Kind::Packet << "K0CALL"
        << "A,B,C" << none << none << "heard";
    QTest::newRow("sender holding ESC") << QByteArray("K0\x1b[2JCALL>APRS::N0CALL   :Hi{1")
                                        << Kind::Packet << none << none << none << none << none;
    QTest::newRow("sender of 200 characters")
        << QByteArray(200, 'K') + ">APRS::N0CALL   :Hi{1" << Kind::Packet << none << none << none
        << none << none;
    QTest::newRow("escape sequence in the text")
        << QByteArray("K0CALL>APRS::N0CALL   :\x1b]0;owned\x07hi{4") << Kind::Packet << "K0CALL"
        << none << "N0CALL" << QStringLiteral("\uFFFD]0;owned\uFFFDhi") << "heard ack show";
    QTest::newRow("header without >") << QByteArray("K0CALL,APRS::N0CALL   :Hi{1") << Kind::Skipped
                                      << none << none << none << none << none;
    QTest::newRow("no sender") << QByteArray(">APRS::N0CALL   :Hi{1") << Kind::Skipped << none
                               << none << none << none << none;
    QTest::newRow("blank destination") << QByteArray("K0CALL> ,qAC::N0CALL   :Hi{1")
                                       << Kind::Skipped << none << none << none << none << none;
    QTest::newRow("two characters")
        << QByteArray("a:") << Kind::Skipped << none << none << none << none << none;
    QTest::newRow("blank") << QByteArray("    ") << Kind::Skipped << none << none << none << none
                           << none;
    QTest::newRow("no colon") << QByteArray("K0CALL>APRS,TCPIP*") << Kind::Skipped << none << none
                              << none << none << none;
    QTest::newRow("log-on reply") << QByteArray("# logresp N0CALL verified, server T2TEST")
                                  << Kind::ServerComment << none << none << none << none << none;
    QTest::newRow("keepalive holding a message's shape")
        << QByteArray("# K0CALL>APRS::N0CALL   :Hi{1") << Kind::ServerComment << none << none
        << none << none << none;
}

void TestDecoder::decodesLine() {
    QFETCH(QByteArray, line);
    QFETCH(Kind, kind);
    const InterNetLine got = decodeRXInterNet(line, QStringLiteral("N0CALL"));
    QCOMPARE(got.kind, kind);
    QTEST(got.packet.from, "from");
    QTEST(got.digi(), "digi");
    QTEST(got.packet.field.addressee, "toStation");
    QTEST(got.packet.field.text, "other");
    QTEST(effectsOf(got), "effects");
}

void TestDecoder::readsUtf8ElseLatin1_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                         "e \xc2\xb0 \xe4\xb8\xad \xf0\x9f\x98\x80")
                           << QStringLiteral("Grüße ° 中 😀");
    QTest::newRow("Latin-1 of an 8-bit station") << QByteArray("Gr\xfc\xdf"
                                                               "e")
                                                 << QStringLiteral("Grüße");
    // One invalid byte makes the whole line Latin-1: no character is lost, and only the
    // bytes that read as C1 control characters are replaced.
    QTest::newRow("UTF-8 with a stray byte")
        << QByteArray("\xc3\xbc \xfc") << QStringLiteral("Ã¼ ü");
    QTest::newRow("a 4-byte character cut short")
        << QByteArray("ok \xf0\x9f\x98") << QStringLiteral("ok \u00f0\uFFFD\uFFFD");
}

void TestDecoder::readsUtf8ElseLatin1() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const InterNetLine got =
        decodeRXInterNet("K0CALL>APRS::N0CALL   :" + bytes + "{9", QStringLiteral("N0CALL"));
    QVERIFY(got.packet.show);
    QCOMPARE(got.packet.field.text, text);
    QCOMPARE(toBytes(got.packet.autoAck), QByteArray(":K0CALL   :ack9"));
}

void TestDecoder::realTrafficDecodes() {
    const QList<QByteArray> lines = corpusLines("aprs-is-real.txt");
    if (lines.isEmpty())
        QSKIP("The shared APRS-IS corpus (../shared/corpus/aprs-is-real.txt) is missing");
    // Every packet of the capture has a sender and a destination; 61 lines are the
    // servers' own comments.
    int comments = 0;
    for (const QByteArray& line : lines) {
        const InterNetLine got = decodeRXInterNet(line, QStringLiteral("N0CALL"));
        if (got.kind == Kind::ServerComment) {
            ++comments;
            continue;
        }
        const ReceivedPacket& p = got.packet;
        QVERIFY2(p.heard && !p.from.isEmpty(), line.constData());
        QVERIFY2(!p.show && p.autoAck.isEmpty() && !p.ackForUser, line.constData());
    }
    QCOMPARE(comments, 61);
}

void TestDecoder::survivesMangledLines() {
    QList<QByteArray> lines = corpusLines("aprs-is-messages.txt");
    if (lines.isEmpty())
        QSKIP("The shared APRS-IS corpus (../shared/corpus/aprs-is-messages.txt) is missing");
    // Real messages with their bytes overwritten by the characters the decoder looks for,
    // and cut short: whatever comes out must hang together.
    static constexpr char marks[] = {':', '>',  ',',  '{',  '}',    '~',
                                     ' ', '\r', '\n', '\0', '\xff', '#'};
    QRandomGenerator random(5);
    for (int round = 0; round < 40; ++round) {
        for (QByteArray line : std::as_const(lines)) {
            line.replace(line.indexOf("::") + 2, 6, "N0CALL");
            for (int change = random.bounded(1, 4); change > 0; --change)
                line[random.bounded(line.size())] = marks[random.bounded(int(sizeof marks))];
            line.truncate(random.bounded(line.size() + 1));
            const InterNetLine got = decodeRXInterNet(line, QStringLiteral("N0CALL"));
            const ReceivedPacket& p = got.packet;
            const MessageField::Kind kind = p.field.kind;
            QVERIFY2(p.heard == !p.from.isEmpty(), line.constData());
            QVERIFY2(!p.heard || got.kind == Kind::Packet, line.constData());
            QVERIFY2(!(p.show || !p.autoAck.isEmpty()) || kind == MessageField::Kind::Message,
                     line.constData());
            QVERIFY2(!p.ackForUser || kind == MessageField::Kind::Ack, line.constData());
            // An ack carries only a checked number, never the peer's bytes.
            static const QRegularExpression ackShape(
                QStringLiteral("^:[A-Za-z0-9-]{1,9} *:ack[A-Za-z0-9]{1,5}(\\}[A-Za-z0-9]{0,5})?$"));
            QVERIFY2(p.autoAck.isEmpty() || ackShape.match(p.autoAck).hasMatch(),
                     qPrintable(p.autoAck));
            QVERIFY2(!p.show || !hasControlCharacter(p.field.text), line.constData());
        }
    }
}

void TestDecoder::realMessagesForOneCall_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("acked");
    QTest::addColumn<int>("acksForUser");
    QTest::newRow("KK4FRI-5: a group server's replies and acks") << "KK4FRI-5" << 9 << 0 << 7;
    QTest::newRow("W4PIX: one message retried with new ids") << "W4PIX" << 13 << 13 << 0;
    QTest::newRow("LA4HQ: acks only") << "LA4HQ" << 0 << 0 << 2;
}

void TestDecoder::realMessagesForOneCall() {
    const QList<QByteArray> lines = corpusLines("aprs-is-messages.txt");
    if (lines.isEmpty())
        QSKIP("The shared APRS-IS corpus (../shared/corpus/aprs-is-messages.txt) is missing");
    QFETCH(QString, home);
    QCOMPARE(lines.size(), 359);
    int shown = 0, acked = 0, acksForUser = 0, acks = 0;
    for (const QByteArray& line : lines) {
        // What the line holds, read plainly: the payload ":ADDRESSEE:text".
        const QByteArray payload = line.mid(line.indexOf(':') + 1);
        const QString addressee = fromBytes(payload.mid(1, 9)).trimmed();
        const QByteArray text = payload.mid(11);
        const bool ack = text.startsWith("ack");
        const bool rej = text.startsWith("rej");

        const ReceivedPacket got = decodeRXInterNet(line, home).packet;
        const MessageField::Kind kind = ack   ? MessageField::Kind::Ack
                                        : rej ? MessageField::Kind::Reject
                                        : bulletinAddressOf(addressee)
                                            ? MessageField::Kind::Bulletin
                                            : MessageField::Kind::Message;
        QCOMPARE(got.field.kind, kind);
        QCOMPARE(got.field.addressee, addressee);
        QCOMPARE(got.show, !ack && !rej && stripSSID(addressee) == stripSSID(home));
        QCOMPARE(!got.autoAck.isEmpty(),
                 !ack && !rej && addressee == home && payload.contains('{'));
        QCOMPARE(got.ackForUser, ack && addressee == home);
        shown += got.show;
        acked += !got.autoAck.isEmpty();
        acksForUser += got.ackForUser;
        acks += ack;
    }
    QCOMPARE(acks, 11);
    QTEST(shown, "shown");
    QTEST(acked, "acked");
    QTEST(acksForUser, "acksForUser");
}

QTEST_GUILESS_MAIN(TestDecoder)
#include "tst_decoder.moc"
