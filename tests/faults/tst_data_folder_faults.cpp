// The data folder failing under a running station: made read-only, removed, or replaced
// by a file. Every write (settings, contacts, archive) fails with a status message, the
// station carries on with what it holds in memory, and what was already written stays
// as it was.
#include "permissions_apply.h"
#include "station/station.h"
#include "station_spies.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

enum class Fault { ReadOnly, Removed, ReplacedByFile };

const QByteArray settingsBytes =
    "COMMS_TYPE=NONE\r\nHOME_CALLSIGN=K0TST\r\nREMOTE_ENABLED=false\r\n";
const QByteArray contactsBytes = "\"K1ABC\",\"Ann\",\"noimage.jpg\"\r\n";
const QByteArray archiveBytes = "#2026-01-02 03:04:05#,\"K1ABC\",\"K0TST\",\"first\"\r\n";

// Takes write permission from the folder and every file in it, or gives it back.
bool setWritable(const QString& path, bool writable) {
    const auto owner =
        QFileDevice::ReadOwner | (writable ? QFileDevice::WriteOwner : QFileDevice::Permissions());
    bool done = QFile::setPermissions(path, owner | QFileDevice::ExeOwner);
    for (const QString& name : QDir(path).entryList(QDir::Files | QDir::Hidden))
        done = QFile::setPermissions(path + '/' + name, owner) && done;
    return done;
}

// Breaks the folder at `path` in the given way. Returns false when this user cannot.
bool breakFolder(const QString& path, Fault fault) {
    switch (fault) {
    case Fault::ReadOnly:
        return setWritable(path, false);
    case Fault::Removed:
        return QDir(path).removeRecursively();
    case Fault::ReplacedByFile: {
        if (!QDir(path).removeRecursively())
            return false;
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("not a folder") == 12;
    }
    }
    return false;
}

} // namespace

class DataFolderFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesFailWithAStatusMessage_data();
    void writesFailWithAStatusMessage();
    void archiveOnAFullDisk();
    void recordAfterATornLastLineStandsOnItsOwnLine();
};

void DataFolderFaultsTest::writesFailWithAStatusMessage_data() {
    QTest::addColumn<int>("fault");
    QTest::newRow("read-only") << int(Fault::ReadOnly);
    QTest::newRow("removed") << int(Fault::Removed);
    QTest::newRow("replaced by a file") << int(Fault::ReplacedByFile);
}

void DataFolderFaultsTest::writesFailWithAStatusMessage() {
    QFETCH(int, fault);
    // The broken folder lies inside a temporary one, so that it can be replaced by a file
    // and everything is still cleaned up.
    TempFolder outer;
    const PermissionsApply permissions; // gone before the folder is removed
    if (Fault(fault) == Fault::ReadOnly && !permissions.applies())
        QSKIP("permissions cannot be made to stop this user from writing");
    const QString path = outer.file(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(path));
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(path + '/' + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    write("tarnby.ini", settingsBytes);
    write("contacts.lst", contactsBytes);
    write("message.arc", archiveBytes);

    Station station{DataFolder(path)};
    station.Form_Load();
    QCOMPARE(station.status(), QString());
    QVERIFY(breakFolder(path, Fault(fault)));

    station.changeConfig(QStringLiteral("HOME_CALLSIGN="), QStringLiteral("K0NEW"), true);
    QVERIFY2(station.status().startsWith(QLatin1String("Cannot write the settings file")),
             qPrintable(station.status()));
    QCOMPARE(station.settings().HOME_CALLSIGN, QStringLiteral("K0NEW")); // memory goes on

    QCOMPARE(station.contacts().addContact(QStringLiteral("K2XYZ"), QString(), QString()),
             QString());
    QVERIFY2(station.status().startsWith(QLatin1String("Cannot save the contacts")),
             qPrintable(station.status()));
    QVERIFY(station.contacts().findContact(QStringLiteral("K2XYZ")) >= 0);

    ShownSpy shown(&station);
    station.messages().displayMessage(QStringLiteral("K1ABC"), QStringLiteral("second"),
                                      QStringLiteral("K0NEW"));
    QCOMPARE(shown.size(), 1); // shown all the same
    QVERIFY2(station.status().startsWith(QLatin1String("Cannot write the archive")),
             qPrintable(station.status()));

    // Nothing already written was touched.
    if (Fault(fault) == Fault::ReadOnly) {
        QCOMPARE(QDir(path).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"contacts.lst", "message.arc", "tarnby.ini"}));
        for (const auto& [name, bytes] : {std::pair{"tarnby.ini", settingsBytes},
                                          {"contacts.lst", contactsBytes},
                                          {"message.arc", archiveBytes}}) {
            QFile file(path + '/' + QLatin1String(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
        QVERIFY(setWritable(path, true));
    } else if (Fault(fault) == Fault::ReplacedByFile) {
        QCOMPARE(outer.read(QStringLiteral("data")), QByteArray("not a folder"));
    } else {
        QVERIFY(!QFileInfo::exists(path)); // no write recreated it
    }
}

// An archive that cannot grow (here: a link to /dev/full) reports each failed record.
void DataFolderFaultsTest::archiveOnAFullDisk() {
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    TempFolder tmp;
    tmp.write("tarnby.ini", settingsBytes);
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), tmp.file(QStringLiteral("message.arc"))));
    Station station(tmp.folder());
    station.Form_Load();
    station.messages().displayMessage(QStringLiteral("K1ABC"), QStringLiteral("hello"),
                                      QStringLiteral("K0TST"));
    QVERIFY2(station.status().startsWith(QLatin1String("Cannot write the archive")),
             qPrintable(station.status()));
}

// A record cut short (the process killed in the middle of an append, the disk full) must
// not swallow the next one.
void DataFolderFaultsTest::recordAfterATornLastLineStandsOnItsOwnLine() {
    TempFolder tmp;
    tmp.write("tarnby.ini", settingsBytes);
    const QByteArray torn = archiveBytes + "#2026-01-02 03:04:06#,\"K1AB";
    tmp.write("message.arc", torn);
    Station station(tmp.folder());
    station.Form_Load();
    station.messages().displayMessage(QStringLiteral("K1ABC"), QStringLiteral("next"),
                                      QStringLiteral("K0TST"));
    QCOMPARE(station.status(), QString());
    const QByteArray after = tmp.read("message.arc");
    QVERIFY2(after.startsWith(torn + "\r\n#"), after.constData());
    QVERIFY(after.endsWith(",\"K1ABC\",\"K0TST\",\"next\"\r\n"));
}

QTEST_GUILESS_MAIN(DataFolderFaultsTest)
#include "tst_data_folder_faults.moc"
