#pragma once
// Cuts the byte stream of an APRS-IS server into lines. CR LF, LF and CR each end a
// line, in any mix, so empty lines between two line ends are never reported. A line
// split over several reads is joined. A line longer than maxLineLength bytes (the
// APRS-IS limit) is dropped whole, and the lines around it come through untouched: the
// splitter never holds more than maxLineLength bytes between two reads.
#include <QByteArray>
#include <QByteArrayView>
#include <cstring>
#include <type_traits>
#include <utility>

// The position of the first CR or LF in `bytes` from `from` on, or -1.
inline qsizetype firstLineEnd(QByteArrayView bytes, qsizetype from = 0) {
    const char* start = bytes.data() + from;
    const size_t length = size_t(bytes.size() - from);
    if (length == 0)
        return -1;
    const void* cr = std::memchr(start, '\r', length);
    const size_t beforeCr = cr ? size_t(static_cast<const char*>(cr) - start) : length;
    const void* lf = std::memchr(start, '\n', beforeCr);
    const void* end = lf ? lf : cr;
    return end ? from + (static_cast<const char*>(end) - start) : -1;
}

class AprsIsLineSplitter {
public:
    static constexpr qsizetype maxLineLength = 512;

    // Calls onLine(QByteArrayView) for each complete line of `bytes`, without its line
    // end. The view is valid only during the call. When onLine returns a bool, false
    // stops the feed at once: the rest of `bytes` is dropped and the splitter is not
    // touched again, so the callback may reset it or delete its owner.
    template <typename OnLine> void feed(QByteArrayView bytes, OnLine&& onLine);

    // Forgets a half-received line (the connection it came from is gone).
    void reset() {
        partial.clear();
        overlong = false;
    }
    // Bytes held of a line whose end has not arrived yet.
    qsizetype buffered() const { return partial.size(); }
    // How many over-long lines were dropped since the splitter was made.
    qsizetype droppedLines() const { return dropped; }

private:
    // False when the callback asked to stop.
    template <typename OnLine> bool finishLine(QByteArrayView tail, OnLine& onLine);
    template <typename OnLine> static bool call(OnLine& onLine, QByteArrayView line) {
        if constexpr (std::is_same_v<decltype(onLine(line)), bool>) {
            return onLine(line);
        } else {
            onLine(line);
            return true;
        }
    }

    QByteArray partial;    // the start of a line whose end has not arrived yet
    bool overlong = false; // the line being received is already too long: drop it
    qsizetype dropped = 0;
};

template <typename OnLine> void AprsIsLineSplitter::feed(QByteArrayView bytes, OnLine&& onLine) {
    qsizetype start = 0;
    for (qsizetype end = firstLineEnd(bytes); end >= 0; end = firstLineEnd(bytes, start)) {
        if (!finishLine(bytes.sliced(start, end - start), onLine))
            return;
        start = end + 1;
    }
    const QByteArrayView rest = bytes.sliced(start);
    if (overlong || rest.isEmpty())
        return;
    if (partial.size() + rest.size() > maxLineLength) {
        partial.clear();
        overlong = true;
        return;
    }
    partial.append(rest);
}

template <typename OnLine>
bool AprsIsLineSplitter::finishLine(QByteArrayView tail, OnLine& onLine) {
    if (overlong) {
        overlong = false;
        ++dropped;
        return true;
    }
    if (partial.isEmpty()) {
        if (tail.size() > maxLineLength) {
            ++dropped;
            return true;
        }
        return tail.isEmpty() || call(onLine, tail);
    }
    if (partial.size() + tail.size() > maxLineLength) {
        ++dropped;
        partial.clear();
        return true;
    }
    // The joined line leaves the splitter before the callback sees it: the callback may
    // reset or destroy the splitter.
    QByteArray line = std::exchange(partial, QByteArray());
    line.append(tail);
    return call(onLine, QByteArrayView(line));
}
