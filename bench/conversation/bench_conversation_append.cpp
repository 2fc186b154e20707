// Appending a line to the conversation pane when it already shows 100,000 lines: the
// time of one append with the view drawing it, and the memory each line holds beside
// its text. The station's store holds the newest ConversationStore::maxLines lines; the
// pane keeps those that leave it, up to ConversationModel::maxHeldLines more.
// Run: QT_QPA_PLATFORM=offscreen build/bench/conversation/bench_conversation_append
#include "base/resident_memory.h"
#include "station/conversation_store.h"
#include "ui/conversation_model.h"
#include "ui/conversation_view.h"

#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <malloc.h>

namespace {
constexpr int shownLines = 100'000;
// Lines the store and a pane showing them hold at most.
constexpr int heldLines = ConversationStore::maxLines + ConversationModel::maxHeldLines;
constexpr int textLength = 40;

// Bytes handed out by malloc and not yet freed.
qint64 heapInUse() {
    return qint64(mallinfo2().uordblks);
}

// A line as the station signals it: every third one the user's own, among 50 stations.
ConversationEntry line(int i) {
    const bool own = i % 3 == 0;
    const QString station = QStringLiteral("DL%1ABC-9").arg(i % 50);
    QString text = QStringLiteral("Message %1 ").arg(i);
    text = text.leftJustified(textLength, QLatin1Char('x'));
    return {own ? QStringLiteral("G4XYZ") : station,
            own ? station : QStringLiteral("G4XYZ"),
            text,
            QDateTime(QDate(2026, 12, 12), QTime(18, 0)).addSecs(i),
            own,
            own ? quint64(i + 1) : 0};
}

// What the text of one line takes on the heap (header, UTF-16 and terminator, rounded
// up as malloc does).
qint64 textBytes() {
    const qint64 raw = 16 + 2 * (textLength + 1);
    return (raw + 8 + 15) / 16 * 16;
}
// A conversation pane on the screen: its store, its model and the view that draws it.
struct ShownPane {
    ConversationStore store;
    ConversationModel model{store};
    ConversationView view;
    ShownPane() {
        view.setModel(&model);
        view.resize(800, 500);
        view.show();
    }
};
} // namespace

class BenchConversationAppend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void memoryPerLine();
    void appendAt100000Lines_data();
    void appendAt100000Lines();
};

void BenchConversationAppend::memoryPerLine() {
    const qint64 before = residentKiB();
    const qint64 heapBefore = heapInUse();
    {
        ShownPane pane;
        for (int i = 0; i < heldLines; ++i) {
            pane.store.add(line(i), true);
            if (i % 3 == 0) {
                OutgoingMessage delivery;
                delivery.id = quint64(i + 1);
                delivery.state = OutgoingMessage::State::Delivered;
                pane.store.updateDelivery(delivery);
            }
        }
        QCoreApplication::processEvents();
        const qint64 after = residentKiB();
        const double perLine = double(heapInUse() - heapBefore) / heldLines;
        std::printf("memory: %d lines hold %lld bytes of heap (resident grew by %lld KiB): "
                    "%.0f bytes a line, %.0f beyond its text (%lld bytes)\n",
                    heldLines, heapInUse() - heapBefore, after - before, perLine,
                    perLine - double(textBytes()), textBytes());
        QVERIFY2(perLine - double(textBytes()) <= 300,
                 "more than 300 bytes a line beside its text");
    }
}

void BenchConversationAppend::appendAt100000Lines_data() {
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("all");
    QTest::newRow("All, 1,000 lines") << 1'000 << true;
    QTest::newRow("All, 100,000 lines") << shownLines << true;
    QTest::newRow("one station, 100,000 lines") << shownLines << false;
}

void BenchConversationAppend::appendAt100000Lines() {
    QFETCH(int, shown);
    QFETCH(bool, all);
    ShownPane pane;
    ConversationStore& store = pane.store;
    ConversationModel& model = pane.model;
    // Shown alone, every line is the one station's; with "All" it is one of 50.
    const auto next = [all](int i) { return all ? i + 1 : i + 50; };
    int i = 1;
    for (int n = 0; n < shown; ++n, i = next(i))
        store.add(line(i), true);
    model.showConversation(all ? QString() : QStringLiteral("DL1ABC-9"));
    QCOMPARE(model.rowCount(), std::min(shown, ConversationStore::maxLines));
    QVERIFY(QTest::qWaitForWindowExposed(&pane.view));
    QCoreApplication::processEvents();

    // The append itself: the store, the model's row, the view's scroll range and the
    // request to draw it. Drawing happens once per turn of the event loop, however many
    // lines arrived meanwhile; it is measured on its own below.
    const int appends = 10'000;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < appends; ++n, i = next(i))
        store.add(line(i), false);
    const double perAppend = double(timer.nsecsElapsed()) / 1000.0 / appends;
    QCoreApplication::processEvents();

    const int frames = 200;
    timer.restart();
    for (int n = 0; n < frames; ++n, i = next(i)) {
        store.add(line(i), false);
        QCoreApplication::processEvents(); // the scroll and the repaint of the new line
    }
    const double perFrame = double(timer.nsecsElapsed()) / 1000.0 / frames;
    std::printf("%s at %d lines: %.2f us an append; %.0f us an append with its scroll and "
                "repaint\n",
                all ? "All" : "one station", shown, perAppend, perFrame);
}

QTEST_MAIN(BenchConversationAppend)
#include "bench_conversation_append.moc"
