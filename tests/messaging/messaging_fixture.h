#pragma once
// A station in a temporary data folder with a settings file of the test's choosing, a
// clock that stands still, and a recording link for whatever transport it connects.
#include "base/clock.h"
#include "recording_link.h"
#include "station/station.h"
#include "temp_folder.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

struct MessagingFixture {
    TempFolder tmp;
    ManualClock clock{QDateTime(QDate(2004, 3, 7), QTime(21, 5, 9))};
    std::unique_ptr<Station> station;

    explicit MessagingFixture(const QStringList& settingsLines = {
                                  QStringLiteral("HOME_CALLSIGN=N0CALL"),
                                  QStringLiteral("COMMS_TYPE=AGW")}) {
        tmp.write(QStringLiteral("tarnby.ini"),
                  settingsLines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        start();
    }

    // A new station on the same folder, as after a restart.
    void start() {
        station = std::make_unique<Station>(tmp.folder(), &clock);
        RecordingLink::installIn(*station);
        station->Form_Load();
    }

    RecordingLink& link() const {
        RecordingLink* recording = RecordingLink::of(*station);
        if (!recording)
            qFatal("the station connected no link");
        return *recording;
    }
};
