// Files on a disk that fills up. On a real tiny filesystem (a 256 KiB tmpfs, which needs
// root) the station's settings, contacts and archive writes fail, leave every file as it
// was, say which file and why, and write what memory kept once space is back. Under a
// file size limit (RLIMIT_FSIZE, any user) a replacement or an append that cannot be
// completed leaves no part of itself in the file.
#include "base/line_appender.h"
#include "base/line_file.h"
#include "station/station.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QByteArray settingsBytes =
    "COMMS_TYPE=NONE\r\nHOME_CALLSIGN=K0TST\r\nREMOTE_ENABLED=false\r\nSEQUENCE_NUMBER=7\r\n";
const QByteArray contactsBytes = "\"K1ABC\",\"Ann\",\"noimage.jpg\"\r\n";

// One archive record padded to a whole page of the filesystem, so that appending to it
// needs a new block (a tmpfs grows a file page by page).
QByteArray pageOfArchive() {
    const QByteArray head = "#2026-01-02 03:04:05#,\"K1ABC\",\"K0TST\",\"";
    const QByteArray tail = "\"\r\n";
    return head + QByteArray(4096 - head.size() - tail.size(), 'x') + tail;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A 256 KiB tmpfs mounted on a temporary folder for the life of the object.
class TinyFilesystem {
public:
    TinyFilesystem() {
        if (!dir.isValid())
            return;
        mounted = ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0,
                          "size=256k") == 0;
    }
    ~TinyFilesystem() {
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
    bool isMounted() const { return mounted; }
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }

    // Writes a filler file until the filesystem refuses another byte.
    bool fill() {
        const int fd = ::open(QFile::encodeName(file("filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);
        return true;
    }
    void free() { QFile::remove(file("filler")); }

private:
    QTemporaryDir dir;
    bool mounted = false;
};

// Sets the largest file this process may write, and puts the old limit back at the end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        rlimit limit = old;
        limit.rlim_cur = bytes;
        set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { lift(); }
    void lift() {
        if (!set)
            return;
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousHandler);
        set = false;
    }
    bool isSet() const { return set; }

private:
    rlimit old{};
    void (*previousHandler)(int) = nullptr;
    bool set = false;
};

} // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stationKeepsFilesWholeAndWritesLater();
    void sizeLimitLeavesNoPartialWrite_data();
    void sizeLimitLeavesNoPartialWrite();
};

void FullDiskTest::stationKeepsFilesWholeAndWritesLater() {
    if (::geteuid() != 0)
        QSKIP("not root: cannot mount a tiny tmpfs, so the full-disk run is skipped (the "
              "file size limit test below still covers the writes)");
    TinyFilesystem disk;
    if (!disk.isMounted())
        QSKIP("root, but mounting a tmpfs was refused here (no CAP_SYS_ADMIN): full-disk run "
              "skipped");
    const QString ini = disk.file("tarnby.ini");
    const QString contacts = disk.file("contacts.lst");
    const QString archive = disk.file("message.arc");
    for (const auto& [path, bytes] :
         {std::pair{ini, settingsBytes}, {contacts, contactsBytes}, {archive, pageOfArchive()}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    Station station{DataFolder(disk.path())};
    station.Form_Load();
    QVERIFY(disk.fill());

    station.changeConfig(QStringLiteral("SEQUENCE_NUMBER="), QStringLiteral("8"), false);
    QVERIFY2(station.status().startsWith("Cannot write the settings file " + ini + ": "),
             qPrintable(station.status()));
    station.changeConfig(QStringLiteral("NET_FILTER="), QStringLiteral("m/50"), false);
    QCOMPARE(station.settings().SEQUENCE_NUMBER, QStringLiteral("8"));
    QCOMPARE(station.settings().NET_FILTER, QStringLiteral("m/50"));

    QCOMPARE(
        station.contacts().addContact(QStringLiteral("K2XYZ"), QStringLiteral("Bo"), QString()),
        QString());
    QVERIFY2(station.status().startsWith("Cannot save the contacts to " + contacts + ": "),
             qPrintable(station.status()));

    station.messages().displayMessage(QStringLiteral("K1ABC"), QStringLiteral("one"),
                                      QStringLiteral("K0TST"));
    station.messages().displayMessage(QStringLiteral("K1ABC"), QStringLiteral("two"),
                                      QStringLiteral("K0TST"));
    QVERIFY2(station.status().startsWith("Cannot write the archive " + archive + ": "),
             qPrintable(station.status()));

    // Nothing on disk changed: no empty or short settings file, no half record.
    QCOMPARE(readFile(ini), settingsBytes);
    QCOMPARE(readFile(contacts), contactsBytes);
    QCOMPARE(readFile(archive), pageOfArchive());

    // Space comes back: the next tick writes what memory kept, in order.
    disk.free();
    station.Timer1_Timer();
    const QByteArray iniNow = readFile(ini);
    QVERIFY2(iniNow.contains("SEQUENCE_NUMBER=8\r\n") && iniNow.contains("NET_FILTER=m/50\r\n") &&
                 iniNow.contains("HOME_CALLSIGN=K0TST\r\n"),
             iniNow.constData());
    QVERIFY(readFile(contacts).contains("\"K2XYZ\",\"Bo\""));
    const QList<QByteArray> records = readFile(archive).split('\n');
    QCOMPARE(records.size(), 4); // the page, one, two, and the empty rest after the last end
    QVERIFY(records.at(1).endsWith(",\"K1ABC\",\"K0TST\",\"one\"\r"));
    QVERIFY(records.at(2).endsWith(",\"K1ABC\",\"K0TST\",\"two\"\r"));
}

void FullDiskTest::sizeLimitLeavesNoPartialWrite_data() {
    QTest::addColumn<bool>("append");
    QTest::newRow("replace (settings, contacts)") << false;
    QTest::newRow("append (archive, receive log)") << true;
}

void FullDiskTest::sizeLimitLeavesNoPartialWrite() {
    QFETCH(bool, append);
    TempFolder tmp;
    const QString path = tmp.file("file.txt");
    const QByteArray before = "first line\r\n";
    tmp.write("file.txt", before);
    const QString longLine(3000, QLatin1Char('y'));
    LineAppender appender(path);

    FileSizeLimit limit(1024);
    QVERIFY(limit.isSet());
    const QString error = append ? appender.append(longLine)
                                 : linefile::replace(path, {QStringLiteral("new"), longLine});
    QVERIFY(!error.isEmpty());
    QCOMPARE(tmp.read("file.txt"), before);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{"file.txt"}); // no leftovers

    limit.lift();
    if (append) {
        QCOMPARE(appender.waitingCount(), 1);
        QCOMPARE(appender.retry(), QString());
        QCOMPARE(tmp.read("file.txt"), before + longLine.toLatin1() + "\r\n");
    } else {
        QCOMPARE(linefile::replace(path, {QStringLiteral("new"), longLine}), QString());
        QCOMPARE(tmp.read("file.txt"), "new\r\n" + longLine.toLatin1() + "\r\n");
    }
}

QTEST_GUILESS_MAIN(FullDiskTest)
#include "tst_full_disk.moc"
