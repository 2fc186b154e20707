// One way to send, seen from outside: a message to a station, a bulletin, a post to a net
// and a message to a tactical call, written in the window, with the console's SEND and
// through the page's API, put the same bytes on the wire of an APRS-IS server (the
// stand-in), and a refused addressee gets the same reason in every face.
#include "aprs_is_stand_in.h"
#include "console_fixture.h"
#include "scripted_prompter.h"
#include "web_fixture.h"

#include "console/remote_console.h"
#include "station/outgoing.h"
#include "station/station.h"
#include "ui/main_window.h"
#include "web/web_face.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

enum class Face { Window, Console, Page };

const char* faceName(Face face) {
    switch (face) {
    case Face::Window:
        return "window";
    case Face::Console:
        return "console";
    case Face::Page:
        return "page";
    }
    return "";
}

// A station on the stand-in with every face running: the window, the console and the
// browser face, each on a loopback port of its own.
struct AllFaces {
    AllFaces() {
        const QStringList ini{QStringLiteral("HOME_CALLSIGN=G4XYZ"),
                              QStringLiteral("COMMS_TYPE=Internet"),
                              QStringLiteral("NET_HOST=127.0.0.1"),
                              QStringLiteral("NET_PORT=") + QString::number(relay.port()),
                              QStringLiteral("NET_VALIDATION_CODE=12345"),
                              QStringLiteral("SEQUENCE_NUMBER=41"),
                              QStringLiteral("TACTICAL_CALLS=MYNET"),
                              QStringLiteral("JOINED_NETS=HOTG"),
                              QStringLiteral("REMOTE_ENABLED=true"),
                              QStringLiteral("ACTUAL_USERNAME=OWNER"),
                              QStringLiteral("ACTUAL_PASSWORD=Secret-1")};
        QCOMPARE(linefile::replace(folder.file(QStringLiteral("tarnby.ini")), ini), QString());
        station = std::make_unique<Station>(folder.folder());
        window = std::make_unique<MainWindow>(*station);
        window->setPrompter(&prompter);
        window->Form_Load();
        console = std::make_unique<RemoteConsole>(*station);
        console->server().overrideListenPort(0);
        console->start();
        web = std::make_unique<WebFace>(*station);
        web->overridePort(0);
        web->start();
        QVERIFY(console->server().serverPort() != 0);
        QVERIFY(web->port() != 0);
        QTRY_VERIFY_WITH_TIMEOUT(station->statusBoard().indicator(), longWait);
        QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).endsWith("\r\n"), longWait);
    }
    ~AllFaces() {
        window.reset(); // the window ends before the station, as in the program
    }

    // Writes `text` to `to` through `face`; returns what the face told the user of a
    // refusal, empty when it told none.
    QString write(Face face, const QString& to, const QString& text) {
        switch (face) {
        case Face::Window: {
            window->writeTo(to);
            window->findChild<QTextEdit*>(QStringLiteral("RichTextBox2"))->setPlainText(text);
            window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            // An addressee refused in a box, anything else on the status line.
            if (!prompter.messages.isEmpty())
                return prompter.messages.takeLast().section(u'|', 1);
            const QString typed =
                window->findChild<QTextEdit*>(QStringLiteral("RichTextBox2"))->toPlainText();
            return typed.isEmpty() ? QString() : station->status();
        }
        case Face::Console: {
            ConsoleClient client(console->server().serverPort());
            const auto prompt = [&client] {
                return QTest::qWaitFor([&client] { return client.received.endsWith("cmd> "); },
                                       longWait);
            };
            if (!prompt())
                return QStringLiteral("no greeting");
            client.take();
            client.type("LOGON OWNER Secret-1\r\n");
            if (!prompt() || !client.take().contains("Logged On"))
                return QStringLiteral("no log-on");
            client.type("SEND " + to.toUtf8() + ' ' + text.toUtf8() + "\r\n");
            if (!prompt())
                return QStringLiteral("no answer");
            // The echo up to its CR, then the answer on lines of its own before the prompt.
            const QString answer = QString::fromUtf8(client.take().chopped(commonEnd.size()));
            return answer.mid(answer.indexOf(u'\r') + 1).remove(u'\n').remove(u'\r');
        }
        case Face::Page: {
            Browser browser(QStringLiteral("http://127.0.0.1:%1").arg(web->port()));
            if (!browser.logOn())
                return QStringLiteral("no log-on");
            const Answer answer =
                browser.post(QStringLiteral("/api/send"),
                             {{QStringLiteral("to"), to}, {QStringLiteral("text"), text}});
            pageRefusal = answer.json().value(QStringLiteral("refusal")).toString();
            return answer.status == 200 ? QString()
                                        : answer.json().value(QStringLiteral("error")).toString();
        }
        }
        return {};
    }

    // The message lines the station sent after its log-on, without their envelope
    // ("G4XYZ>APZ...,TCPIP*"): the information fields, each after "::".
    QList<QByteArray> sentFields() const {
        QList<QByteArray> fields;
        const QList<QByteArray> lines = relay.bytesFrom(0).split('\n');
        for (const QByteArray& line : lines) {
            const qsizetype at = line.indexOf("::");
            if (at >= 0)
                fields << line.mid(at + 1).trimmed();
        }
        return fields;
    }

    AprsIsStandIn relay;
    TempFolder folder;
    ScriptedPrompter prompter;
    std::unique_ptr<Station> station;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<RemoteConsole> console;
    std::unique_ptr<WebFace> web;
    QString pageRefusal;
};

} // namespace

class TestSendFromEveryFace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameBytesOnTheWire_data();
    void sameBytesOnTheWire();
    void sameReasonForARefusedAddressee_data();
    void sameReasonForARefusedAddressee();
};

void TestSendFromEveryFace::sameBytesOnTheWire_data() {
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field"); // the information field on the wire
    QTest::newRow("station") << "k0call"
                             << "See you at 8" << QByteArray(":K0CALL   :See you at 8{041");
    QTest::newRow("bulletin") << "BLN3"
                              << "Net tonight" << QByteArray(":BLN3     :Net tonight");
    QTest::newRow("group bulletin") << "bln1wx"
                                    << "Rain" << QByteArray(":BLN1WX   :Rain");
    QTest::newRow("net") << "HOTG"
                         << "Hello all" << QByteArray(":ANSRVR   :CQ HOTG Hello all{041");
    QTest::newRow("tactical call") << "MYNET"
                                   << "QRV" << QByteArray(":MYNET    :QRV");
}

void TestSendFromEveryFace::sameBytesOnTheWire() {
    QFETCH(QString, to);
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    for (const Face face : {Face::Window, Face::Console, Face::Page}) {
        AllFaces station;
        // No refusal told (the console shows the line sent, as it shows every line).
        const QString told = station.write(face, to, text);
        QVERIFY2(!told.contains("Not sent") && !told.contains("no "), qPrintable(told));
        QTRY_VERIFY2_WITH_TIMEOUT(!station.sentFields().isEmpty(), faceName(face), longWait);
        QCOMPARE(station.sentFields(), QList<QByteArray>{field});
        // The whole line too: the same envelope from every face.
        QVERIFY2(station.relay.bytesFrom(0).contains("G4XYZ>") &&
                     station.relay.bytesFrom(0).endsWith(":" + field + "\r\n"),
                 station.relay.bytesFrom(0).constData());
    }
}

void TestSendFromEveryFace::sameReasonForARefusedAddressee_data() {
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("refusal");
    QTest::newRow("own call") << "g4xyz" << int(WriteRefusal::OwnCall);
    QTest::newRow("NOCALL") << "NOCALL" << int(WriteRefusal::PlaceholderAddressee);
    QTest::newRow("pipe") << "K0|X" << int(WriteRefusal::AddresseeReserved);
    QTest::newRow("brace") << "K0{1" << int(WriteRefusal::AddresseeReserved);
    QTest::newRow("too long") << "TOOLONGCALL" << int(WriteRefusal::AddresseeTooLong);
    QTest::newRow("markup bulletin group") << "BLN1<b>" << int(WriteRefusal::NoBulletinAddressee);
}

void TestSendFromEveryFace::sameReasonForARefusedAddressee() {
    QFETCH(QString, to);
    QFETCH(int, refusal);
    AllFaces station;
    const WriteResult expected = station.station->outgoing().classify(to);
    QCOMPARE(int(expected.refusal), refusal);
    const QString words = refusalText(expected);
    for (const Face face : {Face::Window, Face::Console, Face::Page})
        QCOMPARE(station.write(face, to, QStringLiteral("hello")), words);
    QCOMPARE(station.pageRefusal, refusalCode(expected.refusal));
    QVERIFY(station.sentFields().isEmpty());
}

QTEST_MAIN(TestSendFromEveryFace)
#include "tst_scenario_send_from_every_face.moc"
