// Costs of the messaging core: showing a message as the conversation grows, and acks and
// queueing on a full pending table. Run: build/bench/messaging/messaging_bench
#include "base/clock.h"
#include "messaging/aprs_text.h"
#include "messaging/pending_queue.h"
#include "station/station.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

namespace {
PendingQueue fullTable() {
    PendingQueue queue;
    for (int i = 0; i < PendingQueue::slotCount; ++i)
        queue.queuePendingMessage(QStringLiteral("K%1CALL").arg(i % 10), QStringLiteral("text"),
                                  ackKeyFor(qint16(i % 999)), qint16(i % 999));
    return queue;
}
} // namespace

class MessagingBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void displayMessage_data();
    void displayMessage();
    void ackReceivedOnFullTable();
    void queuePendingMessageOnFullTable();

private:
    struct ShownStation;
    std::map<int, std::unique_ptr<ShownStation>> shownStations;
    int nextText = 0;
};

void MessagingBench::displayMessage_data() {
    QTest::addColumn<int>("alreadyShown");
    for (int n : {10, 100, 1000, 10000, 100000})
        QTest::addRow("%d shown", n) << n;
}

// A station that has already shown `count` messages. Made once per size: Qt Test runs a
// benchmark function several times while it settles on an iteration count.
struct MessagingBench::ShownStation {
    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2004, 3, 7), QTime(21, 5, 9))};
    std::unique_ptr<Station> station;

    explicit ShownStation(int count) {
        QFile ini(dir.filePath("tarnby.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            qFatal("cannot write the settings file");
        ini.write("HOME_CALLSIGN=N0CALL\r\n");
        ini.close();
        station = std::make_unique<Station>(DataFolder(dir.path()), &clock);
        station->Form_Load();
        for (int i = 0; i < count; ++i)
            station->messages().displayMessage(sender, QStringLiteral("earlier message %1").arg(i),
                                               addressee);
    }
    inline static const QString sender = QStringLiteral("K0CALL");
    inline static const QString addressee = QStringLiteral("N0CALL");
};

// One new message (shown, echoed, archived) and one repeat (dropped), after
// `alreadyShown` messages.
void MessagingBench::displayMessage() {
    QFETCH(int, alreadyShown);
    auto& made = shownStations[alreadyShown];
    if (!made)
        made = std::make_unique<ShownStation>(alreadyShown);
    Station& station = *made->station;
    QBENCHMARK {
        const QString text = QStringLiteral("new message %1").arg(nextText++);
        station.messages().displayMessage(ShownStation::sender, text, ShownStation::addressee);
        station.messages().displayMessage(ShownStation::sender, text, ShownStation::addressee);
    }
}

void MessagingBench::ackReceivedOnFullTable() {
    PendingQueue queue = fullTable();
    QBENCHMARK {
        // An ack that matches nothing scans the whole table and leaves it full.
        queue.ackReceived(QStringLiteral("K0CALL"), QStringLiteral("ack999"));
        queue.updatePendingCount();
    }
    QCOMPARE(queue.pendingCount(), qint16(PendingQueue::slotCount));
}

void MessagingBench::queuePendingMessageOnFullTable() {
    PendingQueue queue = fullTable();
    QBENCHMARK {
        queue.queuePendingMessage(QStringLiteral("K0CALL"), QStringLiteral("text"),
                                  QStringLiteral("ack001"), 1);
        queue.updatePendingCount();
    }
    QCOMPARE(queue.pendingCount(), qint16(PendingQueue::slotCount));
}

QTEST_GUILESS_MAIN(MessagingBench)
#include "messaging_bench.moc"
