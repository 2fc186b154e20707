// A process killed (SIGKILL) in the middle of a burst of settings changes: the settings
// file is afterwards always one whole version of it, old or new, never a torn one, and
// killed changes leave nothing else behind but, at worst, a complete temporary copy.
#include "temp_folder.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Lines the burst never touches: they make each write long enough to be cut.
QByteArray otherLines() {
    QByteArray lines = "COMMS_TYPE=NONE\r\nHOME_CALLSIGN=K0TST\r\n";
    for (int i = 0; i < 400; ++i)
        lines += "NOTE" + QByteArray::number(i) + "=kept as written, line after line\r\n";
    return lines;
}

} // namespace

class SettingsKillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedDuringABurstLeavesAWholeFile();
};

void SettingsKillTest::killedDuringABurstLeavesAWholeFile() {
    TempFolder tmp;
    tmp.write("tarnby.ini", otherLines() + "SEQUENCE_NUMBER=0\r\n");
    const QRegularExpression lastLine(QStringLiteral("^SEQUENCE_NUMBER=(\\d+)\r\n$"));
    int previous = 0;
    for (int round = 0; round < 25; ++round) {
        QProcess burst;
        burst.start(QStringLiteral(SETTINGS_BURST_BINARY), {tmp.path()});
        QVERIFY2(burst.waitForStarted(10000), qPrintable(burst.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(burst.canReadLine() || burst.state() != QProcess::Running, 10000);
        QCOMPARE(burst.state(), QProcess::Running);
        QTest::qWait(round % 5); // the kill lands at different points of a write
        burst.kill();
        QVERIFY(burst.waitForFinished(10000));
        QCOMPARE(burst.exitStatus(), QProcess::CrashExit);

        const QByteArray after = tmp.read("tarnby.ini");
        QVERIFY2(after.startsWith(otherLines()), "the untouched lines were damaged");
        const auto match = lastLine.match(QString::fromLatin1(after.mid(otherLines().size())));
        QVERIFY2(match.hasMatch(), after.right(80).constData());
        const int number = match.captured(1).toInt();
        QVERIFY2(number > previous, "the burst wrote nothing new before the kill");
        previous = number;
    }
    // Besides the file, a kill that lands between writing the complete temporary copy and
    // renaming it leaves that copy ("tarnby.ini." and six letters or digits); nothing else
    // may appear.
    const QRegularExpression copyName(QStringLiteral("^tarnby\\.ini\\.[A-Za-z0-9]{6}$"));
    QStringList names = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(names.removeAll(QStringLiteral("tarnby.ini")) == 1);
    for (const QString& name : names)
        QVERIFY2(copyName.match(name).hasMatch(), qPrintable(name));
}

QTEST_GUILESS_MAIN(SettingsKillTest)
#include "tst_settings_kill.moc"
