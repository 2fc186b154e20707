#pragma once
// Runs the tarnby program itself for the command-line tests: to its end, keeping what it
// wrote, or as a station left running on a data folder.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

namespace programrun {

struct Run {
    int exitCode = -1; // -1 unless the program ended by itself
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out, err;
};

// The environment of the test without a display: the program must not find one.
inline QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    return env;
}

// Runs the program to its end (killed after a minute).
inline Run run(const QStringList& arguments, const QProcessEnvironment& env = withoutDisplay()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARNBY_BINARY), arguments);
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus();
    if (r.status == QProcess::NormalExit)
        r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// A station started on `folder` (headless, or the window on the offscreen platform),
// waited for until it holds its data folder; nullptr when it did not start.
inline std::unique_ptr<QProcess> startStation(const QString& folder, bool headless) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = withoutDisplay();
    if (!headless)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    QStringList arguments{"--data-dir", folder};
    if (headless)
        arguments.prepend(QStringLiteral("--headless"));
    p->start(QStringLiteral(TARNBY_BINARY), arguments);
    if (!p->waitForStarted(30000))
        return nullptr;
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(folder + QStringLiteral("/tarnby.lock")) && !deadline.hasExpired() &&
           p->state() == QProcess::Running)
        QTest::qWait(50);
    return p;
}

inline void stopStation(QProcess& p) {
    p.terminate();
    if (!p.waitForFinished(30000))
        p.kill();
}

} // namespace programrun
