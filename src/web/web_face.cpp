/*
 * Starts the station's browser web server and reports each outcome on the status board. start()
 * decides whether to listen at all (a port override, or WEB_ENABLED), picks the port and loads TLS
 * from WEB_CERT and WEB_KEY when either is set. Only once the server listens is it kept in
 * `running`, with its port, scheme, loopback flag and certificate fingerprint recorded;
 * addresses() and the station's page addresses are built from that state. Each failure path
 * returns before `running` is set and puts the reason on the status board. restart() is connected
 * to remoteAccessChanged in the constructor; it stops the current server, clears the port and page
 * addresses, and calls start() again.
 */
#include "web/web_face.h"

#include "web/own_addresses.h"
#include "web/self_signed_certificate.h"

#include "station/station.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslCipher>
#include <QSslKey>
#include <QTimer>

namespace {
// The certificate and key of WEB_CERT and WEB_KEY, or why they cannot be used.
std::optional<QSslConfiguration> tlsFrom(const Settings& settings, QString& error) {
    QFile certFile(settings.WEB_CERT);
    QFile keyFile(settings.WEB_KEY);
    // The certificate is checked before the key, so when both files are unreadable only the
    // WEB_CERT error is reported.
    if (!certFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read WEB_CERT %1: %2")
                    .arg(settings.WEB_CERT, certFile.errorString());
        return std::nullopt;
    }
    if (!keyFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read WEB_KEY %1: %2")
                    .arg(settings.WEB_KEY, keyFile.errorString());
        return std::nullopt;
    }
    // PEM files of a few KB; a file far larger is not one.
    const qint64 limit = 1024 * 1024;
    // QSslCertificate::fromData returns every PEM certificate in the bytes read, so a file holding
    // the site certificate followed by its intermediates yields the whole chain that is served.
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certFile.read(limit), QSsl::Pem);
    const QByteArray keyBytes = keyFile.read(limit);
    // The settings do not say what kind of key it is, so RSA is tried first and EC only when the
    // RSA parse gives a null key; a key of any other type stays null.
    QSslKey key(keyBytes, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Ec, QSsl::Pem);
    // When both are missing, the certificate message is the one reported.
    if (chain.isEmpty() || key.isNull()) {
        error = chain.isEmpty() ? QStringLiteral("WEB_CERT holds no PEM certificate")
                                : QStringLiteral("WEB_KEY holds no PEM private key (RSA or EC)");
        return std::nullopt;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    // Browsers are not asked for a client certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // TLS 1.2 with forward-secret AEAD suites only (the common "intermediate" profile);
    // TLS 1.3 with its own suites, all of them forward-secret AEAD.
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    static const QStringList intermediate{
        QStringLiteral("ECDHE-ECDSA-AES128-GCM-SHA256"),
        QStringLiteral("ECDHE-RSA-AES128-GCM-SHA256"),
        QStringLiteral("ECDHE-ECDSA-AES256-GCM-SHA384"),
        QStringLiteral("ECDHE-RSA-AES256-GCM-SHA384"),
        QStringLiteral("ECDHE-ECDSA-CHACHA20-POLY1305"),
        QStringLiteral("ECDHE-RSA-CHACHA20-POLY1305"),
        QStringLiteral("DHE-RSA-AES128-GCM-SHA256"),
        QStringLiteral("DHE-RSA-AES256-GCM-SHA384"),
        QStringLiteral("DHE-RSA-CHACHA20-POLY1305"),
    };
    // Keeps only suites this TLS backend supports: every TLS 1.3 suite, plus those TLS 1.2 suites
    // named in `intermediate`. A listed name the backend lacks is simply absent, and because
    // setCiphers replaces the default list, no other TLS 1.2 suite is offered.
    QList<QSslCipher> ciphers;
    for (const QSslCipher& cipher : QSslConfiguration::supportedCiphers())
        if (cipher.protocol() == QSsl::TlsV1_3 || intermediate.contains(cipher.name()))
            ciphers.append(cipher);
    configuration.setCiphers(ciphers);
    return configuration;
}
} // namespace

WebFace::WebFace(Station& station, QObject* parent) : QObject(parent), station(station) {
    connect(&station, &Station::remoteAccessChanged, this, &WebFace::restart);
}

WebFace::~WebFace() = default;

void WebFace::start() {
    const Settings& settings = station.settings();
    // An override port wins even while WEB_ENABLED is off.
    const bool wanted = portOverride || settings.isOn(&Settings::WEB_ENABLED);
    if (!wanted)
        return;
    quint16 port = 0;
    if (portOverride) {
        // An override of 0 is passed on unchanged; the status line and port() show whatever port
        // server->start() returns.
        port = *portOverride;
    } else {
        const std::optional<quint16> configured = settings.port(&Settings::WEB_PORT);
        if (!configured) {
            station.statusBoard().setStatus(
                QStringLiteral("Browser face off: WEB_PORT %1 is not a port from 1 to 65535")
                    .arg(settings.WEB_PORT));
            return;
        }
        port = *configured;
    }
    std::optional<QSslConfiguration> tls;
    // Either path alone turns TLS on, so tlsFrom then fails on the one left empty and the face
    // stays off.
    if (!settings.WEB_CERT.isEmpty() || !settings.WEB_KEY.isEmpty()) {
        QString error;
        tls = tlsFrom(settings, error);
        if (!tls) {
            // Never falls back to plain HTTP when TLS was asked for.
            station.statusBoard().setStatus(QStringLiteral("Browser face off: ") + error);
            return;
        }
    }
    const RemoteAccess& access = station.remoteAccess();
    const bool loopbackOnly = access.thisComputerOnly();
    // The server is kept only if it listens; on any early return below, the unique_ptr destroys
    // it.
    auto server = std::make_unique<WebServer>(station, systemClock);
    server->setLoopbackOnly(loopbackOnly);
    QString error;
    listening = server->start(access.listenAddress(), port, tls, error);
    // server->start() returns the port it listens on, or 0 on failure.
    if (listening == 0) {
        station.statusBoard().setStatus(
            QStringLiteral("Browser face off: cannot listen on port %1: %2").arg(port).arg(error));
        return;
    }
    running = std::move(server);
    secure = tls.has_value();
    thisComputerOnly = loopbackOnly;
    // localCertificate() is the first certificate of the chain, so the fingerprint is that of the
    // site certificate, not of its issuers.
    certificateFingerprint = tls && !tls->localCertificate().isNull()
                                 ? fingerprintOf(tls->localCertificate())
                                 : QString();
    QString started = loopbackOnly
                          ? RemoteAccess::thisComputerOnlyText(RemoteAccess::Face::Browser)
                          : QStringLiteral("Browser face on port %1 (%2)")
                                .arg(listening)
                                .arg(tls ? QStringLiteral("https") : QStringLiteral("http"));
    if (const QStringList where = addresses(); !where.isEmpty())
        started += QStringLiteral(": open ") + where.join(QStringLiteral(" or ")) +
                   QStringLiteral(" on a phone or computer of this network");
    station.statusBoard().setStatus(started);
    // Must follow the assignments to `running` and `thisComputerOnly`, since addresses() returns
    // an empty list before them.
    station.setPageAddresses(addresses(), certificateFingerprint);
    if (!certificateFingerprint.isEmpty())
        station.statusBoard().setStatus(
            QStringLiteral("Browser face certificate SHA-256 fingerprint: ") +
            certificateFingerprint);
    if (const QString& problem = running->sessions().fileProblem(); !problem.isEmpty())
        station.statusBoard().tell(QStringLiteral("Browser face: ") + problem);
}

QStringList WebFace::addresses() const {
    QStringList list;
    if (!running || thisComputerOnly)
        return list;
    const QHostAddress listened = station.remoteAccess().listenAddress();
    // An interface address is listed when the listen address is a wildcard that covers its family
    // or is that very address; each becomes one page URL with the listening port and scheme.
    for (const QHostAddress& address : lanAddresses())
        if (listened.isEqual(QHostAddress::Any, QHostAddress::TolerantConversion) ||
            listened == QHostAddress::AnyIPv6 || listened == address ||
            (listened == QHostAddress::AnyIPv4 &&
             address.protocol() == QAbstractSocket::IPv4Protocol))
            list << pageAddress(address, listening, secure);
    return list;
}

void WebFace::restart() {
    // Open sessions end: they logged on with the old user name and password. The old
    // server stays a moment so that the answer to the request that saved the settings
    // still leaves.
    if (running) {
        // Ownership moves from `running` to Qt's object tree: deleteLater runs two seconds on, and
        // parenting to this face also deletes the old server if the face is destroyed first.
        running->stop();
        WebServer* old = running.release();
        old->setParent(this);
        QTimer::singleShot(2000, old, &QObject::deleteLater);
    }
    // Cleared first so that port() and the page addresses read as off if start() fails below.
    listening = 0;
    station.setPageAddresses({}, {});
    start();
}
