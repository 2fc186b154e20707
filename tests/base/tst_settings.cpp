// The settings file: loading over the defaults, changing one key, and what happens when
// the file is odd, damaged or cannot be written.
#include "base/settings_file.h"
#include "temp_folder.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QTest>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Each line, including the last, is followed by CRLF, and the text is encoded as Latin-1. The
// expected files in changing are written this way.
QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultFileHasThreeLinesAndLoadsDefaults();
    void loading_data();
    void loading();
    void sequenceNumber_data();
    void sequenceNumber();
    void changing_data();
    void changing();
    void changeKeepsOtherFieldsLoaded();
    void unwritableFolderKeepsNewValueInMemory();
    void unreadableFileIsLeftAlone();
    void interruptedChangeLeavesOldOrNewFile();
    void fileIsForItsOwnerOnly();
};

// A new folder has no file. createDefaultConfig returns an empty string on success and writes
// three CRLF lines. Their values equal the schema defaults, so loading gives every key its
// default.
void TestSettings::defaultFileHasThreeLinesAndLoadsDefaults() {
    TempFolder tmp;
    SettingsFile file(tmp.folder());
    QVERIFY(!file.exists());
    QCOMPARE(file.createDefaultConfig(), QString());
    QCOMPARE(tmp.read("tarnby.ini"),
             QByteArray("COMMS_TYPE=NONE\r\nUNPROTO=WIDE2-2\r\nUIVIEW32=true\r\n"));

    Settings s;
    QCOMPARE(file.loadConfig(s), QString());
    for (const Settings::Key& key : Settings::keys())
        QCOMPARE(s.*key.field, QString::fromLatin1(key.defaultValue));
    QCOMPARE(s.COMMS_TYPE, QStringLiteral("NONE"));
    QCOMPARE(s.HOME_CALLSIGN, QStringLiteral("NOCALL"));
    // sequenceNumber is a qint16 counter apart from the text fields. It is 0 when no
    // SEQUENCE_NUMBER line was loaded.
    QCOMPARE(s.sequenceNumber, qint16(0));
}

// Each row gives the file's bytes, a key name and the text that field must hold after loading. Key
// names match case-sensitively, and a leading blank is allowed. A later line wins over an earlier
// one, "|" loads as ",", and both LF endings and an unterminated last line are accepted.
void TestSettings::loading_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty filter") << QByteArray("NET_FILTER=\r\n") << "NET_FILTER"
                                  << "";
    QTest::newRow("later line wins")
        << QByteArray("HOME_CALLSIGN=AA1A\r\nHOME_CALLSIGN=BB2B\r\n") << "HOME_CALLSIGN"
        << "BB2B";
    QTest::newRow("key in lower case is ignored")
        << QByteArray("home_callsign=X\r\n") << "HOME_CALLSIGN"
        << "NOCALL";
    QTest::newRow("key after a blank: value follows the key")
        << QByteArray(" COMMS_TYPE=AGW\r\n") << "COMMS_TYPE"
        << "AGW";
    QTest::newRow("bar loads as comma") << QByteArray("NET_FILTER=a|b\r\n") << "NET_FILTER"
                                        << "a,b";
    QTest::newRow("comma loads as comma") << QByteArray("NET_FILTER=a,b\r\n") << "NET_FILTER"
                                          << "a,b";
    // Older versions stored the lists with "|": both forms load.
    QTest::newRow("list of an older version")
        << QByteArray("TACTICAL_CALLS=MYNET|EVENT1\r\n") << "TACTICAL_CALLS"
        << "MYNET,EVENT1";
    QTest::newRow("list as documented")
        << QByteArray("IGNORED_CALLS=K1ABC,K2DEF\r\n") << "IGNORED_CALLS"
        << "K1ABC,K2DEF";
    QTest::newRow("LF line ends") << QByteArray("AGW_PORT=8001\nAGW_HOST=h\n") << "AGW_PORT"
                                  << "8001";
    QTest::newRow("last line without end") << QByteArray("AGW_HOST=h") << "AGW_HOST"
                                           << "h";
    // The bytes are read as Latin-1, so each byte maps to one character.
    QTest::newRow("8-bit bytes survive")
        << QByteArray("NET_FILTER=\xe9\xff\r\n") << "NET_FILTER" << QString::fromLatin1("\xe9\xff");
    QTest::newRow("call sign trimmed and upper-cased")
        << QByteArray("HOME_CALLSIGN= g4xyz-9 \t\r\n") << "HOME_CALLSIGN"
        << "G4XYZ-9";
    QTest::newRow("non-numeric sequence stays as text")
        << QByteArray("SEQUENCE_NUMBER=abc\r\n") << "SEQUENCE_NUMBER"
        << "abc";
}

void TestSettings::loading() {
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    TempFolder tmp;
    tmp.write("tarnby.ini", file);
    Settings s;
    QCOMPARE(SettingsFile(tmp.folder()).loadConfig(s), QString());
    // A field is found by comparing the key's "NAME=" text with field + "=". A row naming no key
    // would compare nothing and pass.
    for (const Settings::Key& key : Settings::keys()) {
        if (QLatin1String(key.text) == field + "=")
            QCOMPARE(s.*key.field, expected);
    }
}

// Values from 0 to 32767 are kept. Values out of range or negative reset the counter to 0. Text
// that is not a number, or is empty, leaves the earlier value.
void TestSettings::sequenceNumber_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "41" << 41;
    QTest::newRow("above 998 kept") << "1500" << 1500;
    QTest::newRow("largest 16-bit") << "32767" << 32767;
    QTest::newRow("too large starts at 0") << "40000" << 0;
    QTest::newRow("negative starts at 0") << "-5" << 0;
    QTest::newRow("not a number keeps the old value") << "abc" << 7;
    QTest::newRow("empty keeps the old value") << "" << 7;
}

void TestSettings::sequenceNumber() {
    QFETCH(QString, value);
    QFETCH(int, expected);
    TempFolder tmp;
    tmp.write("tarnby.ini", crlf({"SEQUENCE_NUMBER=" + value}));
    Settings s;
    // The counter is preset to 7 so the "keeps the old value" rows can show that loading left it
    // untouched.
    s.sequenceNumber = 7;
    SettingsFile(tmp.folder()).loadConfig(s);
    QCOMPARE(int(s.sequenceNumber), expected);
}

// Every line that starts with the exact key is rewritten, including a doubled one. If none does,
// the line is appended at the end. Other lines, whether blank, lower-case or holding commas and
// quotes, are kept byte for byte.
void TestSettings::changing_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("upCase");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("replaced where it stands")
        << crlf({"A", "HOME_CALLSIGN=OLD", "", "B"}) << "HOME_CALLSIGN="
        << "NEW" << false << crlf({"A", "HOME_CALLSIGN=NEW", "", "B"});
    QTest::newRow("appended when missing")
        << crlf({"COMMS_TYPE=NONE", "", "x"}) << "AGW_PORT="
        << "8000" << false << crlf({"COMMS_TYPE=NONE", "", "x", "AGW_PORT=8000"});
    QTest::newRow("both lines of a doubled key")
        << crlf({"HOME_CALLSIGN=A", "HOME_CALLSIGN=B"}) << "HOME_CALLSIGN="
        << "C" << false << crlf({"HOME_CALLSIGN=C", "HOME_CALLSIGN=C"});
    QTest::newRow("lower-case key line kept, new line appended")
        << crlf({"home_callsign=x"}) << "HOME_CALLSIGN="
        << "K0CALL" << false << crlf({"home_callsign=x", "HOME_CALLSIGN=K0CALL"});
    // A NET_FILTER comma is stored as "|", while TACTICAL_CALLS is written with commas. The loader
    // accepts both forms.
    QTest::newRow("comma stored as bar") << QByteArray() << "NET_FILTER="
                                         << "a,b" << false << crlf({"NET_FILTER=a|b"});
    QTest::newRow("list written with commas")
        << crlf({"TACTICAL_CALLS=OLD|FORM"}) << "TACTICAL_CALLS="
        << "MYNET,EVENT1" << true << crlf({"TACTICAL_CALLS=MYNET,EVENT1"});
    QTest::newRow("upper-cased on request") << QByteArray() << "ACTUAL_USERNAME="
                                            << "abc" << true << crlf({"ACTUAL_USERNAME=ABC"});
    QTest::newRow("kept as typed otherwise") << QByteArray() << "NET_HOST="
                                             << "abc" << false << crlf({"NET_HOST=abc"});
    QTest::newRow("hand-written comma and quote stay on their line")
        << crlf({"NET_FILTER=a,b", "\"quoted\" text, here"}) << "AGW_PORT="
        << "1" << false << crlf({"NET_FILTER=a,b", "\"quoted\" text, here", "AGW_PORT=1"});
}

void TestSettings::changing() {
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, upCase);
    QFETCH(QByteArray, after);
    TempFolder tmp;
    tmp.write("tarnby.ini", before);
    // A stray tarnby.tmp from before must be gone after the change.
    tmp.write("tarnby.tmp", "left over");
    Settings s;
    // An empty string means success, as it does for every SettingsFile call here.
    QCOMPARE(SettingsFile(tmp.folder()).changeConfig(s, key, value, upCase), QString());
    QCOMPARE(tmp.read("tarnby.ini"), after);
    QVERIFY(!tmp.exists("tarnby.tmp"));
}

void TestSettings::changeKeepsOtherFieldsLoaded() {
    TempFolder tmp;
    // The file is named in upper case: exists() still finds it, and the change rewrites that file.
    tmp.write("TARNBY.INI", crlf({"HOME_CALLSIGN=K0CALL", "NET_FILTER=a|b"}));
    SettingsFile file(tmp.folder());
    QVERIFY(file.exists());
    Settings s;
    file.loadConfig(s);
    // The change also updates the in-memory Settings, turning "42" into the counter. Fields loaded
    // earlier stay as they were.
    QCOMPARE(file.changeConfig(s, "SEQUENCE_NUMBER=", "42", false), QString());
    QCOMPARE(s.HOME_CALLSIGN, QStringLiteral("K0CALL"));
    QCOMPARE(s.NET_FILTER, QStringLiteral("a,b"));
    QCOMPARE(s.sequenceNumber, qint16(42));
    // The upper-case file was changed in place, keeping its name; no second file appeared.
    QCOMPARE(tmp.read("TARNBY.INI"),
             crlf({"HOME_CALLSIGN=K0CALL", "NET_FILTER=a|b", "SEQUENCE_NUMBER=42"}));
    // Only one file exists afterwards; no lower-case tarnby.ini was created beside it.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{"TARNBY.INI"});
}

void TestSettings::unwritableFolderKeepsNewValueInMemory() {
#ifdef Q_OS_UNIX
    // Root ignores file modes, so the write would succeed and the test would prove nothing.
    if (geteuid() == 0)
        QSKIP("running as root: file permissions do not stop writes");
#else
    QSKIP("a folder's read-only flag does not stop writes on Windows");
#endif
    TempFolder tmp;
    tmp.write("tarnby.ini", crlf({"HOME_CALLSIGN=K0CALL"}));
    // The folder is left readable and enterable but not writable, so no file can be created or
    // renamed in it.
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Settings s;
    SettingsFile file(tmp.folder());
    file.loadConfig(s);
    const QString error = file.changeConfig(s, "SEQUENCE_NUMBER=", "5", false);
    // Write permission is restored before any check fails and returns, so the TempFolder can still
    // remove its folder.
    QFile::setPermissions(tmp.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!error.isEmpty());
    // The save fails with a non-empty error, but the new value is still kept in memory and the
    // file is unchanged.
    QCOMPARE(s.sequenceNumber, qint16(5));
    QCOMPARE(s.HOME_CALLSIGN, QStringLiteral("K0CALL"));
    QCOMPARE(tmp.read("tarnby.ini"), crlf({"HOME_CALLSIGN=K0CALL"}));
}

void TestSettings::unreadableFileIsLeftAlone() {
    TempFolder tmp;
    // A folder where the settings file should be: it can be neither read nor replaced.
    QVERIFY(QDir(tmp.path()).mkdir("tarnby.ini"));
    Settings s;
    s.resetToDefaults();
    s.HOME_CALLSIGN = "K0CALL";
    const QString error = SettingsFile(tmp.folder()).changeConfig(s, "NET_PORT=", "14580", false);
    QVERIFY(!error.isEmpty());
    QCOMPARE(s.NET_PORT, QStringLiteral("14580"));
    QCOMPARE(s.HOME_CALLSIGN, QStringLiteral("K0CALL"));
    // The folder standing in for the file is left in place.
    QVERIFY(QFileInfo(tmp.file("tarnby.ini")).isDir());
}

void TestSettings::interruptedChangeLeavesOldOrNewFile() {
    // The file is replaced by renaming a complete copy over it: at no moment does the
    // folder hold a partial file under the settings file's name. A leftover copy of an
    // interrupted change never replaces the file.
    TempFolder tmp;
    const QByteArray before = crlf({"HOME_CALLSIGN=K0CALL", "SEQUENCE_NUMBER=3"});
    tmp.write("tarnby.ini", before);
    // Loading ignores this leftover and reads the call sign from the real file. The change still
    // succeeds and writes the full new contents.
    tmp.write("tarnby.ini.abc123", "HOME_CALL"); // what a crash mid-write leaves behind
    Settings s;
    SettingsFile file(tmp.folder());
    QCOMPARE(file.loadConfig(s), QString());
    QCOMPARE(s.HOME_CALLSIGN, QStringLiteral("K0CALL"));
    QCOMPARE(file.changeConfig(s, "SEQUENCE_NUMBER=", "4", false), QString());
    QCOMPARE(tmp.read("tarnby.ini"), crlf({"HOME_CALLSIGN=K0CALL", "SEQUENCE_NUMBER=4"}));
}

// The passwords and the validation code live in the file: a new one is written for its
// owner only, and an older one readable by others is tightened at its next save.
void TestSettings::fileIsForItsOwnerOnly() {
#ifndef Q_OS_UNIX
    QSKIP("file modes are a Unix matter");
#else
    // ownerOnly is mode 0600; everybody adds read access for group and others, giving 0644.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions everybody =
        ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto mode = [](const QString& path) {
        // Qt adds the ReadUser/WriteUser twins of the owner's bits.
        return QFileInfo(path).permissions() &
               ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    TempFolder tmp;
    SettingsFile file(tmp.folder());
    QCOMPARE(file.createDefaultConfig(), QString());
    // A newly created file gets the owner-only mode.
    QCOMPARE(mode(file.path()), ownerOnly);

    TempFolder older;
    older.write("tarnby.ini", crlf({"ACTUAL_PASSWORD=Secret-1"}));
    QVERIFY(QFile::setPermissions(older.file("tarnby.ini"), everybody));
    QCOMPARE(mode(older.file("tarnby.ini")), everybody);
    SettingsFile olderFile(older.folder());
    Settings s;
    QCOMPARE(olderFile.loadConfig(s), QString());
    QCOMPARE(mode(older.file("tarnby.ini")), everybody); // reading changes nothing
    QCOMPARE(olderFile.changeConfig(s, "ACTUAL_PASSWORD=", "Secret-2", false), QString());
    // Saving an older file tightens its mode to owner-only, and the next line checks that the new
    // value was written.
    QCOMPARE(mode(older.file("tarnby.ini")), ownerOnly);
    QCOMPARE(older.read("tarnby.ini"), crlf({"ACTUAL_PASSWORD=Secret-2"}));
#endif
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
