#pragma once
#include <QIcon>

// The program's icon, from PNG renderings of tarnby.svg up to 48 pixels (the window
// manager is sent every size at start-up): drawing the SVG itself would
// load Qt's SVG libraries at start-up, and the way it is read keeps the image format
// plugins unloaded too.
QIcon programIcon();
