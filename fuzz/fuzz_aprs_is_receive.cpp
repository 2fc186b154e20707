// The APRS-IS receive path on any bytes: the line splitter fed in reads of varying size,
// decodeRXInterNet on every line, and the log-on reply reader on every comment. Besides
// crashes it checks that no line longer than the limit gets through, that the splitter
// never holds more than one line's worth, that the lines do not depend on how reads cut
// the stream (none lost, none decoded twice), that what the decoder asks the link to do
// fits what it found (received_packet_checks.h), and that an ack it asks for goes out as
// exactly one line.
#include "received_packet_checks.h"
#include "transport/aprsis/aprs_is_decoder.h"
#include "transport/aprsis/aprs_is_line_splitter.h"
#include "transport/aprsis/aprs_is_lines.h"
#include "transport/aprsis/aprs_is_logon_reply.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzcheck::check;

void decodeOne(QByteArrayView line) {
    static const QString home = QStringLiteral("N0CALL");
    check(line.size() <= AprsIsLineSplitter::maxLineLength);
    check(!line.contains('\r') && !line.contains('\n'));
    const InterNetLine got = decodeRXInterNet(line, home);
    using Kind = InterNetLine::Kind;
    if (got.kind == Kind::ServerComment) {
        (void)logonReplyStatus(line);
        return;
    }
    fuzzcheck::checkPacket(got.packet);
    check(got.kind == Kind::Packet || !got.packet.heard);
    if (!got.packet.autoAck.isEmpty()) {
        const QString sent = constructPacketLine(home, got.packet.autoAck);
        check(sent.indexOf(QLatin1Char('\r')) == sent.size() - 2);
        check(sent.indexOf(QLatin1Char('\n')) == sent.size() - 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte sets the size of each read, as a socket might deliver them.
    const qsizetype readSize = 1 + data[0] % 64;
    const QByteArrayView stream(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    QList<QByteArray> inReads;
    AprsIsLineSplitter splitter;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        splitter.feed(stream.sliced(at, qMin(readSize, stream.size() - at)),
                      [&](QByteArrayView line) {
                          inReads.append(line.toByteArray());
                          decodeOne(line);
                      });
        check(splitter.buffered() <= AprsIsLineSplitter::maxLineLength);
    }

    QList<QByteArray> atOnce;
    AprsIsLineSplitter whole;
    whole.feed(stream, [&](QByteArrayView line) { atOnce.append(line.toByteArray()); });
    check(inReads == atOnce);
    check(splitter.droppedLines() == whole.droppedLines());
    return 0;
}
