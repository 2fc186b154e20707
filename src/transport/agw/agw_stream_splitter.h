#pragma once
// Cuts the byte stream from an AGW Packet Engine into frames by the data length in each
// header. A frame split over several reads is joined; several frames in one read come
// out one by one. A header that announces more than 64 KiB of data means the stream is
// out of step: no real frame is that long, and waiting for it would buffer without end.
#include "transport/agw/agw_frame.h"

#include <QByteArrayView>

class AgwStreamSplitter {
public:
    static constexpr quint32 maxDataLength = 64 * 1024;

    enum class Next { Frame, NeedMore, OutOfStep };

    // Adds received bytes. Nothing is kept once the stream is out of step.
    void feed(QByteArrayView bytes);
    // Takes the next whole frame into `frame` (Frame), or says that none is complete yet
    // (NeedMore) or that the stream is out of step (OutOfStep, until reset()).
    Next next(agw::Frame& frame);
    // The same without a copy: the views stay valid until the next feed() or reset().
    Next next(agw::FrameView& frame);
    // The data length of the header that put the stream out of step.
    quint32 offendingLength() const { return badLength; }
    // Forgets everything, for a new connection.
    void reset();
    // Bytes held that are not yet part of a whole frame.
    qsizetype buffered() const { return buffer.size() - consumed; }

private:
    QByteArray buffer;
    qsizetype consumed = 0; // bytes at the front of `buffer` already cut into frames
    bool outOfStep = false;
    quint32 badLength = 0;
};
