#include "transport/agw/agw_stream_splitter.h"

void AgwStreamSplitter::feed(QByteArrayView bytes) {
    if (outOfStep)
        return;
    if (consumed == buffer.size()) {
        buffer.resize(0); // keeps the allocation for this read
        consumed = 0;
    } else if (consumed > 0) {
        buffer.remove(0, consumed);
        consumed = 0;
    }
    buffer.append(bytes.data(), bytes.size());
}

AgwStreamSplitter::Next AgwStreamSplitter::next(agw::Frame& frame) {
    agw::FrameView view;
    const Next result = next(view);
    if (result == Next::Frame) {
        frame.port = view.port;
        frame.kind = view.kind;
        frame.pid = view.pid;
        frame.callFrom = view.callFrom.toByteArray();
        frame.callTo = view.callTo.toByteArray();
        frame.data = view.data.toByteArray();
    }
    return result;
}

AgwStreamSplitter::Next AgwStreamSplitter::next(agw::FrameView& frame) {
    if (outOfStep)
        return Next::OutOfStep;
    const qsizetype available = buffer.size() - consumed;
    if (available < agw::headerSize)
        return Next::NeedMore;
    const char* header = buffer.constData() + consumed;
    const quint32 length = agw::readLittleEndian32(header + agw::dataLengthOffset);
    if (length > maxDataLength) {
        outOfStep = true;
        badLength = length;
        buffer.clear();
        consumed = 0;
        return Next::OutOfStep;
    }
    if (available < agw::headerSize + qsizetype(length))
        return Next::NeedMore;

    const auto callField = [header](int offset) {
        const QByteArrayView field(header + offset, agw::callFieldSize);
        const qsizetype end = field.indexOf('\0');
        return end < 0 ? field : field.first(end);
    };
    frame.port = quint8(header[agw::portOffset]);
    frame.kind = header[agw::kindOffset];
    frame.pid = quint8(header[agw::pidOffset]);
    frame.callFrom = callField(agw::callFromOffset);
    frame.callTo = callField(agw::callToOffset);
    frame.data = QByteArrayView(header + agw::headerSize, length);
    // The views point into `buffer`: it is emptied (keeping its allocation) only by the
    // next feed().
    consumed += agw::headerSize + length;
    return Next::Frame;
}

void AgwStreamSplitter::reset() {
    buffer.clear();
    consumed = 0;
    outOfStep = false;
    badLength = 0;
}
