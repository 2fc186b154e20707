// tarnby --make-certificate, run as the program itself on a real data folder: the key
// and certificate written owner-only, named in WEB_CERT and WEB_KEY, the fingerprint
// printed the browser's way; nothing made beside a running station.
#include "program_run.h"
#include "temp_folder.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QTest>

namespace {
programrun::Run tarnby(const TempFolder& tmp, QStringList arguments) {
    arguments << QStringLiteral("--data-dir") << tmp.path();
    return programrun::run(arguments);
}
} // namespace

class TestCertificateCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void makesKeyAndCertificateForThisComputer();
    void nothingIsMadeBesideARunningStation();
};

void TestCertificateCommand::makesKeyAndCertificateForThisComputer() {
    TempFolder tmp;
    const programrun::Run made = tarnby(tmp, {"--make-certificate"});
    if (made.err.contains("built without OpenSSL"))
        QSKIP("this build cannot make certificates");
    QVERIFY2(made.exitCode == 0, made.err.constData());
    for (const char* name : {"web_cert.pem", "web_key.pem"}) {
        const QString path = tmp.path() + QLatin1Char('/') + QLatin1String(name);
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }
    const QByteArray ini = tmp.read("tarnby.ini");
    QVERIFY(ini.contains("WEB_CERT=" + (tmp.path() + QStringLiteral("/web_cert.pem")).toUtf8()));
    QVERIFY(ini.contains("WEB_KEY=" + (tmp.path() + QStringLiteral("/web_key.pem")).toUtf8()));

    const QList<QSslCertificate> chain = QSslCertificate::fromData(tmp.read("web_cert.pem"));
    QCOMPARE(chain.size(), 1);
    const QSslCertificate& certificate = chain.first();
    QVERIFY(certificate.isSelfSigned());
    QVERIFY(certificate.expiryDate() > QDateTime::currentDateTimeUtc().addDays(800));
    const auto alternatives = certificate.subjectAlternativeNames();
    QVERIFY(alternatives.values(QSsl::DnsEntry).contains(QStringLiteral("localhost")));
    QVERIFY(alternatives.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));
    QVERIFY(!QSslKey(tmp.read("web_key.pem"), QSsl::Ec).isNull());
    // The fingerprint as a browser shows it.
    const QByteArray fingerprint =
        certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper();
    QVERIFY2(made.out.contains("SHA-256 fingerprint: " + fingerprint), made.out.constData());

    // Made again: a new key, the same settings.
    QVERIFY(tarnby(tmp, {"--make-certificate"}).exitCode == 0);
    QVERIFY(QSslCertificate::fromData(tmp.read("web_cert.pem")).first() != certificate);
}

void TestCertificateCommand::nothingIsMadeBesideARunningStation() {
    TempFolder tmp;
    const std::unique_ptr<QProcess> station = programrun::startStation(tmp.path(), true);
    QVERIFY(station);
    QTRY_VERIFY_WITH_TIMEOUT(tmp.exists("tarnby.lock") && tmp.exists("tarnby.ini"), 60000);
    const programrun::Run made = tarnby(tmp, {"--make-certificate"});
    QCOMPARE(made.exitCode, 1);
    QVERIFY2(made.err.contains("nothing was made"), made.err.constData());
    QVERIFY(!tmp.exists("web_key.pem"));
    programrun::stopStation(*station);
}

QTEST_GUILESS_MAIN(TestCertificateCommand)
#include "tst_certificate_command.moc"
