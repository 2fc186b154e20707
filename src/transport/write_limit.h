#pragma once
// The most bytes a link lets wait in its socket to be written. A peer that stops reading
// while it goes on sending (messages to be acked, say) would otherwise grow the program
// without end; past this the link drops the connection, tells the user and connects
// anew, and what was not written waits with the station for the next connection.
#include <QtGlobal>

inline constexpr qint64 maxBytesWaitingToWrite = 1024 * 1024;

// True when `more` bytes would take what waits to be written past the limit.
constexpr bool wouldOverfillWriteBuffer(qint64 waiting, qint64 more) {
    return waiting + more > maxBytesWaitingToWrite;
}
