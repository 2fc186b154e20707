// The checks of the schema's keys: every default passes its own check, and the checks
// across keys (the call sign under the transport, a tactical call that is the user's own,
// files named together and files that cannot be read) refuse with their reasons.
#include "messaging/link_kind.h"
#include "messaging/send_path.h"
#include "station/settings_checks.h"
#include "temp_folder.h"

#include <QTest>

namespace {
using settingschecks::Naming;

QStringList sentences(const Settings& wanted, const QList<QString Settings::*>& fields) {
    QList<const settingschema::SettingKey*> checked;
    for (QString Settings::*field : fields)
        checked.append(&settingschema::of(field));
    QStringList found;
    for (const settingschecks::Refusal& refusal :
         settingschecks::refusals(wanted, checked, Naming::ByKey))
        found << QString(refusal.key->name()) + QStringLiteral(": ") + refusal.sentence.english();
    return found;
}
} // namespace

class TestSettingsChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsPassTheirChecks();
    void choicesAreTheOnesTheStationKnows();
    void refusals_data();
    void refusals();
};

void TestSettingsChecks::defaultsPassTheirChecks() {
    Settings defaults;
    defaults.resetToDefaults();
    for (const Settings::Key& key : Settings::keys())
        QVERIFY2(settingschecks::problem(key, QLatin1String(key.defaultValue), defaults.COMMS_TYPE)
                     .isEmpty(),
                 key.text);
    QVERIFY(settingschecks::problem(QStringLiteral("NO_SUCH_KEY"), {}, {})
                .english()
                .contains("not a setting"));
}

void TestSettingsChecks::choicesAreTheOnesTheStationKnows() {
    // Every transport but NONE names links; SEND_PATH's choices are the send paths.
    for (const settingschema::Choice& choice : settingschema::of(&Settings::COMMS_TYPE).choices)
        QCOMPARE(linkKindsFor(QLatin1String(choice.value)).isEmpty(),
                 qstrcmp(choice.value, "NONE") == 0);
    for (const QString& path : sendPathNames())
        QVERIFY(sendPathFor(path));
    QCOMPARE(sendPathNames().size(), qsizetype(4));
}

void TestSettingsChecks::refusals_data() {
    QTest::addColumn<QStringList>("assignments"); // KEY=VALUE over the defaults
    QTest::addColumn<QStringList>("checked");     // the keys set
    QTest::addColumn<QString>("refusal");         // "KEY: part of the sentence"; empty: none
    const QString missing = QStringLiteral("/nonexistent/tarnby/cert.pem");
    QTest::newRow("empty password")
        << QStringList{"ACTUAL_PASSWORD="} << QStringList{"ACTUAL_PASSWORD"}
        << "ACTUAL_PASSWORD: ACTUAL_PASSWORD cannot be empty";
    QTest::newRow("certificate without key")
        << QStringList{"WEB_CERT=" TARNBY_SOURCE_DIR "/README.md"} << QStringList{"WEB_CERT"}
        << "WEB_CERT: The browser page's certificate and key go together";
    QTest::newRow("key without certificate, both set at once")
        << QStringList{"WEB_KEY=" TARNBY_SOURCE_DIR "/README.md", "WEB_CERT="}
        << QStringList{"WEB_CERT", "WEB_KEY"} << "WEB_CERT: go together (WEB_CERT, WEB_KEY)";
    QTest::newRow("certificate that does not exist")
        << QStringList{"WEB_CERT=" + missing, "WEB_KEY=" TARNBY_SOURCE_DIR "/README.md"}
        << QStringList{"WEB_CERT", "WEB_KEY"}
        << "WEB_CERT: WEB_CERT: the file " + missing + " does not exist.";
    QTest::newRow("key that is a folder")
        << QStringList{"WEB_CERT=" TARNBY_SOURCE_DIR "/README.md", "WEB_KEY=" TARNBY_SOURCE_DIR}
        << QStringList{"WEB_KEY"} << "WEB_KEY: is a folder, not a file";
    QTest::newRow("both readable files") << QStringList{"WEB_CERT=" TARNBY_SOURCE_DIR "/README.md",
                                                        "WEB_KEY=" TARNBY_SOURCE_DIR "/README.md"}
                                         << QStringList{"WEB_CERT", "WEB_KEY"} << "";
    QTest::newRow("transport that does not suit the call sign")
        << QStringList{"HOME_CALLSIGN=DL1ABCD-1", "COMMS_TYPE=AGW"} << QStringList{"COMMS_TYPE"}
        << "HOME_CALLSIGN: HOME_CALLSIGN DL1ABCD-1 does not suit COMMS_TYPE AGW";
    QTest::newRow("own call as a tactical call")
        << QStringList{"HOME_CALLSIGN=G4XYZ", "TACTICAL_CALLS=MYNET,G4XYZ"}
        << QStringList{"TACTICAL_CALLS"} << "TACTICAL_CALLS: G4XYZ is your own call sign";
    QTest::newRow("host list") << QStringList{"WEB_ALLOWED_HOSTS=shack.example.org,bad host"}
                               << QStringList{"WEB_ALLOWED_HOSTS"}
                               << "WEB_ALLOWED_HOSTS: \"bad host\" is not a host name";
    QTest::newRow("send path in lower case")
        << QStringList{"SEND_PATH=both"} << QStringList{"SEND_PATH"} << "";
    QTest::newRow("KISS: a path call AX.25 cannot carry")
        << QStringList{"COMMS_TYPE=KISS", "UNPROTO=WIDE1-1,TOOLONG1"} << QStringList{"UNPROTO"}
        << "UNPROTO: \"TOOLONG1\": the call sign \"TOOLONG1\" is longer than the 6 characters";
    QTest::newRow("KISS: nine digipeaters")
        << QStringList{"COMMS_TYPE=KISS-Serial+Internet", "UNPROTO=A,B,C,D,E,F,G,H,I"}
        << QStringList{"UNPROTO"} << "UNPROTO: the path has 9 calls, more than 8";
    QTest::newRow("KISS: TNC port 16")
        << QStringList{"KISS_TX_PORT=16"} << QStringList{"KISS_TX_PORT"}
        << "KISS_TX_PORT: a TNC port from 0 to 15";
    QTest::newRow("KISS: timing left to the TNC, or set")
        << QStringList{"KISS_TXDELAY=", "KISS_PERSIST=63"}
        << QStringList{"KISS_TXDELAY", "KISS_PERSIST"} << "";
    QTest::newRow("KISS: timing out of range")
        << QStringList{"KISS_SLOTTIME=256"} << QStringList{"KISS_SLOTTIME"}
        << "KISS_SLOTTIME: empty or a whole number from 0 to 255";
    QTest::newRow("KISS: the call sign must suit AX.25")
        << QStringList{"HOME_CALLSIGN=DL1ABCD-1", "COMMS_TYPE=KISS"} << QStringList{"COMMS_TYPE"}
        << "HOME_CALLSIGN: HOME_CALLSIGN DL1ABCD-1 does not suit COMMS_TYPE KISS";
    QTest::newRow("line break") << QStringList{"NET_FILTER=m/50\nHOME_CALLSIGN=X"}
                                << QStringList{"NET_FILTER"} << "NET_FILTER: control character";
}

void TestSettingsChecks::refusals() {
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, checked);
    QFETCH(QString, refusal);
    Settings wanted;
    wanted.resetToDefaults();
    for (const QString& assignment : assignments) {
        const qsizetype equals = assignment.indexOf(u'=');
        const settingschema::SettingKey* key = settingschema::find(assignment.left(equals));
        QVERIFY2(key, qPrintable(assignment));
        wanted.*key->field = assignment.mid(equals + 1);
    }
    QList<QString Settings::*> fields;
    for (const QString& name : checked)
        fields.append(settingschema::find(name)->field);
    const QStringList found = sentences(wanted, fields);
    if (refusal.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        return;
    }
    QVERIFY2(!found.isEmpty(), "nothing refused");
    const QString key = refusal.section(QStringLiteral(": "), 0, 0);
    const QString words = refusal.section(QStringLiteral(": "), 1);
    QVERIFY2(std::any_of(found.begin(), found.end(),
                         [&](const QString& sentence) {
                             return sentence.startsWith(key + QStringLiteral(": ")) &&
                                    sentence.contains(words);
                         }),
             qPrintable(found.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestSettingsChecks)
#include "tst_settings_checks.moc"
