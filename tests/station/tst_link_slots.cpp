// The links of a station running its radio and APRS-IS at once: what they report reaches
// the rest of the station with the link it came by, the "link down" notice is told only
// for a link that really is down and taken back when it returns, and the links are handed
// the calls the user listens to.
#include "messaging_fixture.h"
#include "station_spies.h"

#include <QSignalSpy>
#include <QTest>

namespace {
RecordingLink* linkOf(const Station& station, LinkKind kind) {
    return dynamic_cast<RecordingLink*>(station.links().link(kind));
}

void report(RecordingLink* link, bool up) {
    link->connected = up;
    Q_EMIT link->connectedChanged(up);
}

const QString isDown = QStringLiteral("APRS-IS link down: sending through the radio only");
} // namespace

class TestLinkSlots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkDownIsToldOnceItIsDownAndTakenBack();
    void overheardTacticalLinesCarryTheirLink();
    void linksAreHandedTheListenedCalls();
    void eachLinkStateWithWhatItSaidLast();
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
    QCOMPARE(f.station->links().fallbackText(), QString());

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
            list.append({state.name, state.phase});
        return list;
    };
    // Neither has said yet whether it is up: both are connecting, none can carry.
    QCOMPARE(phases(), (QList<QPair<QString, Phase>>{{"AGW", Phase::Connecting},
                                                     {"APRS-IS", Phase::Connecting}}));
    QVERIFY(!links.canCarry());

    report(radio, true);
    Q_EMIT internet->statusText(QStringLiteral("APRS Server lost; trying again in 5 s"));
    report(internet, false);
    QVERIFY(changed.size() >= 2);
    QCOMPARE(phases(),
             (QList<QPair<QString, Phase>>{{"AGW", Phase::Up}, {"APRS-IS", Phase::Down}}));
    QCOMPARE(links.states().at(1).detail, QStringLiteral("APRS Server lost; trying again in 5 s"));
    QVERIFY(links.canCarry());

    report(radio, false);
    QVERIFY(!links.canCarry());
    report(internet, true);
    QCOMPARE(phases(),
             (QList<QPair<QString, Phase>>{{"AGW", Phase::Down}, {"APRS-IS", Phase::Up}}));
    QVERIFY(links.canCarry());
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
    QCOMPARE(f.station->nets().joinTactical(QStringLiteral("event1")), QString());
    for (const LinkKind kind : {LinkKind::AGW, LinkKind::Internet})
        QCOMPARE(linkOf(*f.station, kind)->listened, (QStringList{"MYNET", "EVENT1"}));
    QCOMPARE(f.station->nets().leaveTactical(QStringLiteral("MYNET")), QString());
    QCOMPARE(linkOf(*f.station, LinkKind::Internet)->listened, QStringList{"EVENT1"});
}

QTEST_GUILESS_MAIN(TestLinkSlots)
#include "tst_link_slots.moc"
