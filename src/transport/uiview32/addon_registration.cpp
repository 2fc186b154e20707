#include "transport/uiview32/addon_registration.h"

#include "base/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace addon {

QString descriptorPath(const QString& folder) {
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QLatin1String(descriptorName);
}

QStringList descriptorLines(const QString& executablePath) {
    const QString quote(QLatin1Char('"'));
    return {QStringLiteral("Tarnby"), quote + QDir::toNativeSeparators(executablePath) + quote,
            QStringLiteral("True"), QStringLiteral("True")};
}

} // namespace addon

namespace {
QString writeError(const QString& path, const QString& error) {
    return QStringLiteral("Cannot write the add-on file %1: %2")
        .arg(QDir::toNativeSeparators(path), error);
}
} // namespace

QString registerAddOn(const Settings& settings, const QString& executablePath) {
    if (!settings.isOn(&Settings::UIVIEW32))
        return {};
    const QString folder = addon::programFolder();
    if (folder.isEmpty())
        return {};
    const QString path = addon::descriptorPath(folder);
    const QFileInfo target(path);
    if (DataFolder(target.path()).exists(target.fileName()))
        return {};

    // The other program reads its add-on files in the system's 8-bit code page, so the
    // descriptor is written in it (not UTF-8): a path with accents must reach it intact.
    QByteArray bytes;
    for (const QString& line : addon::descriptorLines(executablePath))
        bytes += line.toLocal8Bit() + "\r\n";
    QFile file(path);
    // NewOnly: a descriptor that appeared meanwhile is still never overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (file.exists())
            return {};
        return writeError(path, file.errorString());
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        // A half-written descriptor would stop every later start from writing it whole.
        file.remove();
        return writeError(path, error);
    }
    return {};
}
