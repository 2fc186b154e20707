#pragma once
// The announcement sound: default.wav from the program folder, played without holding
// up the program; the program's own chime when the folder has none. The sound backend
// (a module on Qt Multimedia) is loaded on the first sound, not at start-up. An
// unplayable file, or no backend to load, gives the desktop's beep instead.
#include <QObject>
#include <QString>
#include <QStringList>

class QPluginLoader;
class SoundBackend;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // The file name of the backend module, and the folders searched for it (next to the
    // program in the build tree, and where it is installed).
    static const QString backendFileName;
    static QStringList defaultBackendFolders();

    explicit SoundPlayer(QObject* parent = nullptr);
    SoundPlayer(QStringList backendFolders, QObject* parent);
    ~SoundPlayer() override;

    void playSound(const QString& wavPath);

    enum class Outcome { None, Played, Beeped };
    // What the last playSound did: started the sound, or beeped.
    Outcome lastOutcome() const { return outcome; }
    // Whether the backend module has been loaded.
    bool backendLoaded() const { return backend != nullptr; }

private:
    SoundBackend* loadBackend();
    void beep();

    QStringList folders;
    QPluginLoader* loader = nullptr;
    SoundBackend* backend = nullptr;
    bool loadTried = false;
    Outcome outcome = Outcome::None;
};
