// KISS framing and AX.25 UI frames both ways: escapes at every position, port nibbles,
// the digipeater bits, 8 digipeaters, truncated addresses, frames that are not APRS UI
// frames, a stream that never ends a frame, and the reader's verdict on what arrives.
#include "transport/kiss/ax25_frame.h"
#include "transport/kiss/kiss_framing.h"
#include "transport/kiss/kiss_receive.h"

#include <QTest>

namespace {

const QString home = QStringLiteral("N0CALL");

// Every frame a stream holds, with the deframer's counts.
struct Cut {
    QList<QByteArray> frames;
    quint64 oversized = 0;
    quint64 escapeErrors = 0;
};

Cut cut(QByteArrayView stream, qsizetype readSize = 1 << 20) {
    KissDeframer deframer;
    Cut result;
    for (qsizetype at = 0; at < stream.size(); at += readSize)
        deframer.feed(stream.sliced(at, qMin(readSize, stream.size() - at)),
                      [&](QByteArrayView frame) {
                          result.frames.append(frame.toByteArray());
                          return true;
                      });
    result.oversized = deframer.oversized;
    result.escapeErrors = deframer.escapeErrors;
    return result;
}

// An address as a TNC sends it: six shifted characters and the SSID byte.
QByteArray address(const char* call, int ssid, bool topBit, bool last) {
    QByteArray out;
    const QByteArray text(call);
    for (int i = 0; i < 6; ++i)
        out.append(char((i < text.size() ? text.at(i) : ' ') << 1));
    out.append(char(0x60 | ssid << 1 | (topBit ? 0x80 : 0) | (last ? 1 : 0)));
    return out;
}

QByteArray uiFrame(QByteArray info, const QList<QPair<const char*, bool>>& via = {},
                   const char* from = "K0ABC", quint8 control = 0x03, quint8 pid = 0xF0) {
    QByteArray out = address("APRS", 0, true, false) + address(from, 7, false, via.isEmpty());
    for (qsizetype i = 0; i < via.size(); ++i)
        out += address(via[i].first, 1, via[i].second, i + 1 == via.size());
    out.append(char(control));
    out.append(char(pid));
    return out + info;
}

// The type byte of data on TNC port 0.
QByteArray data() {
    return QByteArray(1, '\0');
}

} // namespace

class TestKissReceive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escapesRoundTripAtEveryPosition() {
        // A C0 and a DB at each place of the payload, and port 12 whose data type byte is
        // C0 itself: encoding and cutting give the payload back, read at any chunk size.
        for (int port : {0, 5, 12, 13, 15}) {
            for (int at = 0; at < 6; ++at) {
                QByteArray payload("abcdef");
                payload.insert(at, char(0xC0));
                payload.insert(at + 1, char(0xDB));
                const QByteArray wire = kiss::encode(quint8(port), kiss::Data, payload);
                QCOMPARE(wire.count(char(0xC0)), 2); // only the two framing FENDs
                for (qsizetype readSize : {1, 3, 1 << 20}) {
                    const Cut c = cut(wire, readSize);
                    QCOMPARE(c.frames.size(), 1);
                    QCOMPARE(quint8(c.frames[0].front()), quint8(port << 4));
                    QCOMPARE(c.frames[0].mid(1), payload);
                }
            }
        }
    }

    void streamDamageIsBoundedAndResynchronises() {
        const QByteArray good = kiss::encode(0, kiss::Data, "ok");
        struct Case {
            const char* name;
            QByteArray stream;
            int frames;
            quint64 oversized;
            quint64 escapeErrors;
        };
        const QByteArray endless(3 * KissDeframer::maxFrameBytes, 'x');
        const Case cases[] = {
            {"start-up text before the first FEND", "cmd:\r\n" + good, 1, 0, 0},
            {"empty frames between FENDs", "\xC0\xC0\xC0" + good + "\xC0", 1, 0, 0},
            {"escape error",
             QByteArrayLiteral("\xC0\x00"
                               "a\xDB"
                               "b"
                               "c\xC0") +
                 good,
             1, 0, 1},
            {"FESC right before FEND",
             QByteArrayLiteral("\xC0\x00"
                               "a\xDB") +
                 good,
             1, 0, 1},
            {"frame over the limit", QByteArrayLiteral("\xC0\x00") + endless + good, 1, 1, 0},
            {"limit exactly", "\xC0" + QByteArray(KissDeframer::maxFrameBytes, 'y') + good, 2, 0,
             0},
        };
        for (const Case& c : cases) {
            const Cut got = cut(c.stream, 7);
            QVERIFY2(got.frames.size() == c.frames, c.name);
            QVERIFY2(got.frames.last() == good.mid(1, good.size() - 2), c.name);
            QVERIFY2(got.oversized == c.oversized, c.name);
            QVERIFY2(got.escapeErrors == c.escapeErrors, c.name);
        }
    }

    void readsUiFramesAndTheirPath() {
        // Digipeaters with and without the "has been repeated" bit, up to eight.
        const QList<QPair<const char*, bool>> eight = {
            {"WIDE1", true}, {"WIDE2", true}, {"D3", false}, {"D4", false},
            {"D5", false},   {"D6", false},   {"D7", false}, {"D8", false}};
        const QByteArray wire = kiss::encode(3, kiss::Data, uiFrame(":N0CALL   :Hello{12", eight));
        const Cut c = cut(wire);
        QCOMPARE(c.frames.size(), 1);
        const KissReceived r = decodeKissFrame(c.frames[0], home);
        QCOMPARE(int(r.outcome), int(KissReceived::Outcome::Read));
        QCOMPARE(r.port, quint8(3));
        QCOMPARE(r.frame.source.call(), QByteArrayView("K0ABC-7"));
        QCOMPARE(r.frame.destination.call(), QByteArrayView("APRS"));
        QVERIFY(r.frame.destination.flag);
        QCOMPARE(r.frame.viaCount, 8);
        QVERIFY(r.frame.repeated());
        QCOMPARE(r.frame.path(), QByteArray("WIDE1-1*,WIDE2-1*,D3-1,D4-1,D5-1,D6-1,D7-1,D8-1"));
        QVERIFY(r.packet.show);
        QCOMPARE(r.packet.from, QStringLiteral("K0ABC-7"));
        QCOMPARE(r.packet.field.text, QStringLiteral("Hello"));
        QCOMPARE(r.packet.autoAck, QStringLiteral(":K0ABC-7  :ack12"));
    }

    void relayedAndLineEnds() {
        // A gated packet is read as its inner one; the field ends at a CR.
        const KissReceived relayed = decodeKissFrame(
            data() + uiFrame("}W1XYZ>APRS,TCPIP,K0ABC*::N0CALL   :Hi there{7\r\n"), home);
        QVERIFY(relayed.relayed);
        QCOMPARE(relayed.packet.from, QStringLiteral("W1XYZ"));
        QCOMPARE(relayed.packet.field.text, QStringLiteral("Hi there"));
        QCOMPARE(relayed.packet.autoAck, QStringLiteral(":W1XYZ    :ack7"));

        const KissReceived ack = decodeKissFrame(data() + uiFrame(":N0CALL   :ack3\r"), home);
        QVERIFY(ack.packet.ackForUser);
        QCOMPARE(ack.packet.field.text, QStringLiteral("ack3"));
    }

    void dropsWhatIsNotAnAprsUiFrame() {
        const QByteArray ui = uiFrame(":N0CALL   :x{1");
        struct Case {
            const char* name;
            QByteArray frame;
            KissReceived::Outcome outcome;
        };
        using O = KissReceived::Outcome;
        QByteArray badChar = ui;
        badChar[1] = char('a' << 1); // lower case cannot be in an address
        QByteArray gapInCall = ui;
        gapInCall[7 + 2] = char(' ' << 1); // "K0 BC"
        QByteArray nineAddresses =
            address("APRS", 0, true, false) + address("K0ABC", 0, false, false);
        for (int i = 0; i < 9; ++i)
            nineAddresses += address("WIDE", 1, false, i == 8);
        nineAddresses += "\x03\xF0:x";
        const Case cases[] = {
            {"hardware frame", "\x06" + ui, O::NotData},
            {"TX delay on port 2", "\x21\x05", O::NotData},
            {"I frame", data() + uiFrame("x", {}, "K0ABC", 0x00), O::Dropped},
            {"UI with poll bit", data() + uiFrame(":N0CALL   :x{1", {}, "K0ABC", 0x13), O::Read},
            {"other PID", data() + uiFrame("x", {}, "K0ABC", 0x03, 0xCF), O::Dropped},
            {"no PID", data() + ui.left(15), O::Dropped},
            {"no control", data() + ui.left(14), O::Dropped},
            {"truncated source", data() + ui.left(10), O::Dropped},
            {"destination only", data() + address("APRS", 0, true, true) + "\x03\xF0x", O::Dropped},
            {"lower-case call", data() + badChar, O::Dropped},
            {"blank inside a call", data() + gapInCall, O::Dropped},
            {"nine digipeaters", data() + nineAddresses, O::Dropped},
            {"relayed without header", data() + uiFrame("}garbage"), O::Dropped},
            {"type byte only", QByteArray(1, '\0'), O::Dropped},
        };
        for (const Case& c : cases) {
            const KissReceived r = decodeKissFrame(c.frame, home);
            QVERIFY2(r.outcome == c.outcome, c.name);
            QVERIFY2(c.outcome == O::Read || !r.packet.heard, c.name);
            QVERIFY2((c.outcome == O::Dropped) == (*r.failure != '\0'), c.name);
        }
    }

    void buildsWhatItReads() {
        const ax25::Built built =
            ax25::buildUiFrame(QStringLiteral("N0CALL-9"), QStringLiteral("APRS"),
                               QStringLiteral("WIDE1-1,WIDE2-15"), ":K0ABC    :hi{5");
        QVERIFY2(built.ok(), qPrintable(built.error));
        const KissReceived r = decodeKissFrame(data() + built.bytes, QStringLiteral("K0ABC"));
        QCOMPARE(int(r.outcome), int(KissReceived::Outcome::Read));
        QCOMPARE(r.frame.source.call(), QByteArrayView("N0CALL-9"));
        QVERIFY(r.frame.destination.flag); // a command frame
        QVERIFY(!r.frame.source.flag);
        QCOMPARE(r.frame.path(), QByteArray("WIDE1-1,WIDE2-15"));
        QCOMPARE(r.packet.field.text, QStringLiteral("hi"));
    }

    void refusesWhatAx25CannotCarry() {
        struct Case {
            const char* source;
            const char* path;
            qsizetype info;
            const char* reason;
        };
        const Case cases[] = {
            {"N0CALLS", "", 5, "longer than the 6 characters"},
            {"N0CALL-16", "", 5, "0 to 15"},
            {"N0CALL", "WIDE1-1,TOOLONG1", 5, "UNPROTO path: \"TOOLONG1\""},
            {"N0CALL", "WIDE2-16", 5, "0 to 15"},
            {"N0CALL", "A,B,C,D,E,F,G,H,I", 5, "9 calls, more than 8"},
            {"N0CALL", "WIDE1-1,,WIDE2-1", 5, "empty"},
            {"N0CALL", "", 257, "257 bytes"},
        };
        for (const Case& c : cases) {
            const ax25::Built built =
                ax25::buildUiFrame(QLatin1String(c.source), QStringLiteral("APRS"),
                                   QLatin1String(c.path), QByteArray(c.info, 'x'));
            QVERIFY2(!built.ok() && built.bytes.isEmpty(), c.source);
            QVERIFY2(built.error.contains(QLatin1String(c.reason)), qPrintable(built.error));
        }
        QVERIFY(ax25::buildUiFrame(QStringLiteral("N0CALL"), QStringLiteral("APRS"),
                                   QStringLiteral("A,B,C,D,E,F,G,H"), QByteArray(256, 'x'))
                    .ok());
    }
};

QTEST_GUILESS_MAIN(TestKissReceive)
#include "tst_kiss_receive.moc"
