/*
 * Plays sound files through one QSoundEffect that is created on first use and reused. play plays
 * at once when the effect is ready, calls the given callback on error, and otherwise marks the
 * play as pending. statusChanged finishes a pending play once loading ends in Ready or Error.
 */
#include "ui/multimedia_sound/multimedia_sound.h"

#include <QSoundEffect>

void MultimediaSound::play(const QUrl& source, std::function<void()> unplayable) {
    if (!effect) {
        effect = new QSoundEffect(this);
        connect(effect, &QSoundEffect::statusChanged, this, &MultimediaSound::statusChanged);
    }
    // The latest callback replaces any earlier one, so a pending play reports to the newest
    // caller.
    onUnplayable = std::move(unplayable);
    // Only a changed source is set, so an already loaded file is not loaded again.
    if (effect->source() != source)
        effect->setSource(source); // loads in the background
    switch (effect->status()) {
    case QSoundEffect::Ready:
        effect->play();
        break;
    case QSoundEffect::Error:
        if (onUnplayable)
            onUnplayable();
        break;
    default:
        playWhenLoaded = true;
        break;
    }
}

void MultimediaSound::statusChanged() {
    if (!playWhenLoaded)
        return;
    if (effect->status() == QSoundEffect::Ready) {
        playWhenLoaded = false;
        effect->play();
    } else if (effect->status() == QSoundEffect::Error) {
        playWhenLoaded = false;
        if (onUnplayable)
            onUnplayable();
    }
}
