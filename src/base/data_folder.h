#pragma once
#include <QString>

// The one folder that holds every file of the program. File names are matched
// without regard to letter case, so TARNBY.INI and tarnby.ini are the same file.
class DataFolder {
public:
    DataFolder() = default;
    explicit DataFolder(QString path);

    const QString& path() const { return folderPath; }

    // The path of the file called `name` (any case): the existing entry when there is
    // one, else the folder followed by `name` as given.
    QString file(const QString& name) const;
    bool exists(const QString& name) const;

    // Where the program keeps its files: `explicitDir` when given; else the executable's
    // folder when a settings file already stands there; else `perUserDir`. The chosen
    // folder is created when missing, unless `create` is false: then a missing folder is
    // an error of its own. Returns an empty path and sets `error` when it cannot be
    // created (or does not exist).
    static QString choose(const QString& explicitDir, const QString& executableDir,
                          const QString& perUserDir, QString* error, bool create = true);

private:
    QString findEntry(const QString& name) const;
    QString folderPath;
};
