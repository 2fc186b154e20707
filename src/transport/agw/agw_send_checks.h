#pragma once
// Checks of the settings that go into every frame sent, made before sending so that the
// user hears about a bad value instead of the engine silently dropping the frame.
#include "base/words.h"

#include <QString>

namespace agw {

struct TxPort {
    quint8 port = 0;
    Words problem; // empty when the setting was usable
};

// The engine's radio port for AGW_TX_PORT. The setting counts radio ports from 1, the
// engine from 0; a value that is not a whole number from 1 to 256 gives port 0 and a
// problem text.
TxPort txPortFor(const QString& setting);

// Why `call` cannot be the source call of a frame, or empty when it can: an AX.25 address
// of at most 6 upper-case letters and digits and an optional SSID from 0 to 15.
Words homeCallProblem(const QString& call);

} // namespace agw
