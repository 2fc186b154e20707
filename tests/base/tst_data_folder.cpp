// Which folder holds the program's files, and finding files whatever their letter case.
#include "base/data_folder.h"
#include "temp_folder.h"

#include <QDir>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choice_data();
    void choice();
    void uncreatableFolderIsReported();
    void fileNamesIgnoreCase();
};

void TestDataFolder::choice_data() {
    QTest::addColumn<bool>("giveExplicit");
    QTest::addColumn<QString>("settingsBesideProgram"); // "" for none
    // Order of choice: an explicit folder first, then the program folder if a settings file is
    // there, otherwise the per-user folder.
    QTest::addColumn<QString>("expected");              // explicit, program or user
    QTest::newRow("explicit wins over a settings file beside the program") << true << "tarnby.ini"
                                                                           << "explicit";
    QTest::newRow("portable: settings beside the program") << false << "tarnby.ini"
                                                           << "program";
    // The settings file beside the program is found whatever its letter case.
    QTest::newRow("portable: upper-case settings name") << false << "TARNBY.INI"
                                                        << "program";
    QTest::newRow("no settings beside the program: per-user folder") << false << ""
                                                                     << "user";
}

void TestDataFolder::choice() {
    QFETCH(bool, giveExplicit);
    QFETCH(QString, settingsBesideProgram);
    QFETCH(QString, expected);
    TempFolder tmp;
    const QString program = tmp.file("program");
    // Several missing levels deep, to show the chosen folder is created with all its parents.
    const QString user = tmp.file("user/deeper/tarnby");
    const QString explicitDir = tmp.file("explicit");
    QVERIFY(QDir().mkpath(program));
    if (!settingsBesideProgram.isEmpty())
        tmp.write("program/" + settingsBesideProgram, "COMMS_TYPE=NONE\r\n");

    QString error;
    const QString chosen =
        DataFolder::choose(giveExplicit ? explicitDir : QString(), program, user, &error);
    const QString want = expected == "explicit"  ? explicitDir
                         : expected == "program" ? program
                                                 : user;
    // The result is the cleaned form of the chosen path.
    QCOMPARE(chosen, QDir::cleanPath(want));
    QVERIFY(QDir(chosen).exists()); // created when missing
    QVERIFY(error.isEmpty());
}

void TestDataFolder::uncreatableFolderIsReported() {
    TempFolder tmp;
    // A plain file stands where a parent folder would have to go.
    tmp.write("plainfile", "x");
    QString error;
    // When the folder cannot be made, the result is empty and the error text names the path.
    QCOMPARE(DataFolder::choose(tmp.file("plainfile/sub"), {}, {}, &error), QString());
    QVERIFY(error.contains("plainfile"));
}

void TestDataFolder::fileNamesIgnoreCase() {
    TempFolder tmp;
    tmp.write("Message.ARC", "x");
    const DataFolder folder = tmp.folder();
    QVERIFY(folder.exists("message.arc"));
    // `file` returns the name as it is on disk when a match exists in any letter case.
    QCOMPARE(folder.file("MESSAGE.arc"), tmp.file("Message.ARC"));
    QVERIFY(!folder.exists("contacts.lst"));
    // With no match, `file` returns the asked name joined to the folder.
    QCOMPARE(folder.file("contacts.lst"), tmp.file("contacts.lst"));
    QVERIFY(QDir(tmp.path()).mkdir("default.wav"));
    // Only regular files count, so a folder with a matching name is not found.
    QVERIFY(!folder.exists("DEFAULT.WAV")); // a folder is not a file
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
