// The station's conversations: the caps on lines and conversations in memory, the unread
// counts and last times that survive them, and the older lines read back from message.arc
// (their order, and where memory ends and the archive takes over).
#include "messaging/archive_tail.h"
#include "messaging/message_archive.h"
#include "station/conversation_store.h"
#include "station/station.h"
#include "temp_folder.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QDateTime at0 = QDateTime(QDate(2026, 12, 12), QTime(18, 0), Qt::UTC);

ConversationEntry received(const QString& from, const QString& text, int second = 0) {
    return {from, QStringLiteral("G4XYZ"), text, at0.addSecs(second), false, 0};
}

QStringList texts(const std::vector<ConversationStore::StoredLine>& lines) {
    QStringList result;
    for (const ConversationStore::StoredLine& line : lines)
        result << line.entry.text;
    return result;
}

// An archive of `count` records: every third from DL1ABC, the others from stations of
// their own, the user's replies to DL1ABC among them.
QByteArray archive(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const QString from = i % 3 == 0   ? QStringLiteral("DL1ABC")
                             : i % 3 == 1 ? QStringLiteral("G4XYZ")
                                          : QStringLiteral("F%1XX").arg(i);
        const QString to = i % 3 == 1 ? QStringLiteral("DL1ABC") : QStringLiteral("G4XYZ");
        bytes += messagearchive::record(at0.addSecs(i), from, to, QStringLiteral("line %1").arg(i))
                     .toUtf8() +
                 "\r\n";
    }
    return bytes;
}

// The archive source the station gives its store, for a store on its own.
ConversationStore::ArchiveSource sourceOf(const QString& path) {
    return {[path] { return path; },
            [](const ArchiveRecord& record) {
                const bool own = record.from == QLatin1String("G4XYZ");
                return ConversationEntry{record.from, record.to, record.text, record.when, own, 0};
            }};
}
} // namespace

class TestConversationStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesBeyondTheCapLeaveOldestFirst();
    void conversationsBeyondTheCapKeepTheUnreadTotal();
    void earlierPagesComeBackInOrder_data();
    void earlierPagesComeBackInOrder();
    void rareConversationIsPagedInBoundedReads();
    void stationsLinesContinueIntoTheArchive();
};

void TestConversationStore::linesBeyondTheCapLeaveOldestFirst() {
    ConversationStore store;
    QSignalSpy dropping(&store, &ConversationStore::lineDropping);
    QList<qint64> seenDropping;
    connect(&store, &ConversationStore::lineDropping, this, [&](qint64 row) {
        QVERIFY(store.holds(row)); // still there while the signal runs
        seenDropping << row;
    });
    const int extra = 250;
    OutgoingMessage waiting;
    waiting.id = 9;
    waiting.state = OutgoingMessage::State::Waiting;
    store.updateDelivery(waiting);
    store.add(
        {QStringLiteral("G4XYZ"), QStringLiteral("DL1ABC"), QStringLiteral("mine"), at0, true, 9},
        true);
    for (int i = 1; i < ConversationStore::maxLines + extra; ++i)
        store.add(received(i % 2 ? QStringLiteral("DL1ABC") : QStringLiteral("PA3QRS"),
                           QStringLiteral("line %1").arg(i), i),
                  false);

    QCOMPARE(store.size(), ConversationStore::maxLines);
    QCOMPARE(store.firstRow(), qint64(extra));
    QCOMPARE(store.endRow(), qint64(ConversationStore::maxLines + extra));
    QCOMPARE(dropping.size(), extra);
    QCOMPARE(seenDropping.first(), qint64(0));
    QCOMPARE(seenDropping.last(), qint64(extra - 1));
    QCOMPARE(store.line(extra).text, QStringLiteral("line %1").arg(extra));
    QVERIFY(!store.delivery(0)); // gone with its line
    // Each conversation holds its rows still in memory, in order; its count and last
    // time cover every line it had.
    const ConversationStore::Conversation* dl = store.conversation("DL1ABC");
    QCOMPARE(dl->rows.front(), qint64(extra + 1));
    QVERIFY(std::is_sorted(dl->rows.begin(), dl->rows.end()));
    QCOMPARE(dl->rows.size() + store.conversation("PA3QRS")->rows.size(),
             qsizetype(ConversationStore::maxLines));
    const int received = ConversationStore::maxLines + extra - 1;
    QCOMPARE(dl->unread, (received + 1) / 2);
    QCOMPARE(store.unreadTotal(), received);
    QCOMPARE(store.conversation("PA3QRS")->last, at0.addSecs(received - 1));
}

void TestConversationStore::conversationsBeyondTheCapKeepTheUnreadTotal() {
    ConversationStore store;
    QSignalSpy gone(&store, &ConversationStore::conversationDropped);
    QSignalSpy total(&store, &ConversationStore::unreadTotalChanged);
    // A friend's unread line, then more senders than the list holds.
    store.add(received(QStringLiteral("DL1ABC"), QStringLiteral("hello")), false);
    const int senders = ConversationStore::maxConversations + 10;
    for (int i = 0; i < senders; ++i)
        store.add(received(QStringLiteral("K%1ZZ").arg(i), QStringLiteral("spam"), i + 1), false);

    QCOMPARE(store.conversationCount(), ConversationStore::maxConversations);
    QCOMPARE(gone.size(), 11);
    QCOMPARE(gone.first().first().toString(), QStringLiteral("DL1ABC"));
    QVERIFY(!store.conversation("DL1ABC"));
    const QStringList peers = store.peers();
    QCOMPARE(peers.size(), ConversationStore::maxConversations);
    QCOMPARE(peers.first(), QStringLiteral("K%1ZZ").arg(senders - 1)); // most recent first
    QCOMPARE(peers.last(), QStringLiteral("K10ZZ"));
    // Every unread line still counts; those of conversations no longer listed apart.
    QCOMPARE(store.unreadTotal(), senders + 1);
    QCOMPARE(store.unreadElsewhere(), 11);

    // The friend writes again: listed anew, most recent, with the new line unread.
    store.add(received(QStringLiteral("DL1ABC"), QStringLiteral("still there?")), false);
    QCOMPARE(store.peers().first(), QStringLiteral("DL1ABC"));
    QCOMPARE(store.conversation("DL1ABC")->unread, 1);
    QCOMPARE(store.unreadTotal(), senders + 2);
    store.markRead(QStringLiteral("DL1ABC"));
    QCOMPARE(store.unreadTotal(), senders + 1);
    store.markAllRead();
    QCOMPARE(store.unreadTotal(), 0);
    QCOMPARE(store.unreadElsewhere(), 0);
    QCOMPARE(total.last().first().toInt(), 0);
}

void TestConversationStore::earlierPagesComeBackInOrder_data() {
    QTest::addColumn<QString>("peer");
    QTest::addColumn<int>("pageLines");
    QTest::addColumn<QStringList>("expected");
    // 30 records: DL1ABC's conversation is every record but the F..XX ones.
    QStringList ofDl, all;
    for (int i = 0; i < 30; ++i) {
        all << QStringLiteral("line %1").arg(i);
        if (i % 3 != 2)
            ofDl << QStringLiteral("line %1").arg(i);
    }
    QTest::newRow("one conversation, pages of 7") << "DL1ABC" << 7 << ofDl;
    QTest::newRow("one conversation, one page") << "DL1ABC" << 500 << ofDl;
    QTest::newRow("All, pages of 4") << "" << 4 << all;
    QTest::newRow("a station with one line") << "F5XX" << 3 << QStringList{"line 5"};
    QTest::newRow("a station not in the archive") << "EI7MNO" << 3 << QStringList{};
}

void TestConversationStore::earlierPagesComeBackInOrder() {
    QFETCH(QString, peer);
    QFETCH(int, pageLines);
    QFETCH(QStringList, expected);
    TempFolder tmp;
    tmp.write("message.arc", archive(30));
    ConversationStore store;
    store.setArchive(sourceOf(tmp.file("message.arc")));

    // Paged back from the end, each page before the one read last.
    QStringList read;
    qint64 before = -1;
    int pages = 0;
    do {
        const ConversationStore::Page page = store.earlier(peer, before, pageLines);
        QVERIFY(page.error.isEmpty());
        QVERIFY(int(page.lines.size()) <= pageLines);
        QVERIFY(pages == 0 || before > page.next);
        for (const ConversationStore::StoredLine& line : page.lines) {
            // `at` is where the line's record begins.
            QVERIFY(tmp.read("message.arc").mid(line.at).startsWith("#2026-12-12 18:"));
            QVERIFY(line.at < before || before < 0);
        }
        read = texts(page.lines) + read;
        before = page.next;
        QVERIFY(++pages < 100);
    } while (before != 0);
    QCOMPARE(read, expected);
    // Read from the start there is nothing before it.
    QVERIFY(store.earlier(peer, 0, pageLines).lines.empty());
}

// A conversation of a few lines deep in a large archive: each page reads a bounded
// stretch, possibly finding nothing, and paging on finds every line in order.
void TestConversationStore::rareConversationIsPagedInBoundedReads() {
    TempFolder tmp;
    QByteArray bytes;
    const QByteArray filler =
        messagearchive::record(at0, "F1XX", "G4XYZ", QString(60, QLatin1Char('x'))).toUtf8() +
        "\r\n";
    const int fillers = int(3 * archivetail::pageScanBytes / filler.size());
    for (int i = 0; i < fillers; ++i) {
        if (i % (fillers / 4) == 7)
            bytes += messagearchive::record(at0, "EI7MNO", "G4XYZ",
                                            QStringLiteral("rare %1").arg(i / (fillers / 4)))
                         .toUtf8() +
                     "\r\n";
        bytes += filler;
    }
    tmp.write("message.arc", bytes);
    ConversationStore store;
    store.setArchive(sourceOf(tmp.file("message.arc")));
    QStringList read;
    qint64 before = -1;
    int pages = 0;
    int emptyPages = 0;
    while (before != 0 && pages < 100) {
        const ConversationStore::Page page = store.earlier("EI7MNO", before, 200);
        emptyPages += page.lines.empty() ? 1 : 0;
        read = texts(page.lines) + read;
        before = page.next;
        ++pages;
    }
    QCOMPARE(read, (QStringList{"rare 0", "rare 1", "rare 2", "rare 3"}));
    QVERIFY2(pages >= 3, "a page read more than its bounded stretch");
    QVERIFY(emptyPages < pages);
}

// Through the station: the archive's end restored at start and the lines received since
// carry their places in message.arc, so reading on before the oldest line in memory gives
// exactly the lines before it.
void TestConversationStore::stationsLinesContinueIntoTheArchive() {
    TempFolder tmp;
    tmp.write("tarnby.ini", "HOME_CALLSIGN=G4XYZ\r\nCOMMS_TYPE=NONE\r\n");
    tmp.write("message.arc", archive(900));
    Station station(tmp.folder());
    station.Form_Load();
    ConversationStore& store = station.conversations();
    QCOMPARE(store.size(), Station::historyLines);
    for (int i = 0; i < 5; ++i)
        station.messages().messageReceived({.sender = QStringLiteral("DL1ABC"),
                                            .addressee = QStringLiteral("G4XYZ"),
                                            .text = QStringLiteral("live %1").arg(i),
                                            .number = QString(),
                                            .via = LinkKind::Internet});
    const ConversationStore::Conversation* dl = store.conversation("DL1ABC");
    QVERIFY(dl);
    const ConversationStore::StoredLine& oldest = store.stored(dl->rows.front());
    QCOMPARE(oldest.entry.text, QStringLiteral("line 400"));
    const ConversationStore::StoredLine& live = store.stored(dl->rows.back());
    QCOMPARE(live.entry.text, QStringLiteral("live 4"));
    QVERIFY(tmp.read("message.arc").mid(live.at).contains("\"live 4\""));

    const ConversationStore::Page page = store.earlier("DL1ABC", oldest.at, 4);
    QCOMPARE(texts(page.lines), (QStringList{"line 394", "line 396", "line 397", "line 399"}));
    QVERIFY(page.lines[0].entry.own); // the user's reply, as it was shown
    QCOMPARE(page.lines[0].entry.addressee, QStringLiteral("DL1ABC"));
    QVERIFY(!page.lines[1].entry.own);
}

QTEST_MAIN(TestConversationStore)
#include "tst_conversation_store.moc"
