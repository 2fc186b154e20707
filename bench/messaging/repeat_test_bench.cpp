// The repeat test of received messages as the run grows: the time of one test (a new
// message and its retry) and the memory the remembered messages take, after 10, 1,000,
// 100,000 and 1,000,000 distinct messages. Both should stay flat.
// Run: build/bench/messaging/repeat_test_bench
#include "messaging/shown_messages.h"

#include <QTest>
#include <map>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's runtime (its header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {
// The bytes allocated on the heap and not yet freed.
qint64 heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

const QString fromStation = QStringLiteral("K0CALL");

// A sender's message as received: varied senders and numbers, texts of a usual length.
void receive(ShownMessages& seen, qint64 i, qint64 nowMs) {
    seen.seenBefore(QStringLiteral("K%1CALL-%2").arg(i % 1000).arg(i % 16),
                    QString::number(i % 100000, 36),
                    QStringLiteral("message number %1, a text of a usual length").arg(i), nowMs);
}
} // namespace

class RepeatTestBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seenBefore_data();
    void seenBefore();

private:
    std::map<qint64, std::unique_ptr<ShownMessages>> filled;
    qint64 next = 0;
};

void RepeatTestBench::seenBefore_data() {
    QTest::addColumn<qint64>("distinct");
    for (qint64 n : {10, 1000, 100000, 1000000})
        QTest::addRow("%lld distinct", n) << n;
}

void RepeatTestBench::seenBefore() {
    QFETCH(qint64, distinct);
    auto& seen = filled[distinct];
    if (!seen) {
        const qint64 before = heapBytes();
        seen = std::make_unique<ShownMessages>();
        for (qint64 i = 0; i < distinct; ++i)
            receive(*seen, i, i);
        qInfo("%lld distinct messages: %lld remembered in %lld KiB of heap", distinct,
              qint64(seen->size()), (heapBytes() - before) / 1024);
    }
    QBENCHMARK {
        const QString text = QStringLiteral("new message %1").arg(next++);
        const QString id = QString::number(next % 1000);
        if (seen->seenBefore(fromStation, id, text, next) ||
            !seen->seenBefore(fromStation, id, text, next))
            qFatal("the repeat test failed");
    }
}

QTEST_GUILESS_MAIN(RepeatTestBench)
#include "repeat_test_bench.moc"
