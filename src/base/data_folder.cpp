#include "base/data_folder.h"

#include <QDir>
#include <QFileInfo>

DataFolder::DataFolder(QString path) : folderPath(QDir::cleanPath(std::move(path))) {}

QString DataFolder::findEntry(const QString& name) const {
    if (folderPath.isEmpty())
        return {};
    const QDir dir(folderPath);
#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
    // A plain file of the given name first: the common case needs no listing. Where the
    // file system ignores case this would find TARNBY.INI as tarnby.ini, and a file
    // replaced under that name would change its case: there the listing gives the name.
    if (QFileInfo(dir.filePath(name)).isFile())
        return name;
#endif
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString DataFolder::file(const QString& name) const {
    const QString entry = findEntry(name);
    return QDir(folderPath).filePath(entry.isEmpty() ? name : entry);
}

bool DataFolder::exists(const QString& name) const {
    return !findEntry(name).isEmpty();
}

QString DataFolder::choose(const QString& explicitDir, const QString& executableDir,
                           const QString& perUserDir, QString* error, bool create) {
    QString chosen;
    if (!explicitDir.isEmpty())
        chosen = explicitDir;
    else if (!executableDir.isEmpty() && DataFolder(executableDir).exists("tarnby.ini"))
        chosen = executableDir;
    else
        chosen = perUserDir;
    chosen = QDir::cleanPath(QDir(chosen).absolutePath());
    if (!create && !QFileInfo(chosen).isDir()) {
        if (error)
            *error = QStringLiteral("The data folder %1 does not exist").arg(chosen);
        return {};
    }
    if (!QDir().mkpath(chosen)) {
        if (error)
            *error = QStringLiteral("Cannot create the data folder %1").arg(chosen);
        return {};
    }
    return chosen;
}
