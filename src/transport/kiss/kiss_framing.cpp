#include "transport/kiss/kiss_framing.h"

namespace kiss {

namespace {
void appendEscaped(QByteArray& out, char c) {
    if (c == fend) {
        out.append(fesc);
        out.append(tfend);
    } else if (c == fesc) {
        out.append(fesc);
        out.append(tfesc);
    } else {
        out.append(c);
    }
}
} // namespace

QByteArray encode(quint8 port, quint8 command, QByteArrayView payload) {
    QByteArray out;
    out.reserve(4 + payload.size() * 2);
    out.append(fend);
    appendEscaped(out, char(quint8((port & 0x0F) << 4 | (command & 0x0F))));
    for (const char c : payload)
        appendEscaped(out, c);
    out.append(fend);
    return out;
}

} // namespace kiss
