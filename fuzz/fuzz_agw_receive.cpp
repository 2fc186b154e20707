// The AGW receive path on any bytes: the stream splitter cut at read sizes the input
// chooses, and every monitored frame through decodeRXAGW. Besides crashes it checks that
// the splitter never holds more than one frame and one read, and that the decoder's
// effects hang together (nothing acts for a sender that was not heard).
#include "core/text_bytes.h"
#include "transport/agw/agw_monitor_decoder.h"
#include "transport/agw/agw_stream_splitter.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const qsizetype readSize = 1 + data[0] * 7;
    const QByteArrayView stream(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const QString home = QStringLiteral("N0CALL");

    AgwStreamSplitter splitter;
    agw::Frame frame;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        splitter.feed(stream.sliced(at, qMin(readSize, stream.size() - at)));
        if (splitter.buffered() > agw::headerSize + AgwStreamSplitter::maxDataLength + readSize)
            std::abort();
        AgwStreamSplitter::Next next;
        while ((next = splitter.next(frame)) == AgwStreamSplitter::Next::Frame) {
            const AgwDecoded d = decodeRXAGW(fromBytes(frame.data), home);
            const bool acts = !d.ackPayload.isEmpty() || d.forUser || d.ackForUser;
            if ((acts && !d.heard) || (!d.failure.isEmpty() && d.heard) ||
                (d.heard && d.from.isEmpty()))
                std::abort();
        }
        if (next == AgwStreamSplitter::Next::OutOfStep && splitter.buffered() != 0)
            std::abort();
    }
    return 0;
}
