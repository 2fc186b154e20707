// tarnby --set and --show-settings, run as the program itself on a real data folder.
#include "base/settings.h"
#include "program_run.h"
#include "temp_folder.h"

#include <QProcess>
#include <QTest>

namespace {
using programrun::Run;

Run tarnby(const QString& folder, QStringList arguments) {
    arguments << QStringLiteral("--data-dir") << folder;
    return programrun::run(arguments);
}

Run tarnby(const TempFolder& tmp, const QStringList& arguments) {
    return tarnby(tmp.path(), arguments);
}
} // namespace

class TestSettingsCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setWritesCheckedValuesAndShowMasks();
    void refusedValueChangesNothing_data();
    void refusedValueChangesNothing();
    void callsignIsCheckedUnderTheTransportItWillHave();
    void showingAMissingFolderCreatesNothing();
    void listsAreWrittenWithCommas();
    void setOnTheFolderOfARunningStationChangesNothing();
};

void TestSettingsCommand::setWritesCheckedValuesAndShowMasks() {
    TempFolder tmp;
    // A fresh folder: --show-settings shows the defaults and writes nothing.
    const Run fresh = tarnby(tmp, {"--show-settings"});
    QCOMPARE(fresh.exitCode, 0);
    QVERIFY(fresh.out.contains("HOME_CALLSIGN=NOCALL\n"));
    QVERIFY(fresh.out.contains("BULLETIN_GROUPS=*\n"));
    QVERIFY(fresh.out.contains("ACTUAL_PASSWORD=RESETTHISKEYFIRST\n"));
    QVERIFY(fresh.out.contains("SEND_PATH=RF_FIRST\n"));
    QCOMPARE(fresh.out.count('\n'), qsizetype(Settings::keys().size()));
    QVERIFY(fresh.out.contains("GROUP_SERVER=ANSRVR\n"));
    QVERIFY(!tmp.exists("tarnby.ini"));

    // Both forms: --set repeated, and further pairs after it.
    const Run set = tarnby(tmp, {"--set", " g4xyz-7 ", "--set", "COMMS_TYPE=Internet"});
    QCOMPARE(set.exitCode, 2); // the first is no KEY=VALUE
    const Run good = tarnby(tmp, {"--set", "HOME_CALLSIGN= g4xyz-7 ", "COMMS_TYPE=Internet",
                                  "net_port=14580", "NET_FILTER=m/50,b/DL1ABC",
                                  "ACTUAL_PASSWORD=Secret pw", "NET_VALIDATION_CODE=12345",
                                  "REMOTE_ENABLED=true", "LANGUAGE=pt_BR", "--show-settings"});
    QCOMPARE(good.exitCode, 0);
    const QByteArray ini = tmp.read("tarnby.ini");
    // The first start's lines, then the changes as the setup dialog writes them.
    for (const char* line :
         {"UIVIEW32=true\r\n", "HOME_CALLSIGN=G4XYZ-7\r\n", "COMMS_TYPE=Internet\r\n",
          "NET_PORT=14580\r\n", "NET_FILTER=m/50|b/DL1ABC\r\n", "ACTUAL_PASSWORD=Secret pw\r\n",
          "NET_VALIDATION_CODE=12345\r\n", "REMOTE_ENABLED=true\r\n", "LANGUAGE=pt_BR\r\n"})
        QVERIFY2(ini.contains(line), line);
    for (const char* line :
         {"HOME_CALLSIGN=G4XYZ-7\n", "NET_FILTER=m/50,b/DL1ABC\n", "ACTUAL_PASSWORD=********\n",
          "NET_VALIDATION_CODE=********\n", "NET_PORT=14580\n"})
        QVERIFY2(good.out.contains(line), line);
    QVERIFY(!good.out.contains("Secret") && !good.out.contains("12345"));
}

void TestSettingsCommand::refusedValueChangesNothing_data() {
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown key") << "HOME_CALL=G4XYZ"
                                 << "not KEY=VALUE";
    QTest::newRow("no value") << "NET_PORT"
                              << "not KEY=VALUE";
    QTest::newRow("port zero") << "NET_PORT=0"
                               << "from 1 to 65535";
    QTest::newRow("port with blank") << "AGW_PORT= 8000"
                                     << "from 1 to 65535";
    QTest::newRow("console port above 16 bits") << "REMOTE_PORT=40000"
                                                << "from 1 to 32767";
    QTest::newRow("host") << "NET_HOST=rotate aprs2.net"
                          << "not a host name";
    QTest::newRow("a host among the allowed") << "WEB_ALLOWED_HOSTS=proxy.example, evil host"
                                              << "not a host name";
    QTest::newRow("empty host") << "AGW_HOST="
                                << "is empty";
    QTest::newRow("flag") << "REMOTE_ENABLED=yes"
                          << "true or false";
    QTest::newRow("transport spelling") << "COMMS_TYPE=internet"
                                        << "spelled so";
    QTest::newRow("call sign") << "HOME_CALLSIGN=G4XYZ/P"
                               << "Callsign";
    QTest::newRow("radio port") << "AGW_TX_PORT=0"
                                << "1 to 256";
    QTest::newRow("sequence") << "SEQUENCE_NUMBER=999"
                              << "0 to 998";
    QTest::newRow("pass code") << "NET_VALIDATION_CODE=abc"
                               << "0 to 32767";
    QTest::newRow("path") << "UNPROTO=WIDE2-2,TOOLONGCALL"
                          << "UNPROTO";
    QTest::newRow("send path") << "SEND_PATH=RADIO_FIRST"
                               << "RF_FIRST, RF_ONLY, INTERNET_ONLY, BOTH";
    QTest::newRow("line break in a value") << "NET_FILTER=m/50\nHOME_CALLSIGN=X"
                                           << "control";
    QTest::newRow("empty password") << "ACTUAL_PASSWORD="
                                    << "ACTUAL_PASSWORD cannot be empty";
    QTest::newRow("certificate without key") << "WEB_CERT=" TARNBY_SOURCE_DIR "/README.md"
                                             << "certificate and key go together";
    QTest::newRow("position") << "POSITION=FN31"
                              << "Maidenhead locator of 6 or 8";
    QTest::newRow("ambiguity") << "POSITION_AMBIGUITY=5"
                               << "0 to 4";
    QTest::newRow("symbol") << "BEACON_SYMBOL=boat"
                            << "house, car, portable, handheld";
    QTest::newRow("language by its name") << "LANGUAGE=Deutsch"
                                          << "en, de, ja, es, it, pt_BR, fr";
    QTest::newRow("gpsd") << "GPSD=localhost"
                          << "host and a port";
    QTest::newRow("certificate file missing")
        << "WEB_CERT=/nonexistent/cert.pem"
        << "WEB_CERT: the file /nonexistent/cert.pem does not exist";
}

void TestSettingsCommand::refusedValueChangesNothing() {
    QFETCH(QString, assignment);
    QFETCH(QString, reason);
    TempFolder tmp;
    const QByteArray before = "COMMS_TYPE=AGW\r\nHOME_CALLSIGN=G4XYZ\r\n";
    tmp.write("tarnby.ini", before);
    // A good value beside the wrong one is not written either.
    const Run r = tarnby(tmp, {"--set", "AGW_PORT=8001", assignment});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(reason.toUtf8()), r.err.constData());
    QVERIFY(r.err.contains("nothing was changed"));
    QCOMPARE(tmp.read("tarnby.ini"), before);
}

void TestSettingsCommand::callsignIsCheckedUnderTheTransportItWillHave() {
    TempFolder tmp;
    // Nine characters suit APRS-IS but not an AX.25 frame.
    QCOMPARE(tarnby(tmp, {"--set", "HOME_CALLSIGN=DL1ABCD-1", "COMMS_TYPE=Internet"}).exitCode, 0);
    const Run toAgw = tarnby(tmp, {"--set", "COMMS_TYPE=AGW"});
    QCOMPARE(toAgw.exitCode, 2);
    QVERIFY2(toAgw.err.contains("HOME_CALLSIGN DL1ABCD-1"), toAgw.err.constData());
    // The radio beside APRS-IS puts the call on the air too: AX.25's rule again.
    const Run toBoth = tarnby(tmp, {"--set", "COMMS_TYPE=AGW+Internet"});
    QCOMPARE(toBoth.exitCode, 2);
    QVERIFY2(toBoth.err.contains("HOME_CALLSIGN DL1ABCD-1"), toBoth.err.constData());
    // Choosing the radio without a position says why a beacon matters; with one, nothing.
    const Run radio = tarnby(tmp, {"--set", "COMMS_TYPE=AGW", "HOME_CALLSIGN=DL1ABC-1"});
    QCOMPARE(radio.exitCode, 0);
    QVERIFY2(radio.err.contains("POSITION is empty. Without a position Tarnby sends no beacon"),
             radio.err.constData());
    const Run placed = tarnby(tmp, {"--set", "POSITION=FN31pr", "COMMS_TYPE=AGW"});
    QCOMPARE(placed.exitCode, 0);
    QVERIFY2(!placed.err.contains("POSITION is empty"), placed.err.constData());
    QVERIFY(tmp.read("tarnby.ini").contains("HOME_CALLSIGN=DL1ABC-1\r\n"));
    QCOMPARE(tarnby(tmp, {"--set", "COMMS_TYPE=AGW+Internet", "SEND_PATH=both"}).exitCode, 0);
    const QByteArray written = tmp.read("tarnby.ini");
    QVERIFY2(written.contains("COMMS_TYPE=AGW+Internet\r\n") &&
                 written.contains("SEND_PATH=BOTH\r\n"),
             written.constData());
}

// A running station would write its own settings over the change: --set says the folder
// is in use and changes nothing; --show-settings still shows.
void TestSettingsCommand::setOnTheFolderOfARunningStationChangesNothing() {
    TempFolder tmp;
    const std::unique_ptr<QProcess> station = programrun::startStation(tmp.path(), true);
    QVERIFY(station);
    QTRY_VERIFY_WITH_TIMEOUT(tmp.exists("tarnby.lock") && tmp.exists("tarnby.ini"), 60000);
    const QByteArray before = tmp.read("tarnby.ini");

    const Run set = tarnby(tmp, {"--set", "HOME_CALLSIGN=G4XYZ"});
    QCOMPARE(set.exitCode, 1);
    QVERIFY2(set.err.contains("in use by another Tarnby, process " +
                              QByteArray::number(station->processId())) &&
                 set.err.contains("nothing was changed"),
             set.err.constData());
    QCOMPARE(tmp.read("tarnby.ini"), before);
    QCOMPARE(tarnby(tmp, {"--show-settings"}).exitCode, 0);

    programrun::stopStation(*station);
    QCOMPARE(station->state(), QProcess::NotRunning);
    QCOMPARE(tarnby(tmp, {"--set", "HOME_CALLSIGN=G4XYZ"}).exitCode, 0);
    QVERIFY(tmp.read("tarnby.ini").contains("HOME_CALLSIGN=G4XYZ"));
    QVERIFY(!tmp.exists("tarnby.lock"));
}

QTEST_GUILESS_MAIN(TestSettingsCommand)
void TestSettingsCommand::showingAMissingFolderCreatesNothing() {
    TempFolder tmp;
    const QString missing = tmp.file(QStringLiteral("not-there"));
    const Run shown = tarnby(missing, {"--show-settings"});
    QCOMPARE(shown.exitCode, 1);
    QVERIFY2(shown.err.contains("does not exist"), shown.err.constData());
    QVERIFY(shown.out.isEmpty());
    QVERIFY(!QFile::exists(missing));
    // --set still makes the folder it writes into.
    QCOMPARE(tarnby(missing, {"--set", "HOME_CALLSIGN=G4XYZ"}).exitCode, 0);
    QVERIFY(QFile::exists(missing + QStringLiteral("/tarnby.ini")));
}

void TestSettingsCommand::listsAreWrittenWithCommas() {
    TempFolder tmp;
    // A file of an older version, with the list's commas stored as "|".
    tmp.write("tarnby.ini", "TACTICAL_CALLS=OLDNET|EVENT1\r\nNET_FILTER=m/50|b/K0ABC\r\n");
    const Run shown = tarnby(tmp, {"--show-settings"});
    QVERIFY2(shown.out.contains("TACTICAL_CALLS=OLDNET,EVENT1\n"), shown.out.constData());
    const Run set =
        tarnby(tmp, {"--set", "TACTICAL_CALLS=mynet, event1,MyNet", "IGNORED_CALLS=k1abc,k2def"});
    QCOMPARE(set.exitCode, 0);
    const QByteArray ini = tmp.read("tarnby.ini");
    for (const char* line : {"TACTICAL_CALLS=MYNET,EVENT1\r\n", "IGNORED_CALLS=K1ABC,K2DEF\r\n",
                             "NET_FILTER=m/50|b/K0ABC\r\n"})
        QVERIFY2(ini.contains(line), ini.constData());
}

#include "tst_settings_command.moc"
