#pragma once
// One running station per data folder: a lock file in the folder (tarnby.lock) held as long
// as the station runs, so that a second station, or `tarnby --set`, does not write the
// same tarnby.ini, pending.lst and message.arc and send the same messages. A lock left by a
// process that is gone (a crash, a kill) is taken over; one of a running process never
// ages out.
#include <QLockFile>
#include <QString>
#include <memory>

class DataFolderLock {
public:
    static constexpr const char* fileName = "tarnby.lock";

    explicit DataFolderLock(const QString& folder);
    ~DataFolderLock();

    // Takes the lock without waiting. False when another process holds it (see holder())
    // or the lock file cannot be made (see error()).
    bool tryLock();
    bool isLocked() const { return lock->isLocked(); }
    // Who holds the lock, as "process 1234 (tarnby) on host": empty when unknown.
    QString holder() const;
    // Why the lock could not be taken, for a message.
    QString error() const;

private:
    std::unique_ptr<QLockFile> lock;
    QString path;
};
