// The built-in directory of services: every line of the file is read (none silently left
// out), every service names its source in the header, and a malformed line is skipped.
#include "messaging/service_directory.h"

#include <QFile>
#include <QTest>

class TestServiceDirectory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyLineIsAServiceWithItsSource();
    void malformedLinesAreLeftOut();
};

void TestServiceDirectory::everyLineIsAServiceWithItsSource() {
    QFile file(QStringLiteral(TARNBY_SOURCE_DIR "/src/messaging/resources/services.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QString header;
    int serviceLines = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            header += line + QLatin1Char('\n');
        else if (!line.trimmed().isEmpty())
            ++serviceLines;
    }
    const QList<ServiceEntry>& services = knownServices();
    QCOMPARE(services.size(), serviceLines);
    for (const ServiceEntry& service : services) {
        QVERIFY2(header.contains(QLatin1Char(' ') + service.call + QLatin1Char(' ')) ||
                     header.contains(QLatin1Char(' ') + service.call + QLatin1Char(',')),
                 qPrintable(service.call + " has no source in the header"));
        QVERIFY(serviceFor(service.call.toLower()) != nullptr);
        // Each built-in description is marked for the translators, as written in the file.
        QVERIFY2(service.whatWords().sourceText() != nullptr,
                 qPrintable(service.call + " has a description the translators never see"));
        QCOMPARE(service.whatWords().english(), service.what);
    }
    const ServiceEntry ownLine{QStringLiteral("ECHO"), QStringLiteral("echoes"), {}};
    QVERIFY(ownLine.whatWords().sourceText() == nullptr); // another file's, shown as written
    QVERIFY(serviceFor(QStringLiteral("WXBOT"))->how.contains(QLatin1String("brief|full")));
    QCOMPARE(serviceFor(QStringLiteral("K0CALL")), nullptr);
}

void TestServiceDirectory::malformedLinesAreLeftOut() {
    const QList<ServiceEntry> read = readServiceLines(
        {QStringLiteral("# comment"), QStringLiteral(""), QStringLiteral("ECHO | echoes | text"),
         QStringLiteral("TWO | fields only"), QStringLiteral("BAD CALL | x | y"),
         QStringLiteral("TOOLONGCALL | x | y"), QStringLiteral("OK | what | how | with bar")});
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0).call, QStringLiteral("ECHO"));
    QCOMPARE(read.at(1).how, QStringLiteral("how | with bar"));
}

QTEST_GUILESS_MAIN(TestServiceDirectory)
#include "tst_service_directory.moc"
