// The AGW receive path on any bytes: the stream splitter cut at read sizes the input
// chooses, and every monitored frame through decodeRXAGW. Besides crashes it checks that
// the splitter never holds more than one frame and one read, that the frames do not
// depend on how the stream was cut (none lost, none taken twice, the same out-of-step
// point), and that the decoder's effects hang together (received_packet_checks.h).
#include "received_packet_checks.h"
#include "transport/agw/agw_monitor_decoder.h"
#include "transport/agw/agw_stream_splitter.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzcheck::check;

struct Cut {
    QList<QByteArray> frames; // kind, calls and data of each frame, in order
    bool outOfStep = false;
};

// Takes every whole frame the splitter holds; false once the stream is out of step.
bool takeFrames(AgwStreamSplitter& splitter, Cut& cut, const QString& home) {
    agw::Frame frame;
    for (;;) {
        switch (splitter.next(frame)) {
        case AgwStreamSplitter::Next::NeedMore:
            return true;
        case AgwStreamSplitter::Next::OutOfStep:
            check(splitter.buffered() == 0);
            cut.outOfStep = true;
            return false;
        case AgwStreamSplitter::Next::Frame:
            break;
        }
        cut.frames.append(frame.kind + frame.callFrom + '\0' + frame.callTo + '\0' + frame.data);
        const AgwDecoded d = decodeRXAGW(frame.data, home);
        fuzzcheck::checkPacket(d.packet);
        check(d.failure.isEmpty() || !d.packet.heard);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const qsizetype readSize = 1 + data[0] * 7;
    const QByteArrayView stream(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const QString home = QStringLiteral("N0CALL");

    AgwStreamSplitter splitter;
    Cut inReads;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        splitter.feed(stream.sliced(at, qMin(readSize, stream.size() - at)));
        check(splitter.buffered() <= agw::headerSize + AgwStreamSplitter::maxDataLength + readSize);
        if (!takeFrames(splitter, inReads, home))
            break;
    }

    AgwStreamSplitter whole;
    Cut atOnce;
    whole.feed(stream);
    takeFrames(whole, atOnce, home);
    check(inReads.outOfStep == atOnce.outOfStep);
    check(inReads.frames == atOnce.frames);
    return 0;
}
