#pragma once
// Who carried the user's own packet on, read from the route it came back by: a
// digipeater that repeated it on the radio (the last address marked "*" as repeated) or
// an iGate that gated it to APRS-IS (qAR or qAo and the iGate's call). Every link that
// decodes a header hands its route here. Pure.
#include <QString>

// "Heard by WIDE1 digipeater N0ABC", "Heard by digipeater N0ABC", "Heard by a WIDE1
// digipeater" (a digipeater that does not insert its call) for a route heard on the radio;
// "Gated to APRS-IS by N0XYZ" for one from APRS-IS. Empty when the route shows nobody
// carried it (our own transmission echoed, or an iGate that is the user's own call).
// `route` is the destination and the path, comma-separated ("APRS,N0ABC,WIDE1*,WIDE2-1").
QString heardByOf(const QString& route, bool radio, const QString& homeCall);
