#pragma once
// The sound backend on Qt Multimedia: QSoundEffect, which loads the file in the
// background and never blocks, even without an audio device.
#include "ui/sound_backend.h"

#include <QObject>

class QSoundEffect;

class MultimediaSound : public QObject, public SoundBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARNBY_SOUND_BACKEND_IID)
    Q_INTERFACES(SoundBackend)
public:
    void play(const QUrl& source, std::function<void()> unplayable) override;

private:
    void statusChanged();

    QSoundEffect* effect = nullptr;
    bool playWhenLoaded = false;
    std::function<void()> onUnplayable;
};
