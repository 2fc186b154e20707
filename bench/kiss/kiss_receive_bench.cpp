// The KISS receive path without a device: a stream of 1,000,000 frames as a TNC sends
// them on a busy channel, 1 in 1,000 a message to the user, fed in 4 KiB reads through
// the deframer and each frame through decodeKissFrame. Prints frames per CPU-second and
// the peak resident memory of the process.
#include "transport/kiss/ax25_frame.h"
#include "transport/kiss/kiss_framing.h"
#include "transport/kiss/kiss_receive.h"

#include <QTest>

#include <ctime>
#include <sys/resource.h>

namespace {
constexpr int totalFrames = 1000000;
constexpr qsizetype readSize = 4096;

QByteArray heard(const QByteArray& from, const QString& path, const QByteArray& info) {
    const ax25::Built frame =
        ax25::buildUiFrame(QString::fromLatin1(from), QStringLiteral("APRS"), path, info);
    return kiss::encode(0, kiss::Data, frame.bytes);
}

// One thousand frames in the proportions of a busy channel: positions and weather,
// status, messages and acks to others, relayed frames, and one message to the user.
QByteArray cycle() {
    QByteArray out;
    for (int i = 0; i < 1000; ++i) {
        const QByteArray n = QByteArray::number(i % 100);
        const QByteArray call = "K" + n + "ABC";
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
            out += heard(call, QStringLiteral("WIDE1-1,WIDE2-1"),
                         "!4903.50N/07201.75W-PHG5132 Digi and iGate " + n);
            break;
        case 3:
            out += heard(call, QStringLiteral("WIDE2-2"),
                         "_10090556c220s004g005t077r000p000P000h50b09900wRSW");
            break;
        case 4:
            out += heard(call, QStringLiteral("WIDE2-2"), ":K1XYZ    :See you at the hamfest{" + n);
            break;
        case 5:
            out += heard(call, QStringLiteral("WIDE2-2"),
                         i == 5 ? ":N0CALL   :Hello there{" + n : ":K1XYZ    :ack" + n);
            break;
        case 6:
            out += heard("IGATE", QStringLiteral("WIDE2-1"),
                         "}" + call + ">APRS,TCPIP,IGATE*:>Gated status text " + n);
            break;
        case 7:
            out += heard(call, QStringLiteral("WIDE1-1"), "`(_fn\"Oj/]\"4-}=\xc0\xdb");
            break;
        default:
            out += heard(call, QStringLiteral("WIDE1-1"), ">Status: listening on 144.390");
        }
    }
    return out;
}

double cpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}
} // namespace

class KissReceiveBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutAndDecode();
};

void KissReceiveBench::cutAndDecode() {
    const QByteArray block = cycle();
    const QString home = QStringLiteral("N0CALL");
    qint64 frames = 0, bytes = 0, shown = 0;
    double cpu = 0;
    QBENCHMARK_ONCE {
        const double start = cpuSeconds();
        KissDeframer deframer;
        while (frames < totalFrames) {
            for (qsizetype at = 0; at < block.size(); at += readSize)
                deframer.feed(QByteArrayView(block).sliced(at, qMin(readSize, block.size() - at)),
                              [&](QByteArrayView frame) {
                                  ++frames;
                                  shown += decodeKissFrame(frame, home).packet.show;
                                  return true;
                              });
            bytes += block.size();
        }
        cpu = cpuSeconds() - start;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    qInfo("%lld frames (%lld shown to the user), %.1f MB in %.3f CPU s: %.2f M frames per "
          "CPU-second; peak resident %.1f MB",
          frames, shown, double(bytes) / 1e6, cpu, double(frames) / cpu / 1e6,
          double(usage.ru_maxrss) / 1024.0);
    QVERIFY(frames >= totalFrames);
    QCOMPARE(shown, frames / 1000);
}

QTEST_GUILESS_MAIN(KissReceiveBench)
#include "kiss_receive_bench.moc"
