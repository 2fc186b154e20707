#pragma once
// A main window over a station of its own on `folder`, made as the program makes them:
// the station first, the window over it, the window closed before the station ends.
#include "station/station.h"
#include "ui/main_window.h"

#include <memory>

struct StationOfWindow {
    explicit StationOfWindow(const DataFolder& folder)
        : ownStation(std::make_unique<Station>(folder)) {}
    std::unique_ptr<Station> ownStation;
};

class WindowWithStation : private StationOfWindow, public MainWindow {
public:
    explicit WindowWithStation(const DataFolder& folder)
        : StationOfWindow(folder), MainWindow(*ownStation) {}
};
