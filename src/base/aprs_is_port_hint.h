#pragma once
// When to choose which APRS-IS port, in one sentence: Setup shows it beside the port and
// `tarnby --set` prints it in its help, so the choice is explained where it is made.

// Marked for the translation tools: a face words it with QCoreApplication::translate.
#include <QtGlobal>

inline constexpr char aprsIsPortHint[] = QT_TRANSLATE_NOOP(
    "Words", "Port 23 sends the whole world's traffic and ignores a filter; choose 14580 with "
             "a filter such as m/50 to get your messages and the stations around you.");
