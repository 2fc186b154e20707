// The one reader of received message fields: what an information field holds, and what
// the user's station does with a packet, including the hostile ones (control bytes,
// broken numbers, senders that are no call sign).
#include "messaging/message_field.h"

#include <QTest>

using Kind = MessageField::Kind;
Q_DECLARE_METATYPE(MessageField::Kind)

namespace {

// The user's own call, passed to readReceivedPacket both as UTF-8 bytes and as a QString, as the
// station whose messages get acked and shown.
const QString home = QStringLiteral("N0CALL");

// What a packet makes the station do, in the order the link acts, as one line:
// "heard", "send <ack>", "show <text>#<id>", "ack <text>", "reply <ack>", "bulletin <to>|<text>".
QString actionsOf(const ReceivedPacket& p) {
    // Words are added in a fixed order, so each expected line in actsOnPackets_data also checks
    // the order the link acts in; a packet that sets none of the flags gives "", which is what the
    // refused-sender rows expect.
    QStringList words;
    if (p.heard)
        words << QStringLiteral("heard");
    if (!p.autoAck.isEmpty())
        words << QStringLiteral("send ") + p.autoAck;
    // The text and messageId are joined by "#", so a message with no usable number shows as "show
    // hi#" and one with an id looks like "show Hello#12".
    if (p.show)
        words << QStringLiteral("show ") + p.field.text + u'#' + p.field.messageId;
    if (p.ackForUser)
        words << QStringLiteral("ack ") + p.field.text;
    if (!p.replyAck.isEmpty())
        words << QStringLiteral("reply ") + p.replyAck;
    if (p.bulletin)
        words << QStringLiteral("bulletin ") + p.field.addressee + u'|' + p.field.text;
    return words.join(QStringLiteral(", "));
}

} // namespace

// Two data-driven pairs: readsFields checks an information field parsed on its own, and
// actsOnPackets checks what the station decides for a whole packet from a given sender.
class TestMessageField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsFields_data();
    void readsFields();
    void actsOnPackets_data();
    void actsOnPackets();
};

// Every row gives an information field and the kind, addressee, text and ackTail expected from it;
// rows that are no message expect Kind::None with all three strings null.
void TestMessageField::readsFields_data() {
    QTest::addColumn<QString>("info");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("addressee");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ackTail");
    // Messages: the number and what its ack may carry.
    QTest::newRow("numbered") << ":N0CALL   :Hello{12" << Kind::Message << "N0CALL"
                              << "Hello"
                              << "12";
    // The ackTail keeps everything after the first "{", so "{12}AB" gives "12}AB"; actsOnPackets
    // shows the sender acked with ack12}AB and our own message AB released with "reply ackAB".
    QTest::newRow("reply-ack") << ":N0CALL   :Hi{12}AB" << Kind::Message << "N0CALL"
                               << "Hi"
                               << "12}AB";
    // An empty reply-ack part is still kept: "{MM}" gives the tail "MM}".
    QTest::newRow("empty reply-ack") << ":N0CALL   :Hi{MM}" << Kind::Message << "N0CALL"
                                     << "Hi"
                                     << "MM}";
    // A brace with nothing after it leaves the tail null, yet the text is still read; the matching
    // actsOnPackets row shows the message but sends no ack.
    QTest::newRow("empty number") << ":N0CALL   :hi{" << Kind::Message << "N0CALL"
                                  << "hi" << QString();
    // Six characters are too many for a number, so the whole tail is refused while the text "hi"
    // is kept.
    QTest::newRow("six-character number") << ":N0CALL   :hi{123456" << Kind::Message << "N0CALL"
                                          << "hi" << QString();
    // Control bytes after the number refuse the whole tail, not just the bytes, so nothing from it
    // can reach an ack.
    QTest::newRow("control bytes after the number")
        << QStringLiteral(":N0CALL   :x{12\u0000\u001b[31mZ") << Kind::Message << "N0CALL"
        << "x" << QString();
    QTest::newRow("foreign bytes in the reply-ack")
        << QStringLiteral(":N0CALL   :x{11}\u00ff\u00fe\u0000;;") << Kind::Message << "N0CALL"
        << "x" << QString();
    // A blank inside the reply-ack part refuses the tail as well.
    QTest::newRow("blank in the reply-ack") << ":N0CALL   :Hi{12}A B" << Kind::Message << "N0CALL"
                                            << "Hi" << QString();
    // The text ends at the first "{": "a{b{7" gives the text "a" and the tail "b{7", which is
    // refused.
    QTest::newRow("first brace counts") << ":N0CALL   :a{b{7" << Kind::Message << "N0CALL"
                                        << "a" << QString();
    // Text that merely starts with "ack" is still a Message with its number, not one of the broken
    // acks below.
    QTest::newRow("text beginning with ack")
        << ":N0CALL   :acknowledged{6" << Kind::Message << "N0CALL"
        << "acknowledged"
        << "6";
    // A ":ack" inside the text does not turn the packet into an ack.
    QTest::newRow("text holding :ack") << ":N0CALL   :see you:ack{5" << Kind::Message << "N0CALL"
                                       << "see you:ack"
                                       << "5";
    // Only a lower-case "ack" makes an ack; "ACK12" is an ordinary message with no number.
    QTest::newRow("upper-case ACK") << ":N0CALL   :ACK12" << Kind::Message << "N0CALL"
                                    << "ACK12" << QString();
    // Control characters never reach the user raw.
    QTest::newRow("clear screen") << QStringLiteral(":N0CALL   :\u001b[2Jhi{3") << Kind::Message
                                  << "N0CALL" << QStringLiteral("\uFFFD[2Jhi") << "3";
    // ESC and BEL each become U+FFFD while the printable characters between them stay, so the text
    // cannot act on a terminal.
    QTest::newRow("window title") << QStringLiteral(":N0CALL   :\u001b]0;owned\u0007x")
                                  << Kind::Message << "N0CALL"
                                  << QStringLiteral("\uFFFD]0;owned\uFFFDx") << QString();
    // NUL, DEL (U+007F) and the C1 character U+009B are each replaced one for one.
    QTest::newRow("NUL, DEL and C1")
        << QStringLiteral(":N0CALL   :a\u0000b\u007fc\u009bd") << Kind::Message << "N0CALL"
        << QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd") << QString();
    // Printable characters above ASCII pass through unchanged, together with the number after
    // them.
    QTest::newRow("non-ASCII kept")
        << QStringLiteral(":N0CALL   :caf\u00e9 \u263a{1") << Kind::Message << "N0CALL"
        << QStringLiteral("caf\u00e9 \u263a") << "1";
    // Acks and rejects: "ack"/"rej" and a number of 1 to 5 letters or digits.
    QTest::newRow("ack") << ":N0CALL   :ack012" << Kind::Ack << "N0CALL"
                         << "ack012" << QString();
    // The ack number may mix upper and lower case and may be up to five characters long.
    QTest::newRow("ack of five characters") << ":N0CALL   :ackAb3D5" << Kind::Ack << "N0CALL"
                                            << "ackAb3D5" << QString();
    // An ack drops the "}AB" from its text and never carries an ackTail.
    QTest::newRow("ack with a reply-ack tail") << ":N0CALL   :ack012}AB" << Kind::Ack << "N0CALL"
                                               << "ack012" << QString();
    // A "{3" after the ack number is dropped in the same way, leaving "ack7".
    QTest::newRow("ack with a brace tail") << ":N0CALL   :ack7{3" << Kind::Ack << "N0CALL"
                                           << "ack7" << QString();
    QTest::newRow("reject") << ":N0CALL   :rej12" << Kind::Reject << "N0CALL"
                            << "rej12" << QString();
    // 100 digits are far over the five-character limit, so the packet is no ack and no message
    // either.
    QTest::newRow("ack and 100 digits") << ":N0CALL   :ack" + QString(100, u'7') << Kind::None
                                        << QString() << QString() << QString();
    // Any other "ack" or "rej" is a broken one: no message to show, none to ack.
    for (const char* broken :
         {"ack", "ack 12", "ack<b>", "ack1 2", "ack{001", "rej<script>", "rej", "ack}AB", "rej-1"})
        QTest::addRow("broken %s", broken) << ":N0CALL   :" + QString::fromLatin1(broken)
                                           << Kind::None << QString() << QString() << QString();
    // The same limit applies to "rej": 100 letters make Kind::None.
    QTest::newRow("rej and 100 letters") << ":N0CALL   :rej" + QString(100, u'X') << Kind::None
                                         << QString() << QString() << QString();
    // Bulletins, tilde texts, and what is no message.
    QTest::newRow("bulletin") << ":BLN1     :Net at 8{5" << Kind::Bulletin << "BLN1"
                              << "Net at 8" << QString();
    // A tilde text has no addressee of its own; it takes the "DEST" passed by readsFields, and its
    // text is what lies between the two tildes.
    QTest::newRow("tilde text") << "~Hi there~{7" << Kind::Message << "DEST"
                                << "Hi there"
                                << "7";
    // "~Hi~{" is five characters long and is refused, so a tilde text needs more than that.
    QTest::newRow("tilde text of 5 characters")
        << "~Hi~{" << Kind::None << QString() << QString() << QString();
    // Without the closing tilde the field is not a tilde text.
    QTest::newRow("tilde text without a second tilde")
        << "~Hi there{7" << Kind::None << QString() << QString() << QString();
    // An addressed message needs the second ":" after the addressee.
    QTest::newRow("no second colon")
        << ":N0CALL{12" << Kind::None << QString() << QString() << QString();
    // A position report is not a message at all.
    QTest::newRow("position") << "!4903.50N/07201.75W-Test" << Kind::None << QString() << QString()
                              << QString();
    QTest::newRow("empty") << "" << Kind::None << QString() << QString() << QString();
}

void TestMessageField::readsFields() {
    QFETCH(QString, info);
    // "DEST" is the destination given to the reader; only the tilde-text rows show it, as their
    // addressee.
    const MessageField field = readMessageField(info, u"DEST");
    QTEST(field.kind, "kind");
    QTEST(field.addressee, "addressee");
    QTEST(field.text, "text");
    QTEST(field.ackTail, "ackTail");
}

// Each row gives a sender, an information field and the expected actions line built by actionsOf.
void TestMessageField::actsOnPackets_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("actions");
    const QString k0 = QStringLiteral("K0CALL");
    // The ack goes back to the sender, padded to nine characters, as "ack" followed by the number
    // received.
    QTest::newRow("message for the user") << k0 << ":N0CALL   :Hello{12"
                                          << "heard, send :K0CALL   :ack12, show Hello#12";
    // The ack sent back echoes the whole tail "12}AB", and "reply ackAB" is passed on for the
    // user's own message numbered AB.
    QTest::newRow("reply-ack acks one of ours")
        << k0 << ":N0CALL   :Hi{12}AB"
        << "heard, send :K0CALL   :ack12}AB, show Hi#12, reply ackAB";
    // An addressee with another SSID is shown but never acked, and its reply-ack in the next row
    // releases nothing.
    QTest::newRow("to another SSID: shown, not acked") << k0 << ":N0CALL-7 :Hello{12"
                                                       << "heard, show Hello#12";
    QTest::newRow("reply-ack to another SSID acks nothing") << k0 << ":N0CALL-7 :Hi{12}AB"
                                                            << "heard, show Hi#12";
    // A message for another station is only heard.
    QTest::newRow("for another station") << k0 << ":K1ABC    :Hello{12"
                                         << "heard";
    // A lower-case addressee does not match the user's call, so only "heard" remains.
    QTest::newRow("lower-case addressee") << k0 << ":n0call   :Hello{12"
                                          << "heard";
    // With no number the message is shown with an empty id and not acked.
    QTest::newRow("without a number: shown, not acked") << k0 << ":N0CALL   :hi{"
                                                        << "heard, show hi#";
    // The number with control bytes is refused, so the message is shown with an empty id and no
    // ack goes out.
    QTest::newRow("number with control bytes: shown, not acked")
        << k0 << QStringLiteral(":N0CALL   :x{12\u0000\u001b[31mZ") << "heard, show x#";
    // Here the id "11" still reaches the shown message, but because the tail is refused no ack is
    // sent.
    QTest::newRow("reply-ack with foreign bytes: shown, not acked")
        << k0 << QStringLiteral(":N0CALL   :x{11}\u00ff\u00fe\u0000;;") << "heard, show x#11";
    // The user sees U+FFFD in place of ESC, while the ack still carries the clean number 3.
    QTest::newRow("escape sequence replaced")
        << k0 << QStringLiteral(":N0CALL   :\u001b[2Jhi{3")
        << QStringLiteral("heard, send :K0CALL   :ack3, show \uFFFD[2Jhi#3");
    // An ack addressed to the user is passed on with its text ("ack ack12") so it can release a
    // waiting message.
    QTest::newRow("ack for the user") << k0 << ":N0CALL   :ack12"
                                      << "heard, ack ack12";
    // An ack to another SSID is only heard.
    QTest::newRow("ack for another SSID") << k0 << ":N0CALL-7 :ack12"
                                          << "heard";
    // An ack whose number is too long is only heard as well.
    QTest::newRow("ack and 100 digits") << k0 << ":N0CALL   :ack" + QString(100, u'1') << "heard";
    // A reject gives no ack-for-user.
    QTest::newRow("reject") << k0 << ":N0CALL   :rej12"
                            << "heard";
    // A bulletin is passed on with its addressee and text, and it is never shown as a message or
    // acked.
    QTest::newRow("bulletin: never acked nor shown") << k0 << ":BLN1     :Net at 8{5"
                                                     << "heard, bulletin BLN1|Net at 8";
    // A tilde text reaching the user is acked and shown just like an addressed message.
    QTest::newRow("tilde text to the user") << k0 << "~Hi there~{7"
                                            << "heard, send :K0CALL   :ack7, show Hi there#7";
    QTest::newRow("position: heard only") << k0 << "!4903.50N/07201.75W-"
                                          << "heard";
    // The sender must be a call sign, or the packet counts for nothing at all.
    QTest::newRow("sender holding ESC") << QStringLiteral("K0\u001bCALL") << ":N0CALL   :Hi{1"
                                        << "";
    // A sender that is not a plausible call sign makes the whole packet count for nothing, not
    // even "heard"; too long is one such case.
    QTest::newRow("200-character sender") << QString(200, u'K') << ":N0CALL   :Hi{1"
                                          << "";
    // Ten characters are already too many for a sender.
    QTest::newRow("ten-character sender") << "K0CALL-123"
                                          << ":N0CALL   :Hi{1"
                                          << "";
    // A blank inside the sender refuses it.
    QTest::newRow("sender with a blank") << "K0 CALL"
                                         << ":N0CALL   :Hi{1"
                                         << "";
    // An empty sender is refused as well.
    QTest::newRow("empty sender") << ""
                                  << ":N0CALL   :Hi{1"
                                  << "";
    // A nine-character sender with a hyphen is accepted; at nine characters the addressee field
    // needs no padding.
    QTest::newRow("EchoLink node as sender") << "EL-IW4ENE"
                                             << ":N0CALL   :Hi{1"
                                             << "heard, send :EL-IW4ENE:ack1, show Hi#1";
    // The network reads call signs without regard to case: the ack goes to the call in
    // capitals, its number as it came.
    QTest::newRow("lower-case SSID as sender") << "F1ILA-Wx"
                                               << ":N0CALL   :Hi{1"
                                               << "heard, send :F1ILA-WX :ack1, show Hi#1";
    // The ack goes to "K0XSS", upper-cased and padded, while the number "aB1}cD" and the reply
    // "ackcD" keep the case they came in.
    QTest::newRow("lower-case sender") << "k0xss"
                                       << ":N0CALL   :Hi{aB1}cD"
                                       << "heard, send :K0XSS    :ackaB1}cD, show Hi#aB1, reply "
                                          "ackcD";
    // A broken ack is not a message, so there is nothing to show and nothing to ack.
    QTest::newRow("broken ack{ is no message") << k0 << ":N0CALL   :ack{001"
                                               << "heard";
    // A broken reject is likewise only heard.
    QTest::newRow("broken reject is no message") << k0 << ":N0CALL   :rej<script>"
                                                 << "heard";
}

void TestMessageField::actsOnPackets() {
    QFETCH(QString, from);
    QFETCH(QString, info);
    // The sender and the field go in as UTF-8 bytes, as they come off a link, and the user's call
    // is given both as bytes and as a string.
    QTEST(actionsOf(readReceivedPacket(from.toUtf8(), info.toUtf8(), home.toUtf8(), home)),
          "actions");
}

// The reader needs a QCoreApplication but no GUI.
QTEST_GUILESS_MAIN(TestMessageField)
#include "tst_message_field.moc"
