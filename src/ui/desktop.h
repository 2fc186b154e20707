#pragma once
#include "base/data_folder.h"

#include <QCoreApplication>
#include <memory>

// The desktop application object, or nothing when no display can be opened.
std::unique_ptr<QCoreApplication> createDesktopApplication(int& argc, char** argv);
// Creates the main window on the station in `folder`, runs start-up and the event loop.
int runDesktop(QCoreApplication& app, const DataFolder& folder);
