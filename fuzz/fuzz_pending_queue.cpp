// The queue of sent messages waiting for their ack, driven by any sequence of sends, acks
// (from the network: any station, any text), retry ticks and link losses. Besides crashes
// it checks that the table never holds more than its 501 slots and its count is true,
// that an ack leaves no message it names waiting, that a message is resent at most six
// times, and that nothing is resent or spent while the link is down.
#include "messaging/aprs_text.h"
#include "messaging/outbox.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

const QString calls[] = {QStringLiteral("K0ABC"), QStringLiteral("K0ABC-1"),
                         QStringLiteral("k0abc"), QStringLiteral("W1XYZ")};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv); // the retry timer wants one
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int resends = 0;
    bool down = false;
    Outbox outbox([&](const QString&) { ++resends; }, [&] { return down; });
    const PendingQueue& table = outbox.pendingMessages();
    qint16 seqNum = 0;

    for (size_t at = 0; at + 1 < size; at += 2) {
        const uint8_t op = data[at];
        const uint8_t arg = data[at + 1];
        const QString& call = calls[arg % 4];
        switch (op % 4) {
        case 0: { // a burst of sends
            for (int i = 0; i <= op / 4; ++i) {
                outbox.queuePendingMessage(call, QStringLiteral("text"), ackKeyFor(seqNum), seqNum);
                seqNum = nextSequenceNumber(seqNum);
            }
            break;
        }
        case 1: { // an ack: a recent number, or a bare or odd text
            const QString text = arg & 0x80 ? QStringLiteral("ack%1").arg(arg % 16)
                                            : ackKeyFor(qint16(seqNum - 1 - arg % 64));
            outbox.ackReceived(call, text);
            if (text.size() > 3) {
                for (int i = 0; i < PendingQueue::slotCount; ++i) {
                    const PendingMessage& m = table.slot(i);
                    check(!(m.inUse && m.toCall == call && m.ackKey.contains(text)));
                }
            }
            break;
        }
        case 2: { // a retry tick
            const int before = resends;
            const int head = table.head();
            const qint16 tries = head >= 0 ? table.slot(head).retryCount : 0;
            outbox.Timer2_Retry_Timer();
            if (down) {
                check(resends == before);
                check(head < 0 || table.slot(head).retryCount == tries);
            }
            break;
        }
        case 3:
            down = !down;
            break;
        }
        int inUse = 0;
        for (int i = 0; i < PendingQueue::slotCount; ++i) {
            const PendingMessage& m = table.slot(i);
            if (m.inUse) {
                ++inUse;
                check(m.retryCount <= Outbox::maxResends);
            }
        }
        check(inUse <= PendingQueue::slotCount);
        check(table.pendingCount() == inUse);
    }
    return 0;
}
