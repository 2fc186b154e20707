#pragma once
// Registers this program as an add-on of the other APRS program: a small descriptor file
// in that program's folder, which that program reads to offer this one in its menu.
#include "base/settings.h"

#include <QString>

namespace addon {

// Where the other program keeps its folder: per-user settings of this organisation and
// application, under this value.
inline constexpr const char* organisation = "Peak Systems";
inline constexpr const char* application = "UI-View32";
inline constexpr const char* folderValue = "Program Folder";
inline constexpr const char* descriptorName = "TARNBY.XTR";

// The other program's folder as its settings give it; empty when it has none.
QString programFolder();

// The descriptor's path for `folder`, a separator put between them when the folder
// lacks one.
QString descriptorPath(const QString& folder);

// The descriptor's four lines for the program `executablePath`.
QStringList descriptorLines(const QString& executablePath);

} // namespace addon

// Writes the descriptor when UIVIEW32 is on, the other program's folder is
// known and no descriptor (in any letter case) stands there yet; an existing one is never
// touched. Returns an error text to report, empty when written or when there was nothing
// to do.
QString registerAddOn(const Settings& settings, const QString& executablePath);
