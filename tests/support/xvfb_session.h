#pragma once
// A private X display (Xvfb) with a notification-area host (trayer), for tests of the
// real window and tray icon. Start it before the QApplication is created.
#include <QProcess>
#include <QStandardPaths>
#include <QString>

class XvfbSession {
public:
    // Empty when the session is up, else why it could not start. `screen` is Xvfb's
    // WIDTHxHEIGHTxDEPTH.
    QString start(const QString& screen = QStringLiteral("1280x800x24")) {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            return QStringLiteral("Xvfb is not installed");
        xvfb.setProgram(QStringLiteral("Xvfb"));
        xvfb.setArguments({"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", screen});
        xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        xvfb.start();
        if (!xvfb.waitForStarted(10000))
            return QStringLiteral("Xvfb did not start");
        QByteArray number;
        while (!number.contains('\n')) {
            if (!xvfb.waitForReadyRead(20000))
                return QStringLiteral("Xvfb did not report its display");
            number += xvfb.readAllStandardOutput();
        }
        display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        qputenv("DISPLAY", display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        if (!QStandardPaths::findExecutable("trayer").isEmpty()) {
            trayer.setProgram(QStringLiteral("trayer"));
            trayer.setArguments({"--edge", "bottom", "--align", "right", "--height", "32",
                                 "--widthtype", "request"});
            trayer.start();
            trayer.waitForStarted(10000);
        }
        return {};
    }
    bool hasTrayHost() const { return trayer.state() == QProcess::Running; }
    ~XvfbSession() {
        for (QProcess* p : {&trayer, &xvfb}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(10000))
                    p->kill();
                p->waitForFinished(5000);
            }
        }
    }
    QString display;

    // For a test's main(): starts the session and, when it or its tray host is missing,
    // falls back to the offscreen platform. Gives why the desktop tests must be skipped.
    QString startWithTrayHost() {
        QString whyNot = start();
        if (whyNot.isEmpty() && !hasTrayHost())
            whyNot = QStringLiteral("trayer is not installed: no notification area to test");
        if (!whyNot.isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return whyNot;
    }

private:
    QProcess xvfb;
    QProcess trayer;
};
