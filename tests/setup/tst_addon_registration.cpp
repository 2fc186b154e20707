// Registering as an add-on of the other program: the descriptor in its folder, found
// through its per-user settings (pointed into a temporary folder here).
#include "base/line_file.h"
#include "isolated_user_settings.h"
#include "station/station.h"
#include "transport/uiview32/addon_registration.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Returns an empty array when the file cannot be opened, so a descriptor that was never written
// compares unequal to any expected content instead of failing the open itself.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the exact bytes registerAddOn is expected to write: four CRLF-terminated lines, where the
// second is the program path in native separators, quoted and Latin-1 encoded. On Windows, for
// example, the forward slashes of the path below become backslashes inside the quotes.
QByteArray descriptorFor(const QString& executable) {
    return "Tarnby\r\n\"" + QDir::toNativeSeparators(executable).toLatin1() +
           "\"\r\nTrue\r\nTrue\r\n";
}

// Writes the folder value to the native per-user store under the add-on's organisation and
// application names. An empty optional removes the value entirely, which writesNothing needs in
// order to tell a missing value from an empty one.
void setProgramFolder(const std::optional<QString>& folder) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QLatin1String(addon::organisation), QLatin1String(addon::application));
    if (folder)
        store.setValue(QLatin1String(addon::folderValue), *folder);
    else
        store.remove(QLatin1String(addon::folderValue));
    // Flushes the store, so that registerAddOn, which opens its own QSettings, reads the value
    // just set.
    store.sync();
}

// Starts from the defaults so that the UIVIEW32 flag is the only setting that differs between test
// rows.
Settings withUiView32(const QString& flag) {
    Settings settings;
    settings.resetToDefaults();
    settings.UIVIEW32 = flag;
    return settings;
}

// Only ever compared as text inside the descriptor here, so the path is not looked up on disk by
// these tests.
const QString executable = QStringLiteral("/opt/tarnby/bin/tarnby");
// The three states of the folder value that writesNothing covers. They pass through the data table
// as int, and setProgramFolder maps them to a real path, an empty string or a removed value.
enum FolderValue { RealFolder, EmptyValue, NoValue };
} // namespace

class TestAddonRegistration : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Must run before any setProgramFolder call, so that the per-user store points into
    // settingsDir rather than the real user's settings for the whole class.
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
        isolateUserSettings(settingsDir.path());
    }

    void writesTheDescriptorOnce_data() {
        QTest::addColumn<bool>("trailingSeparator");
        QTest::newRow("folder ends in a separator") << true;
        // Without the separator the file would land beside the folder, not in it.
        QTest::newRow("folder without a separator") << false;
    }
    // An empty QString from registerAddOn means success; the descriptor must land inside the
    // folder whether or not the stored folder ends in a separator.
    void writesTheDescriptorOnce() {
        QFETCH(bool, trailingSeparator);
        QTemporaryDir programDir;
        QVERIFY(programDir.isValid());
        const QString folder = QDir::toNativeSeparators(programDir.path()) +
                               (trailingSeparator ? QString(QDir::separator()) : QString());
        setProgramFolder(folder);

        QCOMPARE(registerAddOn(withUiView32(QStringLiteral("true")), executable), QString());
        const QString descriptor = programDir.filePath(QStringLiteral("TARNBY.XTR"));
        QCOMPARE(readAll(descriptor), descriptorFor(executable));
        // Exactly one file in the folder proves that nothing else was written beside the
        // descriptor.
        QCOMPARE(QDir(programDir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("TARNBY.XTR")});
        // Plain concatenation without a separator is where the file would land if the folder were
        // joined to the name naively, for example "/tmp/abcTARNBY.XTR".
        QVERIFY(!QFile::exists(programDir.path() + QStringLiteral("TARNBY.XTR")));

        // Never rewritten: a changed program path leaves the first descriptor as it is.
        QCOMPARE(registerAddOn(withUiView32(QStringLiteral("true")), QStringLiteral("/other")),
                 QString());
        QCOMPARE(readAll(descriptor), descriptorFor(executable));
    }

    // Each row must leave the folder untouched. Only the lower-case flag "true" registers, so
    // "True" and "false" are both refused, and an existing descriptor in either letter case blocks
    // writing.
    void writesNothing_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("folderValue");
        QTest::addColumn<QString>("existing"); // a descriptor already there, by this name
        QTest::newRow("flag True") << "True" << int(RealFolder) << "";
        QTest::newRow("flag false") << "false" << int(RealFolder) << "";
        QTest::newRow("no folder value") << "true" << int(NoValue) << "";
        QTest::newRow("empty folder value") << "true" << int(EmptyValue) << "";
        QTest::newRow("descriptor exists") << "true" << int(RealFolder) << "TARNBY.XTR";
        QTest::newRow("descriptor exists in lower case")
            << "true" << int(RealFolder) << "tarnby.xtr";
    }
    void writesNothing() {
        QFETCH(QString, flag);
        QFETCH(int, folderValue);
        QFETCH(QString, existing);
        QTemporaryDir programDir;
        QVERIFY(programDir.isValid());
        // RealFolder appends '/' so that the folder is given in its usual ending-with-separator
        // form.
        setProgramFolder(folderValue == RealFolder   ? std::optional(programDir.path() + '/')
                         : folderValue == EmptyValue ? std::optional(QString())
                                                     : std::nullopt);
        // Plants a descriptor of its own; linefile::replace writes the line with CRLF, which is
        // why the check at the end expects "mine\r\n".
        if (!existing.isEmpty())
            QCOMPARE(linefile::replace(programDir.filePath(existing), {QStringLiteral("mine")}),
                     QString());
        // Snapshot of the folder's files, compared after the call to prove that nothing was added
        // or renamed.
        const QStringList before = QDir(programDir.path()).entryList(QDir::Files);

        QCOMPARE(registerAddOn(withUiView32(flag), executable), QString());

        // The call still returns an empty string: declining to register is not an error.
        QCOMPARE(QDir(programDir.path()).entryList(QDir::Files), before);
        if (!existing.isEmpty())
            QCOMPARE(readAll(programDir.filePath(existing)), QByteArray("mine\r\n"));
    }

    // The stored folder names a subfolder that does not exist. registerAddOn must return a
    // non-empty message naming the descriptor and must not create the folder to write into it.
    void missingFolderIsReported() {
        QTemporaryDir parent;
        QVERIFY(parent.isValid());
        setProgramFolder(parent.filePath(QStringLiteral("gone")));
        const QString error = registerAddOn(withUiView32(QStringLiteral("true")), executable);
        QVERIFY(error.contains(QStringLiteral("TARNBY.XTR")));
        QVERIFY(!QFile::exists(parent.filePath(QStringLiteral("gone"))));
    }

    // Form_Load on a fresh data folder uses default settings, whose UIVIEW32 flag asks for
    // registration, so the descriptor must name this test binary's own path.
    void startUpRegistersWithTheRealExecutable() {
        QTemporaryDir programDir, dataDir;
        QVERIFY(programDir.isValid() && dataDir.isValid());
        setProgramFolder(programDir.path());
        Station station{DataFolder(dataDir.path())};
        station.Form_Load(); // the default settings ask for the registration
        QCOMPARE(readAll(programDir.filePath(QStringLiteral("TARNBY.XTR"))),
                 descriptorFor(QCoreApplication::applicationFilePath()));
    }

private:
    // Outlives every test, so the isolated settings location stays valid until the class is
    // destroyed.
    QTemporaryDir settingsDir;
};

// No widgets are involved, so a core application is enough.
QTEST_GUILESS_MAIN(TestAddonRegistration)
#include "tst_addon_registration.moc"
