// The announcement sound: the backend module on Qt Multimedia is loaded on the first
// sound only, and without it (or with a file it cannot play) the desktop beeps.
#include "ui/sound_player.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool multimediaLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6Multimedia");
}

QString builtBackendFolder() {
    const QString folder = QStringLiteral(TARNBY_SOUND_BACKEND_DIR);
    return QFile::exists(folder + '/' + SoundPlayer::backendFileName) ? folder : QString();
}
} // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Runs first: nothing before it has played a sound in this process.
    void nothingIsLoadedBeforeTheFirstSound() {
        SoundPlayer player(QStringList{builtBackendFolder()}, nullptr);
        QVERIFY(!player.backendLoaded());
        QVERIFY(!multimediaLoaded());
    }

    void beepsWithoutABackend() {
        SoundPlayer player(QStringList{dir.path(), dir.filePath("missing")}, nullptr);
        player.playSound(dir.filePath("default.wav"));
        QCOMPARE(player.lastOutcome(), SoundPlayer::Outcome::Beeped);
        QVERIFY(!player.backendLoaded());
        QVERIFY(!multimediaLoaded());
    }

    void aBrokenBackendFileBeeps() {
        QTemporaryDir plugins;
        QFile fake(plugins.filePath(SoundPlayer::backendFileName));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        QVERIFY(fake.write("not a module") > 0);
        fake.close();
        SoundPlayer player(QStringList{plugins.path()}, nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot load the sound backend"));
        player.playSound(dir.filePath("default.wav"));
        QCOMPARE(player.lastOutcome(), SoundPlayer::Outcome::Beeped);
        QVERIFY(!player.backendLoaded());
    }

    // What is refused before any backend is asked: a folder in the sound's place, or a
    // file far too large for a notification sound.
    void refusesWhatIsNoSoundWithoutLoading() {
        SoundPlayer player(QStringList{builtBackendFolder()}, nullptr);
        player.playSound(dir.path());
        QCOMPARE(player.lastOutcome(), SoundPlayer::Outcome::Beeped);
        QFile huge(dir.filePath("huge.wav"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(9 * 1024 * 1024));
        huge.close();
        player.playSound(huge.fileName());
        QCOMPARE(player.lastOutcome(), SoundPlayer::Outcome::Beeped);
        QVERIFY(!player.backendLoaded());
        QVERIFY(!multimediaLoaded());
    }

    void loadsTheBackendOnTheFirstSound() {
        const QString folder = builtBackendFolder();
        if (folder.isEmpty())
            QSKIP("built without Qt Multimedia: there is no sound backend");
        SoundPlayer player(QStringList{dir.filePath("missing"), folder}, nullptr);
        // No default.wav: the built-in chime.
        player.playSound(dir.filePath("default.wav"));
        QCOMPARE(player.lastOutcome(), SoundPlayer::Outcome::Played);
        QVERIFY(player.backendLoaded());
        QVERIFY(multimediaLoaded());
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestSoundPlayer)
#include "tst_sound_player.moc"
