// The monitor decoder on the texts Dire Wolf really sends, and on broken ones.
#include "monitor_text.h"
#include "transport/agw/agw_monitor_decoder.h"

#include <QTest>

namespace {
// The user's call; an addressee field counts as the user's only when it is this call padded to
// nine characters.
const QString home = QStringLiteral("N0CALL");

// What one frame should make the link do.
struct Expected {
    // The sender the packet is credited with: for a relayed frame the inner sender, not the gate.
    QString from;
    // The ack the link should transmit back to the sender, or empty when none goes out.
    QString ackPayload;
    QString shown; // the text shown to the user, or empty for none
    QString ack;   // the ack text passed to the queue, or empty for none
};
} // namespace
// Lets Expected be a QTest data column.
Q_DECLARE_METATYPE(Expected)

class AgwDecoderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodes_data();
    void decodes();
    void messageNumberAndReplyAck_data();
    void messageNumberAndReplyAck();
    void keepsPathAndAddressee_data();
    void keepsPathAndAddressee();
    void dropsMalformedFramesWithAReason_data();
    void dropsMalformedFramesWithAReason();
    void ignoresTextThatIsNoMonitorFrame_data();
    void ignoresTextThatIsNoMonitorFrame();
};

void AgwDecoderTest::decodes_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Expected>("expected");
    // Builds a frame from K0CALL to APRS over WIDE2-2 unless another path is given; an empty path
    // leaves out the Via part.
    const auto fromK0 = [](const QByteArray& info, const QByteArray& via = "WIDE2-2") {
        return monitorText("K0CALL", "APRS", via, info);
    };
    const QString k0 = QStringLiteral("K0CALL");

    // The number after { comes back in the ack to the sender, here ":K0CALL   :ack12".
    QTest::newRow("message for the user")
        << fromK0(":N0CALL   :Hello{12") << Expected{k0, ":K0CALL   :ack12", "Hello", {}};
    // The radio port digit 2 must not change what is decoded.
    QTest::newRow("second radio port")
        << monitorText("K0CALL", "APRS", "WIDE2-2", ":N0CALL   :Hello{12", 2)
        << Expected{k0, ":K0CALL   :ack12", "Hello", {}};
    QTest::newRow("no path") << fromK0(":N0CALL   :Hello{12", {})
                             << Expected{k0, ":K0CALL   :ack12", "Hello", {}};
    // The text ends at }, and the ack carries the }AB tail back.
    QTest::newRow("reply-ack number echoed")
        << fromK0(":N0CALL   :Hi{12}AB") << Expected{k0, ":K0CALL   :ack12}AB", "Hi", {}};
    QTest::newRow("without a number: shown, not acked")
        << fromK0(":N0CALL   :Hello") << Expected{k0, {}, "Hello", {}};
    // Only the exact call is acked: a message to another SSID of the user is shown but not acked.
    QTest::newRow("to another SSID: shown, not acked")
        << fromK0(":N0CALL-7 :Hello{12") << Expected{k0, {}, "Hello", {}};
    // The addressee is matched as written; the lower-case call is not the user's, so nothing is
    // shown or acked.
    QTest::newRow("lower-case addressee: ignored")
        << fromK0(":n0call   :Hello{12") << Expected{k0, {}, {}, {}};
    QTest::newRow("for another station")
        << fromK0(":K1ABC    :Hello{12") << Expected{k0, {}, {}, {}};
    // The user's own frame heard back is credited to the user and neither shown nor acked.
    QTest::newRow("own transmission echo")
        << monitorText("N0CALL", "APRS", "WIDE2-2", ":K0CALL   :Hi there{001")
        << Expected{home, {}, {}, {}};
    // Byte 0xE9 must come out as é, so the info is read as Latin-1.
    QTest::newRow("Latin-1 text kept byte for byte")
        << fromK0(":N0CALL   :caf\xe9{3") << Expected{k0, ":K0CALL   :ack3", "caf\u00e9", {}};
    // The info ends at the first CR, so the later {9 is never read and the ack is for 5.
    QTest::newRow("raw CR inside the info ends it")
        << fromK0(":N0CALL   :Hi{5\rjunk{9") << Expected{k0, ":K0CALL   :ack5", "Hi", {}};
    // The explicit length 18 keeps the NUL inside the QByteArray; the info ends there, so the ack
    // is again for 5.
    QTest::newRow("NUL inside the info ends it") << fromK0(QByteArray(":N0CALL   :Hi{5\0{9", 18))
                                                 << Expected{k0, ":K0CALL   :ack5", "Hi", {}};

    // An ack for the user goes to the queue with its text in field.text and is itself neither
    // shown nor acked.
    QTest::newRow("ack for the user")
        << fromK0(":N0CALL   :ack12") << Expected{k0, {}, {}, "ack12"};
    QTest::newRow("ack with a trailing CR")
        << fromK0(":N0CALL   :ack84\r") << Expected{k0, {}, {}, "ack84"};
    QTest::newRow("ack for another SSID") << fromK0(":N0CALL-7 :ack12") << Expected{k0, {}, {}, {}};
    // An ack stops at }: AB is no reply-ack, and the leading zero of 012 is kept.
    QTest::newRow("reply-ack tail is not part of the ack")
        << fromK0(":N0CALL   :ack012}AB") << Expected{k0, {}, {}, "ack012"};
    // Holding ":ack" later in the text does not make it an ack; the {5 number is acked as usual.
    QTest::newRow("text holding :ack is a message")
        << fromK0(":N0CALL   :see you:ack{5") << Expected{k0, ":K0CALL   :ack5", "see you:ack", {}};
    // Starting with the letters ack does not make a text an ack either: with a {6 number it is a
    // message, acked as ack6.
    QTest::newRow("text beginning with ack is a message")
        << fromK0(":N0CALL   :acknowledged{6")
        << Expected{k0, ":K0CALL   :ack6", "acknowledged", {}};

    // For tilde text the addressee is the frame's To call; the text between the tildes is shown
    // and the number after the second tilde is acked.
    QTest::newRow("tilde text to the user")
        << monitorText("K0CALL", "N0CALL", "WIDE2-2", "~Hi there~{7")
        << Expected{k0, ":K0CALL   :ack7", "Hi there", {}};
    QTest::newRow("tilde text to another SSID")
        << monitorText("K0CALL", "N0CALL-3", {}, "~Hi there~{7")
        << Expected{k0, {}, "Hi there", {}};
    // ~Hi~{ yields neither text nor ack: the sender is only heard.
    QTest::newRow("tilde text of 5 characters")
        << monitorText("K0CALL", "N0CALL", {}, "~Hi~{") << Expected{k0, {}, {}, {}};
    QTest::newRow("tilde text without a second tilde")
        << monitorText("K0CALL", "N0CALL", {}, "~Hi there{7") << Expected{k0, {}, {}, {}};

    // Info that is no message is no failure: the sender is heard and nothing else happens.
    QTest::newRow("position report: heard only")
        << fromK0("!4903.50N/07201.75W-Test") << Expected{k0, {}, {}, {}};
    QTest::newRow("empty info field: heard only") << fromK0({}) << Expected{k0, {}, {}, {}};
    // With no colon after the addressee it is not a message.
    QTest::newRow("message without a second colon")
        << fromK0(":N0CALL{12") << Expected{k0, {}, {}, {}};

    const QByteArray igate = "IGATE";
    // A frame starting with } carries a whole inner frame: sender, addressee and ack come from
    // K0CALL's inner header, not from IGATE.
    QTest::newRow("relayed message: inner sender acked")
        << monitorText(igate, "APRS", "WIDE2-1",
                       "}K0CALL>APRS,TCPIP,IGATE*::N0CALL   :Via the net{34")
        << Expected{k0, ":K0CALL   :ack34", "Via the net", {}};
    QTest::newRow("relayed message without a path")
        << monitorText(igate, "APRS", {}, "}K0CALL>APRS::N0CALL   :Hi{35")
        << Expected{k0, ":K0CALL   :ack35", "Hi", {}};
    QTest::newRow("relayed ack") << monitorText(igate, "APRS", {},
                                                "}K0CALL>APRS,TCPIP,IGATE*::N0CALL   :ack000")
                                 << Expected{k0, {}, {}, "ack000"};
    QTest::newRow("relayed position: inner sender heard")
        << monitorText(igate, "APRS", {}, "}K0CALL>APRS,TCPIP,IGATE*:!4903.50N/07201.75W-")
        << Expected{k0, {}, {}, {}};
}

// Each row must decode without a failure and hear its sender; shown text and ack text are both
// read from field.text, so a row expects one or the other, never both.
void AgwDecoderTest::decodes() {
    QFETCH(QByteArray, data);
    QFETCH(Expected, expected);
    const AgwDecoded d = decodeRXAGW(data, home);
    const ReceivedPacket& p = d.packet;
    QVERIFY2(d.failure.isEmpty(), qPrintable(d.failure));
    QVERIFY(p.heard);
    QCOMPARE(p.from, expected.from);
    QCOMPARE(p.autoAck, expected.ackPayload);
    QCOMPARE(p.show, !expected.shown.isEmpty());
    if (p.show)
        QCOMPARE(p.field.text, expected.shown);
    QCOMPARE(p.ackForUser, !expected.ack.isEmpty());
    if (p.ackForUser)
        QCOMPARE(p.field.text, expected.ack);
}

// messageId is the part after {, and replyAck the part after }, turned into the ack it stands for.
void AgwDecoderTest::messageNumberAndReplyAck_data() {
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("messageId");
    QTest::addColumn<QString>("replyAck"); // the ack it stands for
    QTest::newRow("reply-ack") << QByteArray(":N0CALL   :Hi{12}AB") << "12"
                               << "ackAB";
    // In {MM}041, MM is the message number and 041 the reply-ack, standing for ack041.
    QTest::newRow("our three-digit number") << QByteArray(":N0CALL   :ok{MM}041") << "MM"
                                            << "ack041";
    QTest::newRow("empty reply-ack") << QByteArray(":N0CALL   :Hi{12}") << "12"
                                     << "";
    QTest::newRow("plain number") << QByteArray(":N0CALL   :Hi{12") << "12"
                                  << "";
    QTest::newRow("no number") << QByteArray(":N0CALL   :Hi") << ""
                               << "";
    // A reply-ack holding a blank is no id: the number stays 12 and no ack is taken from it.
    QTest::newRow("reply-ack that is no id") << QByteArray(":N0CALL   :Hi{12}A B") << "12"
                                             << "";
    QTest::newRow("reply-ack to another SSID") << QByteArray(":N0CALL-7 :Hi{12}AB") << "12"
                                               << "";
    // After an ack's number, the tail is neither a message number nor a reply-ack.
    QTest::newRow("an ack's tail acks nothing more") << QByteArray(":N0CALL   :ack012}AB") << ""
                                                     << "";
}

void AgwDecoderTest::messageNumberAndReplyAck() {
    QFETCH(QByteArray, info);
    const AgwDecoded d = decodeRXAGW(monitorText("K0CALL", "APRS", "WIDE2-2", info), home);
    QTEST(d.packet.field.messageId, "messageId");
    QTEST(d.packet.replyAck, "replyAck");
}

void AgwDecoderTest::keepsPathAndAddressee_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("digi");
    QTest::addColumn<QString>("toStation");
    QTest::newRow("two digipeaters")
        << monitorText("K0CALL", "APRS", "WIDE1-1,WIDE2-2", ":K1ABC    :Hi") << "WIDE1-1,WIDE2-2"
        << "K1ABC";
    // A relayed frame's path is TCPIP ahead of the outer path; here no outer hop is marked used,
    // so TCPIP carries the *.
    QTest::newRow("relayed: marked as gated")
        << monitorText("IGATE", "APRS", "WIDE2-1", "}K0CALL>APRS,TCPIP,IGATE*::K1ABC    :Hi")
        << "TCPIP*,WIDE2-1"
        << "K1ABC";
    // With the outer DIGI* already used, TCPIP stays unmarked.
    QTest::newRow("relayed over a used digipeater")
        << monitorText("IGATE", "APRS", "DIGI*", "}K0CALL>APRS::K1ABC    :Hi") << "TCPIP,DIGI*"
        << "K1ABC";
    // Tilde text has no path of its own and takes its addressee from the To call.
    QTest::newRow("tilde text to the destination")
        << monitorText("K0CALL", "K1ABC", {}, "~Hello~") << QString() << "K1ABC";
}

void AgwDecoderTest::keepsPathAndAddressee() {
    QFETCH(QByteArray, data);
    QFETCH(QString, digi);
    QFETCH(QString, toStation);
    const AgwDecoded d = decodeRXAGW(data, home);
    QCOMPARE(d.digi(), digi);
    QCOMPARE(d.packet.field.addressee, toStation);
}

void AgwDecoderTest::dropsMalformedFramesWithAReason_data() {
    QTest::addColumn<QByteArray>("data");
    // Broken headers leave the decoder no sender, so it gives a reason instead of hearing anyone.
    QTest::newRow("no blank after the To call")
        << QByteArray("1:Fm K0CALL To APRS\r:N0CALL   :Hi{1");
    QTest::newRow("no blank after the Via path")
        << QByteArray("1:Fm K0CALL To APRS Via WIDE2-2\r:N0CALL   :Hi{1");
    QTest::newRow("no sender") << QByteArray("1:To APRS <UI>\r:N0CALL   :Hi{1");
    QTest::newRow("empty sender") << QByteArray("1:Fm  To APRS <UI>\r:N0CALL   :Hi{1");
    // An inner header needs both > and : to be cut.
    QTest::newRow("relayed without >")
        << monitorText("IGATE", "APRS", {}, "}K0CALL,TCPIP::N0CALL   :Hi{1");
    QTest::newRow("relayed without :") << monitorText("IGATE", "APRS", {}, "}K0CALL>APRS");
    QTest::newRow("relayed with an empty sender")
        << monitorText("IGATE", "APRS", {}, "}>APRS::N0CALL   :Hi{1");
}

// A malformed frame must give a reason and hear no one.
void AgwDecoderTest::dropsMalformedFramesWithAReason() {
    QFETCH(QByteArray, data);
    const AgwDecoded d = decodeRXAGW(data, home);
    QVERIFY(!d.failure.isEmpty());
    QVERIFY(!d.packet.heard);
}

// Text that is no monitor frame, or a frame the decoder turns away, gives no reason and hears no
// one.
void AgwDecoderTest::ignoresTextThatIsNoMonitorFrame_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks only") << QByteArray("     ");
    QTest::newRow("no port digit") << QByteArray("Fm K0CALL To APRS <UI>\r:N0CALL   :Hi{1\r");
    // A DX cluster spot is ignored even when addressed to the user.
    QTest::newRow("DX cluster spot")
        << monitorText("K0CALL", "APRS", {}, ":N0CALL   :DX de K1ABC: 14.070 PSK{1");
    // A sender holding an escape sequence is turned away rather than heard.
    QTest::newRow("sender holding ESC")
        << monitorText("K0\x1b[2JCALL", "APRS", {}, ":N0CALL   :Hi{1");
    // An inner sender 200 characters long is turned away as well.
    QTest::newRow("relayed sender of 200 characters")
        << monitorText("IGATE", "APRS", {}, "}" + QByteArray(200, 'K') + ">APRS::N0CALL   :Hi{1");
    QTest::newRow("relayed DX spot")
        << monitorText("IGATE", "APRS", {}, "}K0CALL>APRS::N0CALL   :DX de K1ABC 7.074{2");
}

void AgwDecoderTest::ignoresTextThatIsNoMonitorFrame() {
    QFETCH(QByteArray, data);
    const AgwDecoded d = decodeRXAGW(data, home);
    QVERIFY(d.failure.isEmpty());
    QVERIFY(!d.packet.heard);
}

QTEST_GUILESS_MAIN(AgwDecoderTest)
#include "tst_agw_decoder.moc"
