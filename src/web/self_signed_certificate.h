#pragma once
// A key and a self-signed certificate for the browser page over HTTPS on the LAN: an
// EC P-256 key, the certificate valid for 825 days (the longest a phone takes) for this
// computer's host names and addresses, made with OpenSSL's library.
#include <QByteArray>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

struct MadeCertificate {
    QByteArray keyPem;
    QByteArray certificatePem;
    QString error; // empty when made
};

// `names`: host names and addresses (addresses go in as IP entries); the first is the
// certificate's common name.
MadeCertificate makeSelfSignedCertificate(const QStringList& names);
// "AB:CD:...": the SHA-256 fingerprint a browser shows beside its warning.
QString fingerprintOf(const QSslCertificate& certificate);
