#pragma once
// What a sound backend module offers: playing one sound without holding up the program.
// The module (a Qt plugin) is loaded on the first sound only, so that its libraries cost
// nothing at start-up and nothing at all when no sound is ever played.
#include <QUrl>
#include <QtPlugin>
#include <functional>

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Starts playing `source` (a local file or a resource). `unplayable` is called,
    // perhaps later, when the sound cannot be played.
    virtual void play(const QUrl& source, std::function<void()> unplayable) = 0;
};

#define TARNBY_SOUND_BACKEND_IID "org.tarnby.SoundBackend/1"
Q_DECLARE_INTERFACE(SoundBackend, TARNBY_SOUND_BACKEND_IID)
