#pragma once
// The announcement sound: default.wav from the program folder, played without holding
// up the program; the program's own chime when the folder has none. An unplayable file,
// or a build without sound support, gives the desktop's beep instead.
#include <QObject>
#include <QString>

class QSoundEffect;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void playSound(const QString& wavPath);

private:
    void statusChanged();
    QSoundEffect* effect = nullptr;
    bool playWhenLoaded = false;
};
