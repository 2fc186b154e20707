/*
 * Wraps a QLockFile named by fileName inside the folder. tryLock takes it without waiting, and
 * after a failure error() turns QLockFile's error into a message, naming the holder through
 * holder() when another process has the lock.
 */
#include "base/data_folder_lock.h"

#include <QDir>

DataFolderLock::DataFolderLock(const QString& folder)
    : lock(std::make_unique<QLockFile>(QDir(folder).filePath(QLatin1String(fileName)))),
      path(QDir(folder).filePath(QLatin1String(fileName))) {
    // A station runs for months: its lock is stale only when its process is gone.
    lock->setStaleLockTime(0);
}

DataFolderLock::~DataFolderLock() = default;

bool DataFolderLock::tryLock() {
    return lock->tryLock(0);
}

QString DataFolderLock::holder() const {
    qint64 pid = 0;
    QString host;
    QString application;
    // False when the lock file is missing or its contents cannot be read: the holder is then
    // unknown.
    if (!lock->getLockInfo(&pid, &host, &application))
        return {};
    QString text = QStringLiteral("process %1").arg(pid);
    if (!application.isEmpty())
        text += QStringLiteral(" (%1)").arg(application);
    if (!host.isEmpty())
        text += QStringLiteral(" on %1").arg(host);
    return text;
}

QString DataFolderLock::error() const {
    switch (lock->error()) {
    case QLockFile::NoError:
        return {};
    case QLockFile::LockFailedError: {
        const QString who = holder();
        // With a known holder this reads "the data folder is in use by another Tarnby, process
        // 1234 (tarnby) on host (folder/tarnby.lock)".
        return QStringLiteral("the data folder is in use by another Tarnby%1 (%2)")
            .arg(who.isEmpty() ? QString() : QStringLiteral(", ") + who, path);
    }
    case QLockFile::PermissionError:
        return QStringLiteral("cannot make the lock file %1: permission denied").arg(path);
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("cannot make the lock file %1").arg(path);
}
