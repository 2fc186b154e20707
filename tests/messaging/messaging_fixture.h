#pragma once
// A station in a temporary data folder with a settings file of the test's choosing, a
// clock that stands still, and a recording link for whatever transport it connects.
#include "core/clock.h"
#include "core/station.h"
#include "recording_link.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

struct MessagingFixture {
    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2004, 3, 7), QTime(21, 5, 9))};
    std::unique_ptr<Station> station;

    explicit MessagingFixture(const QStringList& settingsLines = {
                                  QStringLiteral("HOME_CALLSIGN=N0CALL"),
                                  QStringLiteral("COMMS_TYPE=AGW")}) {
        if (!dir.isValid())
            qFatal("cannot make a temporary folder");
        writeFile(QStringLiteral("tarnby.ini"),
                  settingsLines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        start();
    }

    // A new station on the same folder, as after a restart.
    void start() {
        station = std::make_unique<Station>(DataFolder(dir.path()), &clock);
        RecordingLink::installIn(*station);
        station->Form_Load();
    }

    RecordingLink& link() const {
        RecordingLink* recording = RecordingLink::of(*station);
        if (!recording)
            qFatal("the station connected no link");
        return *recording;
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
    }
    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
