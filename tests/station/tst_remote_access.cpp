// The remote-access part over a real settings file: the credentials (the password exactly,
// the user name in any case), the rule for the built-in password, and the log-on verdicts
// that the console and the browser face act on.
#include "base/clock.h"
#include "station/remote_access.h"
#include "station/settings_store.h"
#include "station/status_board.h"
#include "temp_folder.h"

#include <QtTest>

using Outcome = RemoteAccess::Verdict::Outcome;
using Budget = RemoteAccess::Budget;

namespace {

struct Fixture {
    explicit Fixture(const QByteArray& password, const QByteArray& user = "Owner") {
        temp.write(QStringLiteral("tarnby.ini"),
                   "ACTUAL_PASSWORD=" + password + "\r\nACTUAL_USERNAME=" + user + "\r\n");
        store.load();
    }
    TempFolder temp;
    StatusBoard status;
    SettingsStore store{temp.folder(), status};
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(21, 0, 0))};
    RemoteAccess access{store, clock};

    // Spends the overall budget from sources other than the ones the test uses.
    void strangersGuess(int count) {
        for (int i = 0; i < count; ++i)
            access.throttle().failed(QStringLiteral("10.9.%1.%2").arg(i / 256).arg(i % 256));
    }
};

} // namespace

class RemoteAccessTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void credentials_data();
    void credentials();
    void builtInPasswordKeepsTheFacesOnThisComputer();
    void failedSourceWaitsEvenWithTheRightPassword();
    void spentBudgetDelaysTheCheckInsteadOfRefusing();
    void confirmingThePasswordCountsAsALogon();
};

void RemoteAccessTest::credentials_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as stored") << QByteArray("Open Sesame") << "Owner"
                               << "Open Sesame" << true;
    QTest::newRow("user name in any case") << QByteArray("Open Sesame") << "oWNER"
                                           << "Open Sesame" << true;
    QTest::newRow("blanks around both") << QByteArray("Open Sesame") << " Owner "
                                        << "  Open Sesame  " << true;
    QTest::newRow("password case counts") << QByteArray("Open Sesame") << "Owner"
                                          << "OPEN SESAME" << false;
    QTest::newRow("password case counts, lower") << QByteArray("Open Sesame") << "Owner"
                                                 << "open sesame" << false;
    QTest::newRow("inner blanks count") << QByteArray("Open Sesame") << "Owner"
                                        << "Open  Sesame" << false;
    QTest::newRow("wrong user") << QByteArray("Open Sesame") << "Sysop"
                                << "Open Sesame" << false;
    QTest::newRow("empty password") << QByteArray("") << "Owner"
                                    << "" << false;
    QTest::newRow("blank password") << QByteArray(" ") << "Owner"
                                    << " " << false;
    QTest::newRow("built-in typed as stored") << QByteArray("RESETTHISKEYFIRST") << "Owner"
                                              << "RESETTHISKEYFIRST" << true;
    QTest::newRow("built-in in another case") << QByteArray("RESETTHISKEYFIRST") << "Owner"
                                              << "resetthiskeyfirst" << false;
    QTest::newRow("non-ASCII exact")
        << QByteArray("p\xc3\xa4ss") << "Owner" << QString::fromUtf8("p\xc3\xa4ss") << true;
    QTest::newRow("non-ASCII other case")
        << QByteArray("p\xc3\xa4ss") << "Owner" << QString::fromUtf8("P\xc3\x84SS") << false;
}

void RemoteAccessTest::credentials() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    Fixture f(stored);
    QCOMPARE(f.access.credentialsMatch(user, password), accepted);
    QCOMPARE(credentialsMatch(f.store.settings(), user, password), accepted);
    const RemoteAccess::Verdict verdict =
        f.access.logOn(QStringLiteral("192.0.2.1"), user, password);
    QCOMPARE(verdict.outcome, accepted ? Outcome::LoggedOn : Outcome::Failed);
    QCOMPARE(f.access.throttle().failureCount(QStringLiteral("192.0.2.1")), accepted ? 0 : 1);
}

void RemoteAccessTest::builtInPasswordKeepsTheFacesOnThisComputer() {
    // The built-in password is known in any spelling: a stored "resetthiskeyfirst" is as
    // public as the one every installation starts with.
    for (const QByteArray& stored : {QByteArray("RESETTHISKEYFIRST"),
                                     QByteArray("ResetThisKeyFirst "), QByteArray("Owner-1")}) {
        Fixture f(stored);
        const bool builtIn = stored != "Owner-1";
        QCOMPARE(f.access.thisComputerOnly(), builtIn);
        QCOMPARE(f.access.listenAddress(),
                 QHostAddress(builtIn ? QHostAddress::LocalHost : QHostAddress::Any));
    }
    QCOMPARE(RemoteAccess::thisComputerOnlyText(RemoteAccess::Face::Console),
             QStringLiteral("Telnet console: this computer only (127.0.0.1) while ACTUAL_PASSWORD "
                            "is the built-in password; change the password to reach the console "
                            "from other computers"));
    QCOMPARE(RemoteAccess::thisComputerOnlyText(RemoteAccess::Face::Browser),
             QStringLiteral("Browser face: this computer only (127.0.0.1) while ACTUAL_PASSWORD "
                            "is the built-in password; change the password to reach the page from "
                            "other computers"));
}

void RemoteAccessTest::failedSourceWaitsEvenWithTheRightPassword() {
    Fixture f("Secret-1");
    const QString source = QStringLiteral("192.0.2.7");
    QCOMPARE(f.access.logOn(source, "owner", "guess").outcome, Outcome::Failed);
    for (const Budget budget : {Budget::Respect, Budget::Waited}) {
        const RemoteAccess::Verdict held = f.access.logOn(source, "owner", "Secret-1", budget);
        QCOMPARE(held.outcome, Outcome::SourceWaits);
        QCOMPARE(held.wait, LogonThrottle::firstWait);
    }
    QCOMPARE(f.access.throttle().failureCount(source), 1); // waiting is no further failure
    f.clock.advanceMs(LogonThrottle::firstWait.count());
    QCOMPARE(f.access.logOn(source, "owner", "Secret-1").outcome, Outcome::LoggedOn);
    QCOMPARE(f.access.throttle().failureCount(source), 0);
}

// Strangers from many addresses have spent the budget and closed the check gate: a log-on
// from a clean source is not refused but checked later; checked then, the right password
// gets in and a wrong one counts and is held.
void RemoteAccessTest::spentBudgetDelaysTheCheckInsteadOfRefusing() {
    Fixture f("Secret-1");
    f.strangersGuess(200);
    const QString owner = QStringLiteral("192.0.2.50");
    const RemoteAccess::Verdict later = f.access.logOn(owner, "owner", "Secret-1");
    QCOMPARE(later.outcome, Outcome::CheckLater);
    QVERIFY(later.wait.count() > 0);
    QCOMPARE(f.access.throttle().failureCount(owner), 0);

    QCOMPARE(f.access.logOn(owner, "owner", "Secret-1", Budget::Waited).outcome, Outcome::LoggedOn);
    const QString stranger = QStringLiteral("192.0.2.51");
    const RemoteAccess::Verdict wrong = f.access.logOn(stranger, "owner", "guess", Budget::Waited);
    QCOMPARE(wrong.outcome, Outcome::Failed);
    QVERIFY(wrong.wait.count() > 0); // answered once the budget has room
    QCOMPARE(f.access.throttle().failureCount(stranger), 1);
}

void RemoteAccessTest::confirmingThePasswordCountsAsALogon() {
    Fixture f("Secret-1");
    const QString source = QStringLiteral("192.0.2.9");
    // Nothing typed is no guess.
    QCOMPARE(f.access.confirmPassword(source, QString()).outcome, Outcome::Failed);
    QCOMPARE(f.access.throttle().failureCount(source), 0);
    QCOMPARE(f.access.confirmPassword(source, "secret-1").outcome, Outcome::Failed);
    QCOMPARE(f.access.throttle().failureCount(source), 1);
    QCOMPARE(f.access.confirmPassword(source, "Secret-1").outcome, Outcome::SourceWaits);
    f.clock.advanceMs(LogonThrottle::firstWait.count());
    QCOMPARE(f.access.confirmPassword(source, "Secret-1").outcome, Outcome::LoggedOn);
}

QTEST_GUILESS_MAIN(RemoteAccessTest)
#include "tst_remote_access.moc"
