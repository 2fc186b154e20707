#include "web/self_signed_certificate.h"

#include <QHostAddress>

#ifdef TARNBY_HAVE_OPENSSL
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {
template <auto Free> struct Deleter {
    template <typename T> void operator()(T* pointer) const { Free(pointer); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;

QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? QByteArray(data, size) : QByteArray();
}

bool addExtension(X509* certificate, int nid, const QByteArray& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    ExtPtr extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.constData()));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}
} // namespace

MadeCertificate makeSelfSignedCertificate(const QStringList& names) {
    MadeCertificate made;
    if (names.isEmpty()) {
        made.error = QStringLiteral("no host name to make a certificate for");
        return made;
    }
    KeyPtr key(EVP_EC_gen("P-256"));
    CertPtr certificate(X509_new());
    if (!key || !certificate) {
        made.error = QStringLiteral("OpenSSL could not make a key");
        return made;
    }
    X509* cert = certificate.get();
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7F; // a positive serial number
    std::unique_ptr<BIGNUM, Deleter<BN_free>> number(BN_bin2bn(serial, sizeof serial, nullptr));
    const QByteArray commonName = names.first().left(64).toUtf8();
    QStringList alternatives;
    for (const QString& name : names) {
        QHostAddress address;
        alternatives << (address.setAddress(name) ? QStringLiteral("IP:") + address.toString()
                                                  : QStringLiteral("DNS:") + name);
    }
    alternatives.removeDuplicates();
    X509_NAME* subject = X509_get_subject_name(cert);
    const bool ok =
        X509_set_version(cert, 2) == 1 && number &&
        BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(cert)) &&
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600) &&
        X509_gmtime_adj(X509_getm_notAfter(cert), 825L * 24 * 3600) &&
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(commonName.constData()),
                                   int(commonName.size()), -1, 0) == 1 &&
        X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>("Tarnby"), -1, -1,
                                   0) == 1 &&
        X509_set_issuer_name(cert, subject) == 1 && X509_set_pubkey(cert, key.get()) == 1 &&
        addExtension(cert, NID_subject_alt_name, alternatives.join(QLatin1Char(',')).toUtf8()) &&
        addExtension(cert, NID_basic_constraints, "critical,CA:FALSE") &&
        addExtension(cert, NID_ext_key_usage, "serverAuth") &&
        X509_sign(cert, key.get(), EVP_sha256()) > 0;
    BioPtr keyOut(BIO_new(BIO_s_mem()));
    BioPtr certOut(BIO_new(BIO_s_mem()));
    if (!ok || !keyOut || !certOut ||
        PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) !=
            1 ||
        PEM_write_bio_X509(certOut.get(), cert) != 1) {
        made.error = QStringLiteral("OpenSSL could not make the certificate");
        return made;
    }
    made.keyPem = bioBytes(keyOut.get());
    made.certificatePem = bioBytes(certOut.get());
    return made;
}
#else
MadeCertificate makeSelfSignedCertificate(const QStringList&) {
    return {
        {},
        {},
        QStringLiteral("this build of Tarnby cannot make certificates (built without OpenSSL)")};
}
#endif

QString fingerprintOf(const QSslCertificate& certificate) {
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}
