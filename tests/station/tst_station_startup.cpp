// Start-up of the station without a window: the settings file, the choice of transport
// and the housekeeping timers.
#include "station/station.h"
#include "temp_folder.h"
#include "transport/link.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// A link that only records that it was made and started.
class StartedLink : public Link {
public:
    void start() override { started = true; }
    bool isConnected() const override { return false; }
    bool sendPayload(const QString&) override { return false; }
    bool started = false;
};
} // namespace

class TestStationStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyFolderGetsDefaultSettings();
    void transportChoice_data();
    void transportChoice();
    void unreadableSettingsAreReportedAndDefaultsUsed();
    void quietTicksAndContactRefresh();
};

void TestStationStartup::emptyFolderGetsDefaultSettings() {
    TempFolder tmp;
    Station station(tmp.folder());
    int linksMade = 0;
    station.links().setLinkFactory([&](LinkKind, const Settings&, const DataFolder&) {
        ++linksMade;
        return std::unique_ptr<Link>();
    });
    station.Form_Load();
    QCOMPARE(tmp.read("tarnby.ini"),
             QByteArray("COMMS_TYPE=NONE\r\nUNPROTO=WIDE2-2\r\nUIVIEW32=true\r\n"));
    QCOMPARE(station.settings().COMMS_TYPE, QStringLiteral("NONE"));
    QCOMPARE(linksMade, 0);
    QCOMPARE(station.links().link(), nullptr);
    QCOMPARE(station.status(), QString());
}

void TestStationStartup::transportChoice_data() {
    QTest::addColumn<QString>("commsType");
    QTest::addColumn<int>("kind"); // -1: no link
    QTest::newRow("AGW") << "AGW" << int(LinkKind::AGW);
    QTest::newRow("Internet") << "Internet" << int(LinkKind::Internet);
    QTest::newRow("lower-case agw connects nothing") << "agw" << -1;
    QTest::newRow("NONE") << "NONE" << -1;
    QTest::newRow("trailing blank connects nothing") << "Internet " << -1;
}

void TestStationStartup::transportChoice() {
    QFETCH(QString, commsType);
    QFETCH(int, kind);
    TempFolder tmp;
    tmp.write("tarnby.ini", "COMMS_TYPE=" + commsType.toLatin1() + "\r\n");
    Station station(tmp.folder());
    StartedLink* made = nullptr;
    LinkKind madeKind = LinkKind::None;
    station.links().setLinkFactory([&](LinkKind k, const Settings&, const DataFolder&) {
        auto link = std::make_unique<StartedLink>();
        made = link.get();
        madeKind = k;
        return std::unique_ptr<Link>(std::move(link));
    });
    station.Form_Load();
    if (kind < 0) {
        QCOMPARE(made, nullptr);
        QCOMPARE(station.links().link(), nullptr);
        return;
    }
    QVERIFY(made);
    QCOMPARE(int(madeKind), kind);
    QVERIFY(made->started);
    QCOMPARE(station.links().link(), made);

    // What the link reports reaches the status line and the indicator.
    Q_EMIT made->statusText(Words::plain(QStringLiteral("link says hello")));
    QCOMPARE(station.status(), QStringLiteral("link says hello"));
    QSignalSpy indicator(&station.statusBoard(), &StatusBoard::indicatorChanged);
    Q_EMIT made->connectedChanged(true);
    QVERIFY(station.statusBoard().indicator());
    QCOMPARE(indicator.count(), 1);
}

void TestStationStartup::unreadableSettingsAreReportedAndDefaultsUsed() {
    TempFolder tmp;
    QVERIFY(QDir(tmp.path()).mkdir("tarnby.ini"));
    Station station(tmp.folder());
    QSignalSpy status(&station.statusBoard(), &StatusBoard::statusChanged);
    station.Form_Load();
    QVERIFY(!status.isEmpty());
    QVERIFY2(station.status().contains("settings file"), qPrintable(station.status()));
    QCOMPARE(station.settings().HOME_CALLSIGN, QStringLiteral("NOCALL"));
}

void TestStationStartup::quietTicksAndContactRefresh() {
    TempFolder tmp;
    Station station(tmp.folder());
    station.Form_Load();
    QSignalSpy refresh(&station.contacts(), &ContactBook::contactsChanged);
    for (int tick = 1; tick <= 40; ++tick) {
        station.Timer1_Timer();
        QCOMPARE(int(station.messages().quietTickCount()), qMin(tick, 8));
        QCOMPARE(refresh.count(), tick / 20);
    }
}

QTEST_GUILESS_MAIN(TestStationStartup)
#include "tst_station_startup.moc"
