// The station's messaging operations. The messaging core replaces these first forms.
#include "core/station.h"

// Takes no action with either argument.
void Station::sendMessage(const QString& toCall, const QString& message) {
    Q_UNUSED(toCall);
    Q_UNUSED(message);
}

// Shows the message on a fresh line to every console session as "sender: text"; the addressee is
// not shown.
void Station::displayMessage(const QString& sender, const QString& text, const QString& addressee) {
    Q_UNUSED(addressee);
    telnetBroadcast(telnetNewline + sender + QStringLiteral(": ") + text);
}

void Station::ackReceived(const QString& station, const QString& ackText) {
    Q_UNUSED(station);
    Q_UNUSED(ackText);
}

// Passes the heard call unchanged to contactHeard.
void Station::stationHeard(const QString& callsign) {
    contactHeard(callsign);
}
