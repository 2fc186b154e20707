// The station's events as the text faces write them: one set of words for a shown line,
// a bulletin, a notice and a delivery, whichever face writes it.
#include "station/text_lines.h"

#include <QTest>

namespace {
ConversationEntry entry(const QString& sender, const QString& text, LinkKind via = LinkKind::None,
                        const QString& group = {}, bool notice = false) {
    return ConversationEntry{sender, QStringLiteral("N0CALL"), text, {}, false, 0, via, group,
                             notice};
}

OutgoingMessage delivery(OutgoingMessage::State state, int tries = 1) {
    OutgoingMessage message;
    message.id = 1;
    message.toCall = QStringLiteral("K0ABC");
    message.text = QStringLiteral("See you at 8");
    message.tries = tries;
    message.state = state;
    message.when = QDateTime(QDate(2026, 12, 13), QTime(14, 5), Qt::UTC);
    return message;
}
} // namespace

class TestTextLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shownLine_data();
    void shownLine();
    void bulletinAndNotice();
    void deliveries_data();
    void deliveries();
};

void TestTextLines::shownLine_data() {
    QTest::addColumn<ConversationEntry>("entry");
    QTest::addColumn<bool>("linkTags");
    QTest::addColumn<QString>("line");
    QTest::newRow("message") << entry("K0CALL", "Hello") << false << "K0CALL: Hello";
    QTest::newRow("tag asked, none known") << entry("K0CALL", "Hello") << true << "K0CALL: Hello";
    QTest::newRow("by radio on two links")
        << entry("K0CALL", "Hello", LinkKind::AGW) << true << "K0CALL: Hello  (RF)";
    QTest::newRow("one link: no tag")
        << entry("K0CALL", "Hello", LinkKind::AGW) << false << "K0CALL: Hello";
    QTest::newRow("tactical by APRS-IS")
        << entry("K1ABC", "Net in five", LinkKind::Internet, "MYNET") << true
        << "[MYNET] K1ABC: Net in five  (IS)";
    QTest::newRow("server notice")
        << entry("ANSRVR", "Removed from HOTG", LinkKind::None, "HOTG", true) << false
        << "[HOTG] -- Removed from HOTG (ANSRVR) --";
    // An override in the text reverses neither the tag nor the notice's sender.
    QTest::newRow("override isolated")
        << entry("K0CALL", QStringLiteral("evil\u202Etxt"), LinkKind::AGW) << true
        << QStringLiteral("K0CALL: \u2068evil\u202Etxt\u202C\u2069  (RF)");
    QTest::newRow("override in a notice")
        << entry("ANSRVR", QStringLiteral("\u202Ex"), LinkKind::None, "HOTG", true) << false
        << QStringLiteral("[HOTG] -- \u2068\u202Ex\u202C\u2069 (ANSRVR) --");
}

void TestTextLines::shownLine() {
    QFETCH(ConversationEntry, entry);
    QFETCH(bool, linkTags);
    QFETCH(QString, line);
    QCOMPARE(textlines::shownLine(entry, linkTags), line);
}

void TestTextLines::bulletinAndNotice() {
    const BulletinEntry bulletin{QStringLiteral("K0CALL"),
                                 *bulletinAddressOf(u"BLN3"),
                                 QStringLiteral("Net \u202Etonight"),
                                 {},
                                 {}};
    QCOMPARE(textlines::bulletinLine(bulletin),
             QStringLiteral("Bulletin BLN3 from K0CALL: \u2068Net \u202Etonight\u202C\u2069"));
    QCOMPARE(textlines::noticeLine(QStringLiteral("one\r\ntwo")), QStringLiteral("one  two"));
}

void TestTextLines::deliveries_data() {
    QTest::addColumn<OutgoingMessage>("message");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("mark");
    using State = OutgoingMessage::State;
    QTest::newRow("waiting") << delivery(State::Waiting) << ""
                             << ""
                             << "waiting (sent once)";
    QTest::newRow("waiting, tried") << delivery(State::Waiting, 3) << ""
                                    << ""
                                    << "waiting (3 tries)";
    QTest::newRow("delivered") << delivery(State::Delivered) << "Delivered to K0ABC: See you at 8"
                               << "Delivered to K0ABC: See you at 8"
                               << "delivered " +
                                      QLocale().toString(
                                          delivery(State::Delivered).when.toLocalTime().time(),
                                          QLocale::ShortFormat);
    // Given up: a notice of the station's, so no event line of its own.
    QTest::newRow("not delivered")
        << delivery(State::NotDelivered, 7) << "No Ack Received: K0ABC> See you at 8"
        << ""
        << "not delivered: No Ack Received";
    QTest::newRow("cancelled") << delivery(State::Cancelled) << "Cancelled: K0ABC> See you at 8"
                               << "Cancelled: K0ABC> See you at 8"
                               << "cancelled";
    QTest::newRow("sent once") << delivery(State::Sent) << ""
                               << ""
                               << "sent";
}

void TestTextLines::deliveries() {
    QFETCH(OutgoingMessage, message);
    QFETCH(QString, line);
    QFETCH(QString, event);
    QFETCH(QString, mark);
    QCOMPARE(textlines::deliveryLine(message), line);
    QCOMPARE(textlines::deliveryEvent(message), event);
    QCOMPARE(textlines::deliveryMark(message).english(), mark);
}

QTEST_GUILESS_MAIN(TestTextLines)
#include "tst_text_lines.moc"
