#include "ui/sound_player.h"

#include "ui/sound_backend.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>
#include <QUrl>

namespace {
// A sound is loaded whole into memory: a file far larger than any notification sound is
// refused rather than read.
constexpr qint64 maxSoundBytes = 8 * 1024 * 1024;

// The program's own chime, played when the program folder has no sound of its own.
const QUrl builtInSound(QStringLiteral("qrc:/sounds/chime.wav"));
} // namespace

const QString SoundPlayer::backendFileName = QStringLiteral(TARNBY_SOUND_BACKEND_FILE);

QStringList SoundPlayer::defaultBackendFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QStringLiteral("/" TARNBY_PLUGIN_BUILD_SUBDIR),
            programFolder + QStringLiteral("/../" TARNBY_PLUGIN_INSTALL_DIR)};
}

SoundPlayer::SoundPlayer(QObject* parent) : SoundPlayer(defaultBackendFolders(), parent) {}

SoundPlayer::SoundPlayer(QStringList backendFolders, QObject* parent)
    : QObject(parent), folders(std::move(backendFolders)) {}

// The module stays loaded until the process ends: its objects may still hold sounds
// that the audio system plays.
SoundPlayer::~SoundPlayer() = default;

SoundBackend* SoundPlayer::loadBackend() {
    if (loadTried)
        return backend;
    loadTried = true;
    for (const QString& folder : std::as_const(folders)) {
        const QString path = QDir(folder).filePath(backendFileName);
        if (!QFileInfo(path).isFile())
            continue;
        loader = new QPluginLoader(path, this);
        QObject* root = loader->instance();
        backend = qobject_cast<SoundBackend*>(root);
        if (backend)
            return backend;
        qWarning("tarnby: cannot load the sound backend %s: %s", qPrintable(path),
                 qPrintable(loader->errorString()));
    }
    return nullptr;
}

void SoundPlayer::beep() {
    outcome = Outcome::Beeped;
    QApplication::beep();
}

void SoundPlayer::playSound(const QString& wavPath) {
    const QFileInfo file(wavPath);
    if (file.exists() && (!file.isFile() || file.size() > maxSoundBytes)) {
        beep();
        return;
    }
    SoundBackend* sound = loadBackend();
    if (!sound) {
        beep();
        return;
    }
    outcome = Outcome::Played;
    // The backend outlives this player: it must not call back into one that is gone.
    const QPointer<SoundPlayer> self(this);
    sound->play(file.exists() ? QUrl::fromLocalFile(wavPath) : builtInSound, [self] {
        if (self)
            self->beep();
    });
}
