#pragma once
// What a station still needs before it can send, as one sentence that says where to set
// it: a headless station prints it at start and the browser page shows it. Each face
// names the places its user has: a headless station has no window, so its sentence gives
// the `tarnby --set` command to run.
#include "base/settings.h"
#include "base/words.h"

#include <QString>

enum class SetupReader { Page, Headless };

// Empty when the call sign and the link are set.
QString setupNeeded(const Settings& settings, SetupReader reader);
Words setupNeededWords(const Settings& settings, SetupReader reader);
