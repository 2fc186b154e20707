#include "ui/sound_player.h"

#include <QApplication>
#include <QFileInfo>
#ifdef TARNBY_HAVE_MULTIMEDIA
#include <QSoundEffect>
#include <QUrl>
#endif

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

#ifdef TARNBY_HAVE_MULTIMEDIA
namespace {
// A sound is loaded whole into memory: a file far larger than any notification sound is
// refused rather than read.
constexpr qint64 maxSoundBytes = 8 * 1024 * 1024;

// The program's own chime, played when the program folder has no sound of its own.
const QUrl builtInSound(QStringLiteral("qrc:/sounds/chime.wav"));
} // namespace

void SoundPlayer::playSound(const QString& wavPath) {
    const QFileInfo file(wavPath);
    if (file.exists() && (!file.isFile() || file.size() > maxSoundBytes)) {
        QApplication::beep();
        return;
    }
    if (!effect) {
        effect = new QSoundEffect(this);
        connect(effect, &QSoundEffect::statusChanged, this, &SoundPlayer::statusChanged);
    }
    const QUrl source = file.exists() ? QUrl::fromLocalFile(wavPath) : builtInSound;
    if (effect->source() != source)
        effect->setSource(source); // loads in the background
    switch (effect->status()) {
    case QSoundEffect::Ready:
        effect->play();
        break;
    case QSoundEffect::Error:
        QApplication::beep();
        break;
    default:
        playWhenLoaded = true;
        break;
    }
}

void SoundPlayer::statusChanged() {
    if (!playWhenLoaded)
        return;
    if (effect->status() == QSoundEffect::Ready) {
        playWhenLoaded = false;
        effect->play();
    } else if (effect->status() == QSoundEffect::Error) {
        playWhenLoaded = false;
        QApplication::beep();
    }
}
#else
void SoundPlayer::playSound(const QString& wavPath) {
    Q_UNUSED(wavPath);
    QApplication::beep();
}

void SoundPlayer::statusChanged() {}
#endif
