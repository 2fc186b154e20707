// The link to the other APRS program, against a stand-in that plays that program.
#include "base/line_file.h"
#include "fake_uiview32.h"
#include "isolated_user_settings.h"
#include "messaging/archive_reader.h"
#include "messaging/message_archive.h"
#include "station/station.h"
#include "station_spies.h"
#include "transport/uiview32/uiview32_link.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// A station in a temporary folder whose settings file holds `lines`, attaching to stand-ins
// of the other program (each one made is recorded) or, when `available` is false, to
// nothing.
struct StationFixture {
    explicit StationFixture(const QStringList& lines, bool available = true) {
        QVERIFY(dir.isValid());
        QCOMPARE(linefile::replace(dir.filePath(QStringLiteral("tarnby.ini")), lines), QString());
        station = std::make_unique<Station>(DataFolder(dir.path()));
        if (available)
            station->links().setUiView32Factory([this] {
                auto automation = std::make_unique<FakeUiView32>();
                made.append(automation.get());
                return automation;
            });
        else
            station->links().setUiView32Factory([] { return nullptr; });
    }
    FakeUiView32* fake() const { return made.isEmpty() ? nullptr : made.last().data(); }

    QTemporaryDir dir;
    std::unique_ptr<Station> station;
    QList<QPointer<FakeUiView32>> made;
};

const QStringList viaUiView32{QStringLiteral("COMMS_TYPE=UI-View32"),
                              QStringLiteral("UNPROTO=WIDE1-1,WIDE2-1")};
} // namespace

class TestUiView32Link : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
        isolateUserSettings(settingsDir.path());
    }

    void startUp_data() {
        QTest::addColumn<QString>("commsType");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("attached");
        QTest::addColumn<QString>("status");
        const QString unavailable = QLatin1String(uiView32UnavailableText);
        QTest::newRow("attached") << "UI-View32" << true << true << QString();
        QTest::newRow("no automation server") << "UI-View32" << false << false << unavailable;
        QTest::newRow("other case") << "ui-view32" << true << false << QString();
        // Another transport (none, so that no connection error can come during the start).
        QTest::newRow("no transport") << "NONE" << true << false << QString();
    }
    void startUp() {
        QFETCH(QString, commsType);
        QFETCH(bool, available);
        QFETCH(bool, attached);
        QFETCH(QString, status);
        StationFixture f({QStringLiteral("COMMS_TYPE=") + commsType}, available);
        QSignalSpy indicator(&f.station->statusBoard(), &StatusBoard::indicatorChanged);
        f.station->Form_Load();

        QCOMPARE(f.station->links().uiView32() != nullptr, attached);
        QCOMPARE(f.station->statusBoard().indicator(), attached);
        QCOMPARE(f.station->status(), status);
        if (attached) {
            QCOMPARE(indicator.count(), 1);
            // The start-up switch is set to true once, and the map object is held.
            QCOMPARE(f.fake()->startupSwitches, QList<bool>{true});
            QCOMPARE(f.station->links().uiView32()->map(), &f.fake()->mapObject);
        } else {
            QCOMPARE(f.made.size(), 0);
        }
    }

    void attachingAgainReplacesTheObjects() {
        StationFixture f(viaUiView32);
        f.station->Form_Load();
        QPointer<FakeUiView32> first = f.fake();
        QVERIFY(f.station->links().startupUI_View32());
        QVERIFY(!first); // released with the link it belonged to
        QCOMPARE(f.made.size(), 2);
        QCOMPARE(f.station->links().uiView32()->map(), &f.fake()->mapObject);
        // A failed attempt keeps what is attached.
        f.station->links().setUiView32Factory([] { return nullptr; });
        QVERIFY(!f.station->links().startupUI_View32());
        QCOMPARE(f.station->links().getUIVCallsign(), QStringLiteral("N0CALL-9"));
    }

    void sendingHandsTheMessageOver_data() {
        QTest::addColumn<QString>("portState");
        QTest::addColumn<int>("number");
        QTest::newRow("port down") << "[not connected]" << 1;
        QTest::newRow("port up") << "[connected]" << 100;
        QTest::newRow("empty state") << "" << 100;
        QTest::newRow("other case") << "[Not Connected]" << 100;
        QTest::newRow("trailing blank") << "[not connected] " << 100;
    }
    void sendingHandsTheMessageOver() {
        QFETCH(QString, portState);
        QFETCH(int, number);
        StationFixture f(viaUiView32);
        f.station->Form_Load();
        f.fake()->port.state = portState;
        f.fake()->callsign = QStringLiteral("G4ABC-2");

        const std::optional<QString> ackKey = f.station->links().sendViaUIView32(
            QStringLiteral("K0CALL"), QStringLiteral("See you at 8"));
        QVERIFY(ackKey.has_value());
        QCOMPARE(f.fake()->sent.size(), 1);
        const FakeUiView32::Sent& sent = f.fake()->sent.first();
        QCOMPARE(*ackKey, sent.ackId);
        QCOMPARE(sent.addressee, QStringLiteral("K0CALL"));
        QCOMPARE(sent.sender, QStringLiteral("G4ABC-2"));
        QCOMPARE(sent.path, QStringLiteral("WIDE1-1,WIDE2-1"));
        QCOMPARE(int(sent.number), number);
        QCOMPARE(sent.type, QStringLiteral("A"));
        QCOMPARE(sent.text, QStringLiteral("See you at 8"));
    }

    void sendingWithoutTheLinkSendsNothing() {
        StationFixture f(viaUiView32, false);
        f.station->Form_Load();
        QVERIFY(
            !f.station->links().sendViaUIView32(QStringLiteral("K0CALL"), QStringLiteral("Hi")));
        QVERIFY(f.station->status().contains(QStringLiteral("K0CALL")));
        QCOMPARE(f.station->links().getUIVCallsign(), QString());
    }

    void messagesForTheOwnCallAreShown_data() {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("shown");
        QTest::newRow("SSID dropped on both sides") << "N0CALL-9"
                                                    << "N0CALL" << true;
        QTest::newRow("other SSID") << "N0CALL-9"
                                    << "N0CALL-5" << true;
        QTest::newRow("same call") << "N0CALL"
                                   << "N0CALL" << true;
        QTest::newRow("other station") << "N0CALL-9"
                                       << "K0CALL" << false;
        QTest::newRow("lower case") << "N0CALL-9"
                                    << "n0call" << false;
        QTest::newRow("longer call") << "N0CALL-9"
                                     << "N0CALLX" << false;
        QTest::newRow("empty addressee") << "N0CALL-9"
                                         << "" << false;
    }
    void messagesForTheOwnCallAreShown() {
        QFETCH(QString, own);
        QFETCH(QString, to);
        QFETCH(bool, shown);
        StationFixture f(viaUiView32);
        f.station->Form_Load();
        f.fake()->callsign = own;
        QSignalSpy forUser(f.station->links().uiView32(), &UiView32Link::messageForUser);
        ConsoleSpy console(f.station.get());

        f.fake()->receiveMessage(QStringLiteral("K1ABC-7"), to, QStringLiteral("Hello there"));

        QCOMPARE(forUser.count(), shown ? 1 : 0);
        QCOMPARE(console.count(), shown ? 1 : 0); // the station showed it
        if (shown) {
            // Addressed to the other program's call sign as it stands, SSID and all.
            const auto message = forUser.first().first().value<ReceivedMessage>();
            QCOMPARE((QStringList{message.sender, message.text, message.addressee, message.number}),
                     (QStringList{QStringLiteral("K1ABC-7"), QStringLiteral("Hello there"), own,
                                  QStringLiteral("007")}));
            QVERIFY(console.first().first().toString().endsWith(
                QStringLiteral("K1ABC-7: Hello there")));
            const ArchiveReader archive =
                ArchiveReader::read(f.dir.filePath(QLatin1String(messagearchive::fileName)));
            QCOMPARE(archive.size(), 1);
            QCOMPARE(archive.record(0).to, own);
        }
    }

    // What the other program reports came from the air: a sender that is no call sign is
    // ignored, and control characters never reach the console or the archive raw.
    void hostileMessagesAreNeutralised() {
        StationFixture f(viaUiView32);
        f.station->Form_Load();
        f.fake()->callsign = QStringLiteral("N0CALL");
        QSignalSpy forUser(f.station->links().uiView32(), &UiView32Link::messageForUser);

        f.fake()->receiveMessage(QStringLiteral("K1\x1b[2JABC"), QStringLiteral("N0CALL"),
                                 QStringLiteral("forged"));
        f.fake()->receiveMessage(QStringLiteral("K1ABC"), QStringLiteral("N0CALL"),
                                 QStringLiteral("\x1b]0;owned\x07hi"));

        QCOMPARE(forUser.count(), 1);
        QCOMPARE(forUser.first().first().value<ReceivedMessage>().text,
                 QStringLiteral("\uFFFD]0;owned\uFFFDhi"));
        const ArchiveReader archive =
            ArchiveReader::read(f.dir.filePath(QLatin1String(messagearchive::fileName)));
        QCOMPARE(archive.size(), 1);
    }

    void acksAndBeaconsReachTheStation() {
        StationFixture f(viaUiView32);
        f.station->Form_Load();
        QSignalSpy acks(f.station->links().uiView32(), &UiView32Link::ackForUser);
        QSignalSpy heard(f.station->links().uiView32(), &UiView32Link::stationHeard);

        const QString ackKey =
            *f.station->links().sendViaUIView32(QStringLiteral("K0CALL"), QStringLiteral("Hi"));
        f.fake()->acknowledge(QStringLiteral("K0CALL"), ackKey);
        f.fake()->hearBeacon(QStringLiteral("K0CALL-15"));

        QCOMPARE(acks.count(), 1);
        QCOMPARE(acks.first(), (QVariantList{QStringLiteral("K0CALL"), ackKey}));
        QCOMPARE(heard.count(), 1);
        QCOMPARE(heard.first().first().toString(), QStringLiteral("K0CALL-15"));
    }

    void sentMessagesWaitForTheirAck() {
        StationFixture f(viaUiView32);
        f.station->Form_Load();
        const auto pendingCount = [&f] {
            return f.station->messages().outbox().pendingMessages().pendingCount();
        };
        f.station->messages().sendMessage(QStringLiteral("K0CALL"), QStringLiteral("Hi"));
        f.station->messages().sendMessage(QStringLiteral("K0CALL"), QStringLiteral("Again"));
        QCOMPARE(f.fake()->sent.size(), 2);
        QCOMPARE(pendingCount(), 2);

        // An ack releases the message it names, and only when its station sent it.
        f.fake()->acknowledge(QStringLiteral("K1ABC"), f.fake()->sent[0].ackId);
        QCOMPARE(pendingCount(), 2);
        f.fake()->acknowledge(QStringLiteral("K0CALL"), f.fake()->sent[0].ackId);
        QCOMPARE(pendingCount(), 1);
        f.fake()->acknowledge(QStringLiteral("K0CALL"), f.fake()->sent[1].ackId);
        QCOMPARE(pendingCount(), 0);
    }

    void nothingIsQueuedWithoutTheLink() {
        StationFixture f(viaUiView32, false);
        f.station->Form_Load();
        f.station->messages().sendMessage(QStringLiteral("K0CALL"), QStringLiteral("Hi"));
        QCOMPARE(f.station->messages().outbox().pendingMessages().pendingCount(), 0);
    }

    void closingEndsTheProgram() {
        StationFixture f(viaUiView32);
        f.station->Form_Load();
        // Something is still on its way when the other program goes.
        QVERIFY(f.station->links().sendViaUIView32(QStringLiteral("K0CALL"), QStringLiteral("Hi")));
        QTimer::singleShot(0, f.fake(), [&f] { f.fake()->closeProgram(); });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); }); // not ended: fail
        QCOMPARE(QCoreApplication::exec(), 0);
    }

private:
    QTemporaryDir settingsDir;
};

QTEST_GUILESS_MAIN(TestUiView32Link)
#include "tst_uiview32_link.moc"
