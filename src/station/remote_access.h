#pragma once
// Who may use the station from another computer, for every face that asks for the
// password (the telnet console, the browser page):
// - The credentials: the user name without regard to letter case, the password exactly
//   (letter case counts); blanks around either are no part of it.
// - The rule for the built-in password: while ACTUAL_PASSWORD is still the password every
//   installation starts with, anybody who can reach a port could log on, so the faces
//   listen on this computer only and say why (thisComputerOnlyText).
// - The log-on itself, through the shared LogonThrottle: a source that failed a short
//   while ago waits; while the overall budget of failures is spent, a log-on is not
//   refused but checked later (its face holds it and asks again with Budget::Waited),
//   so the owner's right password gets in while strangers guess.
#include "base/clock.h"
#include "base/settings.h"
#include "station/logon_throttle.h"

#include <QHostAddress>
#include <QString>
#include <chrono>

class SettingsStore;

// True when `username` and `password` are the ones `settings` hold.
bool credentialsMatch(const Settings& settings, const QString& username, const QString& password);
// True when `password` is ACTUAL_PASSWORD (never for an empty one).
bool passwordMatches(const Settings& settings, const QString& password);

class RemoteAccess {
public:
    enum class Face { Console, Browser };
    // Whether a log-on may still be held for the overall budget, or has been already.
    enum class Budget { Respect, Waited };
    struct Verdict {
        enum class Outcome {
            LoggedOn,
            Failed,      // wrong: answer after `wait` (the overall budget)
            SourceWaits, // this source failed a short while ago: not checked; `wait` left
            CheckLater,  // the overall budget is spent: ask again after `wait`
        };
        Outcome outcome = Outcome::Failed;
        std::chrono::milliseconds wait{0};
    };

    // `store` and `clock` must outlive the part; the throttle reads the clock.
    RemoteAccess(const SettingsStore& store, const Clock& clock);

    bool credentialsMatch(const QString& username, const QString& password) const;
    // While the password is the built-in one: listen on this computer only.
    bool thisComputerOnly() const;
    // Where a face listens: loopback while thisComputerOnly(), else every address.
    QHostAddress listenAddress() const;
    // What the status line says while a face serves this computer only.
    static QString thisComputerOnlyText(Face face);

    // A log-on from `source`: checks the credentials unless the source or the budget must
    // wait, and counts the outcome with the throttle.
    Verdict logOn(const QString& source, const QString& username, const QString& password,
                  Budget budget = Budget::Respect);
    // The current password asked again (to change a guarded setting): counted as a log-on.
    // An empty one is refused without counting as a guess.
    Verdict confirmPassword(const QString& source, const QString& password,
                            Budget budget = Budget::Respect);

    LogonThrottle& throttle() { return logonThrottle; }
    const LogonThrottle& throttle() const { return logonThrottle; }

private:
    // The verdict when `source` may not be checked now, else LoggedOn as "go on".
    Verdict mustWait(const QString& source, Budget budget) const;
    Verdict judge(const QString& source, bool right);

    const SettingsStore& store;
    LogonThrottle logonThrottle;
};
