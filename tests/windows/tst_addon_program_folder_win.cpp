// The other program's folder from the Windows registry (a real one under Wine), and the
// add-on descriptor written there from it. The value is written where that program's
// Visual Basic runtime keeps it; the test puts back whatever stood there before.
#include "transport/uiview32/addon_registration.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString vbKey = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Peak Systems\\UI-View32");
// Where Qt would keep the settings of an organisation "Peak Systems": not the place.
const QString qtKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Peak Systems\\UI-View32");
const QString valueName = QStringLiteral("Program Folder");

void setValue(const QString& key, const QVariant& value) {
    QSettings store(key, QSettings::NativeFormat);
    if (value.isValid())
        store.setValue(valueName, value);
    else
        store.remove(valueName);
    store.sync();
    QCOMPARE(store.status(), QSettings::NoError);
}

Settings withUiView32() {
    Settings settings;
    settings.resetToDefaults();
    settings.UIVIEW32 = QStringLiteral("true");
    return settings;
}
} // namespace

class TestAddOnProgramFolderWin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        saved = QSettings(vbKey, QSettings::NativeFormat).value(valueName);
        savedQt = QSettings(qtKey, QSettings::NativeFormat).value(valueName);
    }
    void cleanupTestCase() {
        setValue(vbKey, saved);
        setValue(qtKey, savedQt);
    }

    void writesTheDescriptorIntoTheRegisteredFolder() {
        QTemporaryDir programDir;
        QVERIFY(programDir.isValid());
        const QString folder = QDir::toNativeSeparators(programDir.path()) + QLatin1Char('\\');
        setValue(vbKey, folder);
        QCOMPARE(addon::programFolder(), folder);

        const QString executable = QStringLiteral("C:\\Program Files\\Tarnby\\tarnby.exe");
        QCOMPARE(registerAddOn(withUiView32(), executable), QString());
        QFile descriptor(programDir.filePath(QStringLiteral("TARNBY.XTR")));
        QVERIFY(descriptor.open(QIODevice::ReadOnly));
        QCOMPARE(
            descriptor.readAll(),
            QByteArray("Tarnby\r\n\"C:\\Program Files\\Tarnby\\tarnby.exe\"\r\nTrue\r\nTrue\r\n"));
    }

    void noFolderWithoutAStringValue_data() {
        QTest::addColumn<QVariant>("vbValue");
        QTest::addColumn<QVariant>("qtValue");
        QTest::newRow("no value") << QVariant() << QVariant();
        QTest::newRow("empty value") << QVariant(QString()) << QVariant();
        QTest::newRow("a number, not a text") << QVariant(42) << QVariant();
        // The value under the organisation's own key (where Qt keeps its settings) is
        // not the other program's.
        QTest::newRow("value only under the wrong key")
            << QVariant() << QVariant(QStringLiteral("C:\\UIV\\"));
    }
    void noFolderWithoutAStringValue() {
        QFETCH(QVariant, vbValue);
        QFETCH(QVariant, qtValue);
        setValue(vbKey, vbValue);
        setValue(qtKey, qtValue);
        QCOMPARE(addon::programFolder(), QString());
        QCOMPARE(registerAddOn(withUiView32(), QStringLiteral("C:\\Tarnby\\tarnby.exe")),
                 QString());
    }

private:
    QVariant saved;
    QVariant savedQt;
};

QTEST_GUILESS_MAIN(TestAddOnProgramFolderWin)
#include "tst_addon_program_folder_win.moc"
