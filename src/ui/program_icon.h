#pragma once
#include <QIcon>

// The program's icon, from PNG renderings of tarnby.svg of 16 to 48 pixels (every size
// is sent to the window manager at start-up). Drawing the SVG itself would load Qt's
// SVG libraries, and the way the PNGs are read keeps the image format plugins unloaded.
QIcon programIcon();
