#include "app/certificate_command.h"

#include "app/settings_command.h"
#include "base/data_folder.h"
#include "base/data_folder_lock.h"
#include "web/own_addresses.h"
#include "web/self_signed_certificate.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QSslCertificate>
#include <QStandardPaths>
#include <cstdio>

namespace {
void printError(const QString& text) {
    std::fprintf(stderr, "tarnby: %s\n", text.toUtf8().constData());
}

// Written whole or not at all, readable by its owner only.
QString writeOwnerOnly(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}
} // namespace

int runMakeCertificate(const QString& dataDir) {
    QCoreApplication::setApplicationName(QStringLiteral("tarnby"));
    QString error;
    const QString folder = DataFolder::choose(
        dataDir, QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), &error, true);
    if (folder.isEmpty()) {
        printError(error);
        return 1;
    }
    {
        // A running station would keep its old certificate and write its settings over
        // the new names.
        DataFolderLock lock(folder);
        if (!lock.tryLock()) {
            printError(lock.error() + QStringLiteral(": stop it first; nothing was made"));
            return 1;
        }
    }
    // The host name first: it becomes the common name a browser shows.
    QStringList names = namesOfThisComputer();
    if (names.size() > 1 && names.at(0) == QLatin1String("localhost"))
        names.move(1, 0);
    const MadeCertificate made = makeSelfSignedCertificate(names);
    if (!made.error.isEmpty()) {
        printError(made.error);
        return 1;
    }
    const DataFolder data(folder);
    const QString keyPath = data.file(QStringLiteral("web_key.pem"));
    const QString certificatePath = data.file(QStringLiteral("web_cert.pem"));
    for (const auto& [path, bytes] :
         {std::pair{keyPath, made.keyPem}, std::pair{certificatePath, made.certificatePem}}) {
        if (const QString writeError = writeOwnerOnly(path, bytes); !writeError.isEmpty()) {
            printError(writeError);
            return 1;
        }
    }
    SettingsRequest request;
    request.assignments = {QStringLiteral("WEB_CERT=") + certificatePath,
                           QStringLiteral("WEB_KEY=") + keyPath};
    if (const int code = runSettingsCommand(request, dataDir); code != 0)
        return code;
    const QList<QSslCertificate> certificate =
        QSslCertificate::fromData(made.certificatePem, QSsl::Pem);
    std::printf("Certificate for %s\nin %s, key in %s\nSHA-256 fingerprint: %s\n",
                qPrintable(names.join(QStringLiteral(", "))), qPrintable(certificatePath),
                qPrintable(keyPath),
                certificate.isEmpty() ? "?" : qPrintable(fingerprintOf(certificate.first())));
    return 0;
}
