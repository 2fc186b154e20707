#pragma once
#include <QCoreApplication>
#include <functional>
#include <memory>

class Station;

// The desktop application object, or nothing when no display can be opened.
std::unique_ptr<QCoreApplication> createDesktopApplication(int& argc, char** argv);
// Creates the main window over `station`, runs start-up, then `started` (the other faces
// open), then the event loop. Another start on the same data folder shows the window
// (see window_call.h).
int runDesktop(QCoreApplication& app, Station& station, const std::function<void()>& started);
