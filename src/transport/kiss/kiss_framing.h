#pragma once
// KISS framing, the byte stream between a host and a TNC: each frame stands between FEND
// (C0) bytes, a C0 or DB inside it is sent as DB DC or DB DD, and the frame's first byte
// is its type: the command in the low nibble (0 data, 1-5 the TNC's parameters), the TNC
// port in the high one. Pure.
#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstring>

namespace kiss {

inline constexpr char fend = char(0xC0);
inline constexpr char fesc = char(0xDB);
inline constexpr char tfend = char(0xDC);
inline constexpr char tfesc = char(0xDD);

enum Command : quint8 {
    Data = 0,
    TxDelay = 1,
    Persistence = 2,
    SlotTime = 3,
    TxTail = 4,
    FullDuplex = 5,
};
inline constexpr int highestPort = 15;

// One whole frame for the wire: FEND, the type byte for `port` and `command`, `payload`,
// FEND, with every C0 and DB (the type byte's too: port 12 data is C0) escaped.
QByteArray encode(quint8 port, quint8 command, QByteArrayView payload);

inline quint8 portOf(quint8 type) {
    return type >> 4;
}
inline quint8 commandOf(quint8 type) {
    return type & 0x0F;
}

} // namespace kiss

// Cuts the stream from a TNC into frames (type byte and payload, unescaped). It holds at
// most one frame of maxFrameBytes: a longer one, or one with an escape error (DB followed
// by anything but DC or DD), is thrown away up to the next FEND, where reading starts
// again. Bytes before the first FEND (a TNC's start-up text) are skipped, and so is a
// stream joined in the middle of a frame.
class KissDeframer {
public:
    // Type byte and the longest AX.25 frame TNCs pass (addresses, control, PID and a
    // 256-byte field fit many times over).
    static constexpr qsizetype maxFrameBytes = 2048;

    // Feeds `bytes`; calls `onFrame(QByteArrayView frame)` for every frame that ends in
    // them, the view valid only during the call. `onFrame` returns false to stop at once
    // (the rest of `bytes` is then not read). Returns false when it was stopped.
    template <typename OnFrame> bool feed(QByteArrayView bytes, OnFrame&& onFrame);

    // Starts again as if the stream were new (a new connection).
    void reset() {
        size = 0;
        escaped = false;
        state = State::Seeking;
    }

    // Frames thrown away since the start: too long, or with an escape error.
    quint64 oversized = 0;
    quint64 escapeErrors = 0;

private:
    enum class State { Seeking, Reading, Discarding };
    std::array<char, maxFrameBytes> buffer{};
    qsizetype size = 0;
    bool escaped = false;
    State state = State::Seeking;
};

template <typename OnFrame> bool KissDeframer::feed(QByteArrayView bytes, OnFrame&& onFrame) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        if (state == State::Reading && !escaped) {
            // The plain bytes up to the next FEND or FESC go in as one run.
            const void* fendAt = std::memchr(at, kiss::fend, size_t(end - at));
            const char* frameEnd = fendAt ? static_cast<const char*>(fendAt) : end;
            const void* fescAt = std::memchr(at, kiss::fesc, size_t(frameEnd - at));
            const char* stop = fescAt ? static_cast<const char*>(fescAt) : frameEnd;
            const qsizetype run = stop - at;
            if (size + run > maxFrameBytes) {
                ++oversized;
                state = State::Discarding;
            } else {
                std::memcpy(buffer.data() + size, at, size_t(run));
                size += run;
            }
            at = stop;
            if (at == end)
                break;
        }
        const char c = *at++;
        if (c == kiss::fend) {
            const bool whole = state == State::Reading && !escaped && size > 0;
            if (state == State::Reading && escaped)
                ++escapeErrors;
            const qsizetype length = size;
            size = 0;
            escaped = false;
            state = State::Reading;
            if (whole && !onFrame(QByteArrayView(buffer.data(), length)))
                return false;
            continue;
        }
        if (state != State::Reading)
            continue;
        char byte = c;
        if (escaped) {
            escaped = false;
            if (c == kiss::tfend) {
                byte = kiss::fend;
            } else if (c == kiss::tfesc) {
                byte = kiss::fesc;
            } else {
                ++escapeErrors;
                state = State::Discarding;
                continue;
            }
        } else if (c == kiss::fesc) {
            escaped = true;
            continue;
        }
        if (size == maxFrameBytes) {
            ++oversized;
            state = State::Discarding;
            continue;
        }
        buffer[size++] = byte;
    }
    return true;
}
