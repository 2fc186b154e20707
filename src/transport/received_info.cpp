/*
 * Applies the two steps for a received information field: cutting the field at its line end, and
 * splitting the inner header out of a relayed field.
 */
#include "transport/received_info.h"

#include <cstring>

namespace receivedinfo {

QByteArrayView cutAtLineEnd(QByteArrayView text) {
    const char* start = text.data();
    const size_t length = size_t(text.size());
    // NUL is searched only before the CR, so the earlier of the two ends the field. For
    // "ack1\r\0x" the end is 4. An empty view never reaches memchr.
    const void* cr = length ? std::memchr(start, '\r', length) : nullptr;
    const size_t beforeCr = cr ? size_t(static_cast<const char*>(cr) - start) : length;
    const void* nul = beforeCr ? std::memchr(start, '\0', beforeCr) : nullptr;
    const size_t end = nul ? size_t(static_cast<const char*>(nul) - start) : beforeCr;
    return text.first(qsizetype(end));
}

Relayed readRelayed(QByteArrayView received) {
    Relayed relayed;
    const qsizetype colon = received.indexOf(':');
    if (colon < 0) {
        relayed.failure = "relayed frame without \":\"";
        return relayed;
    }
    // Skips the leading "}" and stops before the colon. For "}A>B,C:hi", inner is "A>B,C", so from
    // is "A", destination "B" and info "hi".
    const QByteArrayView inner = received.sliced(1, colon - 1);
    const qsizetype arrow = inner.indexOf('>');
    if (arrow < 0) {
        relayed.failure = "relayed frame without \">\"";
        return relayed;
    }
    relayed.from = inner.first(arrow);
    const QByteArrayView afterArrow = inner.sliced(arrow + 1);
    const qsizetype comma = afterArrow.indexOf(',');
    relayed.destination = comma < 0 ? afterArrow : afterArrow.first(comma);
    relayed.info = received.sliced(colon + 1);
    return relayed;
}

} // namespace receivedinfo
