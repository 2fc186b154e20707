/*
 * Decides whether a remote log-on or a password confirmation may be checked, checks it against the
 * settings, and reports the result to the LogonThrottle. mustWait() asks the throttle whether this
 * source, and then the overall budget, must wait. Only when neither must wait does judge() compare
 * the credentials and record a success or failure. The listen address depends on whether the
 * password is still the built-in one.
 */
#include "station/remote_access.h"

#include "base/blanks.h"
#include "station/settings_store.h"

using Outcome = RemoteAccess::Verdict::Outcome;

bool passwordMatches(const Settings& settings, const QString& password) {
    // Blanks are trimmed from both sides of the comparison. An empty typed password never matches,
    // even if the stored one is empty.
    const QStringView typed = trimBlanks(QStringView(password));
    return !typed.isEmpty() && typed == trimBlanks(QStringView(settings.ACTUAL_PASSWORD));
}

bool credentialsMatch(const Settings& settings, const QString& username, const QString& password) {
    // The user name is compared after trimming and upper-casing both sides. The password is
    // compared as passwordMatches() compares it.
    return passwordMatches(settings, password) &&
           trimBlanks(username).toUpper() == trimBlanks(settings.ACTUAL_USERNAME).toUpper();
}

RemoteAccess::RemoteAccess(const SettingsStore& store, const Clock& clock)
    : store(store), logonThrottle(clock) {}

bool RemoteAccess::credentialsMatch(const QString& username, const QString& password) const {
    return ::credentialsMatch(store.settings(), username, password);
}

bool RemoteAccess::thisComputerOnly() const {
    return usesBuiltInPassword(store.settings());
}

QHostAddress RemoteAccess::listenAddress() const {
    return thisComputerOnly() ? QHostAddress(QHostAddress::LocalHost)
                              : QHostAddress(QHostAddress::Any);
}

QString RemoteAccess::thisComputerOnlyText(Face face) {
    const bool console = face == Face::Console;
    return QStringLiteral("%1: this computer only (127.0.0.1) while ACTUAL_PASSWORD is the "
                          "built-in password; change the password to reach %2 from other computers")
        .arg(console ? QStringLiteral("Telnet console") : QStringLiteral("Browser face"),
             console ? QStringLiteral("the console") : QStringLiteral("the page"));
}

// The per-source wait is checked first and applies even with Budget::Waited. Only a log-on that
// has not yet waited is held back for the overall budget.
RemoteAccess::Verdict RemoteAccess::mustWait(const QString& source, Budget budget) const {
    if (const auto wait = logonThrottle.sourceWait(source); wait.count() > 0)
        return {Outcome::SourceWaits, wait};
    if (budget == Budget::Respect) {
        if (const auto wait = logonThrottle.waitBeforeCheck(source); wait.count() > 0)
            return {Outcome::CheckLater, wait};
    }
    return {Outcome::LoggedOn, {}};
}

RemoteAccess::Verdict RemoteAccess::judge(const QString& source, bool right) {
    if (right) {
        logonThrottle.succeeded(source);
        return {Outcome::LoggedOn, {}};
    }
    // On a failure, the wait the throttle returns becomes the delay before the failure is
    // answered.
    return {Outcome::Failed, logonThrottle.failed(source)};
}

RemoteAccess::Verdict RemoteAccess::logOn(const QString& source, const QString& username,
                                          const QString& password, Budget budget) {
    if (const Verdict wait = mustWait(source, budget); wait.outcome != Outcome::LoggedOn)
        return wait;
    return judge(source, credentialsMatch(username, password));
}

RemoteAccess::Verdict RemoteAccess::confirmPassword(const QString& source, const QString& password,
                                                    Budget budget) {
    // An empty password is refused before the throttle is asked, so it neither waits nor counts as
    // a guess, and its wait is zero.
    if (password.isEmpty())
        return {Outcome::Failed, {}};
    if (const Verdict wait = mustWait(source, budget); wait.outcome != Outcome::LoggedOn)
        return wait;
    return judge(source, passwordMatches(store.settings(), password));
}
