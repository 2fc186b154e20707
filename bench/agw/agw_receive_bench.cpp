// The AGW receive path without a socket: a stream of 1,000,000 frames as Dire Wolf sends
// them, fed in 4 KiB reads through the stream splitter, each monitored frame's text
// through decodeRXAGW. Prints frames and megabytes per second on one core.
#include "base/text_bytes.h"
#include "transport/agw/agw_monitor_decoder.h"
#include "transport/agw/agw_stream_splitter.h"

#include <QElapsedTimer>
#include <QTest>

namespace {
constexpr int totalFrames = 1000000;
constexpr qsizetype readSize = 4096;

// Builds one AGW frame: a header of agw::headerSize zero bytes with the kind byte, the sender's
// call written over the bytes at callFromOffset, and the data length as four bytes, lowest first,
// followed by the data. For example, 300 bytes of data (0x12C) give the length bytes 0x2C, 0x01,
// 0, 0.
QByteArray frame(char kind, const QByteArray& from, const QByteArray& data) {
    QByteArray h(agw::headerSize, '\0');
    h[agw::kindOffset] = kind;
    h.replace(agw::callFromOffset, from.size(), from);
    const auto length = quint32(data.size());
    for (int i = 0; i < 4; ++i)
        h[agw::dataLengthOffset + i] = char((length >> (8 * i)) & 0xFF);
    return h + data;
}

// Wraps an information field in the monitor text that is decoded below: a header line whose Len=
// counts only the info bytes, a timestamp, CR, the info, CR and a closing NUL.
QByteArray monitored(char kind, const QByteArray& from, const QByteArray& via,
                     const QByteArray& info) {
    return frame(kind, from,
                 " 1:Fm " + from + " To APRS Via " + via +
                     " <UI pid=F0 Len=" + QByteArray::number(info.size()) + " PF=0 >[12:34:56]\r" +
                     info + "\r" + QByteArray(1, '\0'));
}

// One hundred frames in the proportions of a busy channel: positions and weather, status,
// messages to others, a few to the user, acks, relayed frames and the 'K' raw copies.
QByteArray cycle() {
    // Within each ten frames: three positions, then weather, a message to another station, a reply
    // or ack, a relayed frame, a raw 'K' copy, an ack sent as 'T' by N0CALL, and a status. Only i
    // == 5 addresses N0CALL, so one frame in a hundred is for the user.
    QByteArray out;
    for (int i = 0; i < 100; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray call = "K" + n + "ABC";
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
            out += monitored('U', call, "WIDE1-1,WIDE2-1",
                             "!4903.50N/07201.75W-PHG5132 Digi and iGate " + n);
            break;
        case 3:
            out += monitored('U', call, "WIDE2-2",
                             "_10090556c220s004g005t077r000p000P000h50b09900wRSW");
            break;
        case 4:
            out += monitored('U', call, "WIDE2-2", ":K1XYZ    :See you at the hamfest{" + n);
            break;
        case 5:
            out += monitored('U', call, "WIDE2-2",
                             i == 5 ? ":N0CALL   :Hello there{" + n : ":K1XYZ    :ack" + n);
            break;
        case 6:
            out += monitored('U', "IGATE", "WIDE2-1",
                             "}" + call + ">APRS,TCPIP,IGATE*:>Gated status text " + n);
            break;
        case 7:
            out += frame('K', call, QByteArray(43, 'k'));
            break;
        case 8:
            out += monitored('T', "N0CALL", "WIDE2-2", ":K1XYZ    :ack" + n);
            break;
        default:
            out += monitored('U', call, "WIDE1-1", ">Status: listening on 144.390");
        }
    }
    return out;
}
} // namespace

class AgwReceiveBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitAndDecode();
};

void AgwReceiveBench::splitAndDecode() {
    // The block is built once, before the clock starts, so that building it is not timed.
    const QByteArray block = cycle();
    const QString home = QStringLiteral("N0CALL");
    qint64 frames = 0, bytes = 0, messages = 0;
    QElapsedTimer clock;
    QBENCHMARK_ONCE {
        clock.start();
        AgwStreamSplitter splitter;
        agw::Frame f;
        while (frames < totalFrames) {
            // Reads of readSize bytes; the last one is shorter. With a 2,000-byte block, there is
            // one read of 2,000 bytes; with a 5,000-byte block, reads of 4,096 and 904 bytes.
            // Frames that cross a read boundary must be carried over by the splitter.
            for (qsizetype at = 0; at < block.size(); at += readSize) {
                splitter.feed(QByteArrayView(block).sliced(at, qMin(readSize, block.size() - at)));
                // Drains every complete frame after each read; a partial frame at the end waits
                // for the next feed.
                while (splitter.next(f) == AgwStreamSplitter::Next::Frame) {
                    ++frames;
                    // Only 'U' and 'T' frames carry monitor text. 'K' frames are counted but not
                    // decoded.
                    if (f.kind == 'U' || f.kind == 'T')
                        messages += decodeRXAGW(f.data, home).packet.show;
                }
            }
            // Counted per whole block, so the figure for megabytes matches what was fed.
            bytes += block.size();
        }
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    qInfo("%lld frames (%lld shown to the user), %.1f MB in %.3f s: %.0f frames/s, %.1f MB/s",
          frames, messages, double(bytes) / 1e6, seconds, double(frames) / seconds,
          double(bytes) / 1e6 / seconds);
    // The frame count is checked only between blocks, so the total may go past totalFrames by up
    // to one block's frames.
    QVERIFY(frames >= totalFrames);
}

QTEST_GUILESS_MAIN(AgwReceiveBench)
#include "agw_receive_bench.moc"
