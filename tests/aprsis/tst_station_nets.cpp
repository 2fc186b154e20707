// Groups on the APRS-IS link, whole stations through the stand-in relay: tactical calls
// (the log-on filter's group term, a new "#filter" line when the calls change, messages
// shown in the group's conversation and never acked, one unnumbered copy sent), the group
// server's published forms (fixtures/group_servers.txt) and ignored stations.
#include "aprs_is_stand_in.h"
#include "internet_station.h"

#include "messaging/conversation_entry.h"
#include "messaging/outbox.h"

#include <QFile>
#include <QHash>
#include <QTest>

namespace {

constexpr int timeout = 10000;

// Every conversation entry a station shows.
class Entries : public QList<ConversationEntry> {
public:
    explicit Entries(Station& station) {
        QObject::connect(&station.messages(), &MessageDesk::conversationMessage, &context,
                         [this](const ConversationEntry& entry) { append(entry); });
    }

private:
    QObject context;
};

// The fixture's lines by their label ("post", "sent", ...).
QHash<QString, QByteArray> groupServerExamples() {
    QHash<QString, QByteArray> examples;
    QFile file(QStringLiteral(TARNBY_SOURCE_DIR "/tests/aprsis/fixtures/group_servers.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return examples;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        if (line.startsWith('#') || colon < 0)
            continue;
        examples.insert(QString::fromLatin1(line.left(colon)), line.mid(colon + 2));
    }
    return examples;
}

bool connected(AprsIsStandIn& relay, std::initializer_list<InternetStation*> stations) {
    return QTest::qWaitFor(
        [&] {
            for (InternetStation* s : stations)
                if (!s->station->statusBoard().indicator())
                    return false;
            for (int i = 0; i < relay.clientCount(); ++i)
                if (!relay.bytesFrom(i).contains("\r\n"))
                    return false;
            return relay.clientCount() == int(stations.size());
        },
        timeout);
}

} // namespace

class TestStationNets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tacticalCallsJoinTheFilterWithoutReconnecting();
    void tacticalCallsAreChecked();
    void tacticalMessagesAreShownAndNeverAcked();
    void aMessageToATacticalCallGoesOutOnce();
    void groupServerFormsAsPublished();
    void ignoredStationIsAckedButNotShown();
};

void TestStationNets::tacticalCallsJoinTheFilterWithoutReconnecting() {
    AprsIsStandIn relay;
    InternetStation home(QStringLiteral("N0CALL"), relay.port(), QStringLiteral("r/52/0/50"), false,
                         {QStringLiteral("TACTICAL_CALLS=MYNET")});
    QVERIFY(connected(relay, {&home}));
    QTRY_COMPARE_WITH_TIMEOUT(
        relay.bytesFrom(0),
        "user N0CALL pass 12345 vers Tarnby 100\r\n#filter r/52/0/50 g/MYNET\r\n", timeout);

    QCOMPARE(home.station->nets().joinTactical(QStringLiteral("eoc-2")).english(), QString());
    QVERIFY2(home.station->status().contains("nets all over the world"),
             qPrintable(home.station->status())); // a generic name is warned about
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).endsWith("#filter r/52/0/50 g/MYNET/EOC-2\r\n"),
                             timeout);
    QCOMPARE(home.station->nets().leaveTactical(QStringLiteral("MYNET")).english(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).endsWith("#filter r/52/0/50 g/EOC-2\r\n"), timeout);
    QCOMPARE(home.station->nets().leaveTactical(QStringLiteral("EOC-2")).english(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).endsWith("#filter r/52/0/50\r\n"), timeout);
    QCOMPARE(relay.clientCount(), 1); // the same connection all along
    QCOMPARE(home.station->settings().TACTICAL_CALLS, QString());
}

void TestStationNets::tacticalCallsAreChecked() {
    AprsIsStandIn relay;
    InternetStation home(QStringLiteral("N0CALL-5"), relay.port());
    StationNets& nets = home.station->nets();
    const struct {
        const char* call;
        const char* problem;
    } cases[] = {
        {"WXBOT", "is a service"},          {"ANSRVR", "is a service"},
        {"MYCLUBNET1", "longer than 9"},    {"MY NET", "only letters, digits"},
        {"N0CALL-5", "your own call sign"},
    };
    for (const auto& c : cases) {
        const QString problem = nets.joinTactical(QLatin1String(c.call)).english();
        QVERIFY2(problem.contains(QLatin1String(c.problem)), qPrintable(c.call + (": " + problem)));
    }
    QVERIFY(nets.tacticalCalls().isEmpty());
    QCOMPARE(home.station->settings().TACTICAL_CALLS, QString());
}

void TestStationNets::tacticalMessagesAreShownAndNeverAcked() {
    AprsIsStandIn relay;
    InternetStation home(QStringLiteral("N0CALL"), relay.port(), QString(), false,
                         {QStringLiteral("TACTICAL_CALLS=MYNET")});
    QVERIFY(connected(relay, {&home}));
    Entries shown(*home.station);

    // A numbered message to the group, its retry, one to a call not listened to, then one
    // to the user: once the user's ack is out, any ack of the others would be out too.
    relay.sendTo(0, "K1ABC>APRS,TCPIP*::MYNET    :Meet at the hall at 5{12\r\n"
                    "K1ABC>APRS,TCPIP*::MYNET    :Meet at the hall at 5{12\r\n"
                    "K1ABC>APRS,TCPIP*::OTHERNET :Not ours{13\r\n"
                    "K1ABC>APRS,TCPIP*::N0CALL   :Direct{14\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).contains("N0CALL>APRS::K1ABC    :ack14\r\n"),
                             timeout);
    QVERIFY(!relay.bytesFrom(0).contains("ack12"));
    QVERIFY(!relay.bytesFrom(0).contains("ack13"));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).sender, QStringLiteral("K1ABC"));
    QCOMPARE(shown.at(0).group, QStringLiteral("MYNET"));
    QCOMPARE(shown.at(0).text, QStringLiteral("Meet at the hall at 5"));
    QVERIFY(!shown.at(0).own && !shown.at(0).notice);
    QCOMPARE(shown.at(1).group, QString()); // the direct message stays one-to-one
    QVERIFY(home.archive().contains("\"K1ABC\",\"MYNET\",\"Meet at the hall at 5\""));
}

void TestStationNets::aMessageToATacticalCallGoesOutOnce() {
    AprsIsStandIn relay;
    InternetStation n0call(QStringLiteral("N0CALL"), relay.port(), QString(), false,
                           {QStringLiteral("TACTICAL_CALLS=MYNET")});
    InternetStation k0call(QStringLiteral("K0CALL"), relay.port(), QString(), false,
                           {QStringLiteral("TACTICAL_CALLS=MYNET")});
    QVERIFY(connected(relay, {&n0call, &k0call}));
    Entries sent(*n0call.station);
    Entries heard(*k0call.station);
    QList<OutgoingMessage> deliveries;
    QObject::connect(&n0call.station->messages(), &MessageDesk::outgoingChanged, &relay,
                     [&](const OutgoingMessage& m) { deliveries.append(m); });

    QCOMPARE(n0call.station->messages().sendComposed(QStringLiteral("MYNET"),
                                                     QStringLiteral("On my way")),
             QString());
    const QByteArray line = "N0CALL>APRS::MYNET    :On my way\r\n";
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).contains(line), timeout);
    QCOMPARE(deliveries.size(), 1);
    QCOMPARE(deliveries.at(0).state, OutgoingMessage::State::Sent);
    QCOMPARE(n0call.station->messages().pendingCount(), 0);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).group, QStringLiteral("MYNET"));
    QVERIFY(sent.at(0).own);
    QCOMPARE(sent.at(0).outgoingId, deliveries.at(0).id);

    // The other member shows it in its group and sends no ack.
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 1, timeout);
    QCOMPARE(heard.at(0).sender, QStringLiteral("N0CALL"));
    QCOMPARE(heard.at(0).group, QStringLiteral("MYNET"));

    // Past the time of a resend: nothing more leaves, from either station.
    n0call.clock.advanceSecs(Outbox::leastGapMs / 1000 + Outbox::extraGapSecs + 1);
    n0call.station->messages().outbox().serveDue();
    n0call.station->messages().sendComposed(QStringLiteral("K0CALL"), QStringLiteral("sentinel"));
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(1).contains("K0CALL>APRS::N0CALL   :ack"), timeout);
    QCOMPARE(relay.bytesFrom(0).count(line), 1);
    QCOMPARE(relay.bytesFrom(1).count(":ack"), 1); // the sentinel's only
}

void TestStationNets::groupServerFormsAsPublished() {
    const QHash<QString, QByteArray> example = groupServerExamples();
    QVERIFY2(example.size() == 6, "tests/aprsis/fixtures/group_servers.txt is not complete");
    AprsIsStandIn relay;
    const QStringList onCqServer{QStringLiteral("GROUP_SERVER=CQSRVR")};
    InternetStation poster(QStringLiteral("AE5PL-10"), relay.port(), QString(), false, onCqServer);
    InternetStation member(QStringLiteral("W5EJL-1"), relay.port(), QString(), false,
                           onCqServer + QStringList{QStringLiteral("JOINED_NETS=MYTEST")});
    QVERIFY(connected(relay, {&poster, &member}));
    Entries atPoster(*poster.station);
    Entries atMember(*member.station);

    // Joining is the first post, numbered, exactly as the page writes it.
    QCOMPARE(poster.station->nets().joinNet(QStringLiteral("mytest"),
                                            QStringLiteral("Listening for APRS contacts")),
             QString());
    const QByteArray post = example["post"];
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).contains(post.left(post.indexOf('{') + 1)),
                             timeout);
    QCOMPARE(poster.station->nets().joinedNets(), QStringList{QStringLiteral("MYTEST")});
    QCOMPARE(atPoster.size(), 1);
    QCOMPARE(atPoster.at(0).group, QStringLiteral("MYTEST"));
    QCOMPARE(atPoster.at(0).text, QStringLiteral("Listening for APRS contacts"));

    // The confirmation is a status line of the group, acked like any numbered message.
    relay.sendTo(0, example["sent"] + "\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(atPoster.size(), 2, timeout);
    QCOMPARE(atPoster.at(1).sender, QStringLiteral("CQSRVR"));
    QCOMPARE(atPoster.at(1).group, QStringLiteral("MYTEST"));
    QCOMPARE(atPoster.at(1).text, QStringLiteral("Message has been sent to MYTEST"));
    QVERIFY(atPoster.at(1).notice);
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).contains("AE5PL-10>APRS::CQSRVR   :ack00\r\n"),
                             timeout);

    // The member gets the post from the poster: shown in the group under the poster's call,
    // so that a reply goes to the poster.
    relay.sendTo(1, example["relayed"] + "\r\n" +
                        "AE5PL-10>APJIC1,qAO,CQSRVR::W5EJL-1  :CQ OTHER not joined\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(atMember.size(), 2, timeout);
    QCOMPARE(atMember.at(0).sender, QStringLiteral("AE5PL-10"));
    QCOMPARE(atMember.at(0).group, QStringLiteral("MYTEST"));
    QCOMPARE(atMember.at(0).text, QStringLiteral("Listening for APRS contacts"));
    QVERIFY(!atMember.at(0).notice);
    QCOMPARE(atMember.at(1).group, QString()); // a group the member did not join
    QCOMPARE(atMember.at(1).text, QStringLiteral("CQ OTHER not joined"));

    // Leaving: "U MYTEST", answered by the removal notice. (The test's clock stands
    // still: it is moved past the pacing of the queue.)
    QCOMPARE(poster.station->nets().leaveNet(QStringLiteral("MYTEST")).english(), QString());
    poster.clock.advanceSecs(1);
    poster.station->messages().outbox().serveDue();
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).contains("AE5PL-10>APRS::CQSRVR   :U MYTEST{"),
                             timeout);
    QVERIFY(poster.station->nets().joinedNets().isEmpty());
    relay.sendTo(0, example["removed"] + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(!atPoster.isEmpty() && atPoster.last().notice &&
                                 atPoster.last().text == QLatin1String("Removed from MYTEST"),
                             timeout);
    QCOMPARE(atPoster.last().group, QStringLiteral("MYTEST"));

    // The weekly check-in goes to the default server, ANSRVR, in the published form.
    InternetStation hotg(QStringLiteral("N0CALL"), relay.port());
    QTRY_VERIFY_WITH_TIMEOUT(relay.clientCount() == 3 && relay.bytesFrom(2).contains("\r\n"),
                             timeout);
    const QByteArray checkIn = example["checkin text"];
    QCOMPARE(
        hotg.station->nets().joinNet(QStringLiteral("HOTG"), QString::fromLatin1(checkIn.mid(8))),
        QString());
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(2).contains("N0CALL>APRS::ANSRVR   :" + checkIn + "{"),
                             timeout);
}

void TestStationNets::ignoredStationIsAckedButNotShown() {
    AprsIsStandIn relay;
    InternetStation home(QStringLiteral("N0CALL"), relay.port());
    QVERIFY(connected(relay, {&home}));
    Entries shown(*home.station);
    QCOMPARE(home.station->nets().ignore(QStringLiteral("k1abc")).english(), QString());
    QCOMPARE(home.station->settings().IGNORED_CALLS, QStringLiteral("K1ABC"));

    // Acked, so that its sender stops; a retry is acked again but counted once.
    relay.sendTo(0, "K1ABC>APRS,TCPIP*::N0CALL   :buy my rig{5\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).contains("N0CALL>APRS::K1ABC    :ack5\r\n"),
                             timeout);
    relay.sendTo(0, "K1ABC>APRS,TCPIP*::N0CALL   :buy my rig{5\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(relay.bytesFrom(0).count("N0CALL>APRS::K1ABC    :ack5\r\n"), 2,
                              timeout);
    QCOMPARE(home.station->status(), QStringLiteral("Ignored: 1 messages"));
    QCOMPARE(home.station->nets().ignoredCount(), 1);
    QVERIFY(shown.isEmpty());
    QVERIFY(!home.archive().contains("buy my rig"));

    // Undone: the next message shows; nothing of the ignored one comes back.
    QCOMPARE(home.station->nets().unignore(QStringLiteral("K1ABC")).english(), QString());
    relay.sendTo(0, "K1ABC>APRS,TCPIP*::N0CALL   :sorry{6\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, timeout);
    QCOMPARE(shown.at(0).text, QStringLiteral("sorry"));
}

QTEST_GUILESS_MAIN(TestStationNets)
#include "tst_station_nets.moc"
