// The KISS receive path on any bytes: the deframer cut at read sizes the input chooses,
// and every frame through decodeKissFrame. Besides crashes it checks that the frames do
// not depend on how the stream was cut (none lost, none taken twice, the same counts of
// frames thrown away), that no frame is longer than the deframer holds, that a decoded
// frame's addresses are calls and its digipeaters at most eight, and that the decoder's
// effects hang together (received_packet_checks.h).
#include "received_packet_checks.h"
#include "transport/kiss/kiss_framing.h"
#include "transport/kiss/kiss_receive.h"

#include <QList>

#include <cstdint>

namespace {

using fuzzcheck::check;

void checkAddress(const ax25::Address& address) {
    const QByteArrayView call = address.call();
    check(call.size() >= 1 && call.size() <= 9);
    check(isReceivedCallsign(call));
}

struct Cut {
    QList<QByteArray> frames;
    quint64 oversized = 0;
    quint64 escapeErrors = 0;
    bool operator==(const Cut&) const = default;
};

bool takeFrame(QByteArrayView frame, Cut& cut, const QString& home) {
    check(!frame.isEmpty() && frame.size() <= KissDeframer::maxFrameBytes);
    cut.frames.append(frame.toByteArray());
    const KissReceived r = decodeKissFrame(frame, home);
    fuzzcheck::checkPacket(r.packet);
    check(r.port <= kiss::highestPort);
    if (r.outcome != KissReceived::Outcome::Read) {
        check(!r.packet.heard);
        return true;
    }
    checkAddress(r.frame.destination);
    checkAddress(r.frame.source);
    check(r.frame.viaCount >= 0 && r.frame.viaCount <= ax25::maxDigipeaters);
    for (int i = 0; i < r.frame.viaCount; ++i)
        checkAddress(r.frame.via[i]);
    check(r.frame.info.data() >= frame.data() &&
          r.frame.info.data() + r.frame.info.size() <= frame.data() + frame.size());
    // What was read is sent back out the same way.
    const ax25::Built again = ax25::buildUiFrame(
        QString::fromLatin1(r.frame.source.call()), QString::fromLatin1(r.frame.destination.call()),
        QString(), r.frame.info.first(qMin<qsizetype>(r.frame.info.size(), ax25::maxInfoBytes)));
    check(again.ok());
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const qsizetype readSize = 1 + data[0] * 7;
    const QByteArrayView stream(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const QString home = QStringLiteral("N0CALL");

    KissDeframer inReads;
    Cut readCut;
    for (qsizetype at = 0; at < stream.size(); at += readSize)
        inReads.feed(stream.sliced(at, qMin(readSize, stream.size() - at)),
                     [&](QByteArrayView frame) { return takeFrame(frame, readCut, home); });
    readCut.oversized = inReads.oversized;
    readCut.escapeErrors = inReads.escapeErrors;

    KissDeframer whole;
    Cut wholeCut;
    whole.feed(stream, [&](QByteArrayView frame) { return takeFrame(frame, wholeCut, home); });
    wholeCut.oversized = whole.oversized;
    wholeCut.escapeErrors = whole.escapeErrors;
    check(readCut == wholeCut);
    return 0;
}
