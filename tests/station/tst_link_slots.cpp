// The links of a station running its radio and APRS-IS at once: what they report reaches
// the rest of the station with the link it came by, the "link down" notice is told only
// for a link that really is down and taken back when it returns, and the links are handed
// the calls the user listens to.
#include "messaging_fixture.h"
#include "station_spies.h"

#include "transport/connection_words.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {
RecordingLink* linkOf(const Station& station, LinkKind kind) {
    return dynamic_cast<RecordingLink*>(station.links().link(kind));
}

void report(RecordingLink* link, bool up) {
    link->connected = up;
    Q_EMIT link->connectedChanged(up);
}

const QString isDown = QStringLiteral("APRS-IS link down: sending through the radio only");

// German for two of the station's sentences; every other one stays English.
class GermanWords : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != Words::context)
            return {};
        if (QByteArray(source) == "%1 Connection Lost")
            return QStringLiteral("%1: Verbindung verloren");
        if (QByteArray(source) == "APRS-IS link down: sending through the radio only")
            return QStringLiteral("APRS-IS getrennt: es wird nur über Funk gesendet");
        return {};
    }
};
} // namespace

class TestLinkSlots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkDownIsToldOnceItIsDownAndTakenBack();
    void overheardTacticalLinesCarryTheirLink();
    void linksAreHandedTheListenedCalls();
    void eachLinkStateWithWhatItSaidLast();
    void theWindowTranslatesWhatTheConsoleSaysInEnglish();
};

void TestLinkSlots::linkDownIsToldOnceItIsDownAndTakenBack() {
    MessagingFixture f(
        {QStringLiteral("HOME_CALLSIGN=N0CALL"), QStringLiteral("COMMS_TYPE=AGW+Internet")});
    RecordingLink* radio = linkOf(*f.station, LinkKind::AGW);
    RecordingLink* internet = linkOf(*f.station, LinkKind::Internet);
    QVERIFY(radio && internet);
    radio->connected = internet->connected = false;
    QSignalSpy told(&f.station->statusBoard(), &StatusBoard::notice);
    QSignalSpy withdrawn(&f.station->statusBoard(), &StatusBoard::noticeWithdrawn);

    // The radio is up at once; APRS-IS is still making its first connection.
    report(radio, true);
    QCOMPARE(told.size(), 0);
    QVERIFY(f.station->links().fallbackText().isEmpty());

    report(internet, false); // its first try failed: now it is down
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.last().first().toString(), isDown);
    report(internet, false); // trying again says nothing new
    QCOMPARE(told.size(), 1);
    QCOMPARE(withdrawn.size(), 0);

    report(internet, true);
    QCOMPARE(withdrawn.size(), 1);
    QCOMPARE(withdrawn.last().first().toString(), isDown);
    QCOMPARE(told.size(), 1);
}

void TestLinkSlots::eachLinkStateWithWhatItSaidLast() {
    MessagingFixture f(
        {QStringLiteral("HOME_CALLSIGN=N0CALL"), QStringLiteral("COMMS_TYPE=AGW+Internet")});
    RecordingLink* radio = linkOf(*f.station, LinkKind::AGW);
    RecordingLink* internet = linkOf(*f.station, LinkKind::Internet);
    QVERIFY(radio && internet);
    radio->connected = internet->connected = false;
    const LinkSlots& links = f.station->links();
    QSignalSpy changed(&links, &LinkSlots::statesChanged);
    using Phase = LinkState::Phase;
    const auto phases = [&] {
        QList<QPair<QString, Phase>> list;
        for (const LinkState& state : links.states())
            list.append({state.name.english(), state.phase});
        return list;
    };
    // Neither has said yet whether it is up: both are connecting, none can carry.
    QCOMPARE(phases(), (QList<QPair<QString, Phase>>{{"AGW", Phase::Connecting},
                                                     {"APRS-IS", Phase::Connecting}}));
    QVERIFY(!links.canCarry());

    report(radio, true);
    Q_EMIT internet->statusText(
        Words::plain(QStringLiteral("APRS Server lost; trying again in 5 s")));
    report(internet, false);
    QVERIFY(changed.size() >= 2);
    QCOMPARE(phases(),
             (QList<QPair<QString, Phase>>{{"AGW", Phase::Up}, {"APRS-IS", Phase::Down}}));
    QCOMPARE(links.states().at(1).detail.english(),
             QStringLiteral("APRS Server lost; trying again in 5 s"));
    QVERIFY(links.canCarry());

    report(radio, false);
    QVERIFY(!links.canCarry());
    report(internet, true);
    QCOMPARE(phases(),
             (QList<QPair<QString, Phase>>{{"AGW", Phase::Down}, {"APRS-IS", Phase::Up}}));
    QVERIFY(links.canCarry());
}

void TestLinkSlots::theWindowTranslatesWhatTheConsoleSaysInEnglish() {
    MessagingFixture f(
        {QStringLiteral("HOME_CALLSIGN=N0CALL"), QStringLiteral("COMMS_TYPE=AGW+Internet")});
    RecordingLink* radio = linkOf(*f.station, LinkKind::AGW);
    RecordingLink* internet = linkOf(*f.station, LinkKind::Internet);
    QVERIFY(radio && internet);
    GermanWords german;
    QCoreApplication::installTranslator(&german);
    const StatusBoard& board = f.station->statusBoard();
    ConsoleSpy console(f.station.get());
    QSignalSpy english(&board, &StatusBoard::statusChanged);
    QSignalSpy notices(&board, &StatusBoard::noticeWords);

    report(radio, true);
    report(internet, false);
    // The link's own sentence joined to the fallback: each part in its language, the
    // joining one (not translated here) falls back to English.
    Q_EMIT internet->statusText(connectionwords::lost(QStringLiteral("APRS Server")));
    const QString lost = QStringLiteral("APRS Server Connection Lost \u2014 ") + isDown;
    QCOMPARE(board.status(), lost);
    QCOMPARE(english.last().first().toString(), lost);
    QCOMPARE(board.statusWords().translated(),
             QStringLiteral("APRS Server: Verbindung verloren \u2014 APRS-IS getrennt: es wird nur "
                            "über Funk gesendet"));
    QCOMPARE(f.station->links().states().at(1).detail.translated(),
             QStringLiteral("APRS Server: Verbindung verloren"));
    // The notice goes to the console in English and to the window as a sentence.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().value<Words>().translated(),
             QStringLiteral("APRS-IS getrennt: es wird nur über Funk gesendet"));
    QVERIFY(!console.isEmpty());
    QVERIFY2(console.last().first().toString().contains(isDown),
             qPrintable(console.last().first().toString()));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(board.statusWords().translated(), lost);
}

void TestLinkSlots::overheardTacticalLinesCarryTheirLink() {
    MessagingFixture f({QStringLiteral("HOME_CALLSIGN=N0CALL"),
                        QStringLiteral("COMMS_TYPE=AGW+Internet"),
                        QStringLiteral("TACTICAL_CALLS=MYNET")});
    ConsoleSpy console(f.station.get());
    QList<ConversationEntry> shown;
    QObject context;
    QObject::connect(&f.station->messages(), &MessageDesk::conversationMessage, &context,
                     [&](const ConversationEntry& entry) { shown << entry; });

    Q_EMIT linkOf(*f.station, LinkKind::Internet)
        ->messageOverheard(ReceivedMessage{QStringLiteral("K1ABC"), QStringLiteral("MYNET"),
                                           QStringLiteral("Net in five"), QString()});
    Q_EMIT linkOf(*f.station, LinkKind::AGW)
        ->messageForUser(ReceivedMessage{QStringLiteral("K2ABC"), QStringLiteral("N0CALL"),
                                         QStringLiteral("Hi"), QStringLiteral("1")});
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).group, QStringLiteral("MYNET"));
    QCOMPARE(shown.at(0).via, LinkKind::Internet);
    QCOMPARE(shown.at(0).time, f.clock.now());
    QCOMPARE(shown.at(1).via, LinkKind::AGW);
    QCOMPARE(console.size(), 2);
    QCOMPARE(console.at(0).first().toString(),
             QStringLiteral("\n\r[MYNET] K1ABC: Net in five  (IS)"));
    QCOMPARE(console.at(1).first().toString(), QStringLiteral("\n\rK2ABC: Hi  (RF)"));
}

void TestLinkSlots::linksAreHandedTheListenedCalls() {
    MessagingFixture f({QStringLiteral("HOME_CALLSIGN=N0CALL"),
                        QStringLiteral("COMMS_TYPE=AGW+Internet"),
                        QStringLiteral("TACTICAL_CALLS=MYNET")});
    // Handed before the links start, and again on every change.
    for (const LinkKind kind : {LinkKind::AGW, LinkKind::Internet})
        QCOMPARE(linkOf(*f.station, kind)->listened, QStringList{"MYNET"});
    QCOMPARE(f.station->nets().joinTactical(QStringLiteral("event1")).english(), QString());
    for (const LinkKind kind : {LinkKind::AGW, LinkKind::Internet})
        QCOMPARE(linkOf(*f.station, kind)->listened, (QStringList{"MYNET", "EVENT1"}));
    QCOMPARE(f.station->nets().leaveTactical(QStringLiteral("MYNET")).english(), QString());
    QCOMPARE(linkOf(*f.station, LinkKind::Internet)->listened, QStringList{"EVENT1"});
}

QTEST_GUILESS_MAIN(TestLinkSlots)
#include "tst_link_slots.moc"
