#pragma once
// The station as the console sees it: forwards the console's few needs to the station.
#include "console/console_host.h"

class Station;

class StationConsoleHost final : public ConsoleHost {
public:
    explicit StationConsoleHost(Station& station) : station(station) {}

    const Settings& settings() const override;
    QDateTime now() const override;
    void setStatus(const QString& text) override;
    ConsoleTexts consoleTexts() const override;
    QString sendComposed(const QString& toCall, const QString& typed) override;
    void displayMessage(const QString& sender, const QString& text,
                        const QString& addressee) override;
    QString sendBulletin(const QString& id, const QString& text) override;

private:
    Station& station;
};
