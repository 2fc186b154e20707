#pragma once
// Where the station is and how it says so on the air: a position typed as decimal degrees
// ("49.0583,-72.0292") or as a Maidenhead locator of 6 or 8 characters ("FN31pr"), and
// the APRS position report without a time stamp that tells other stations the sender
// takes messages ("=DDMM.mmN/DDDMM.mmW" with a symbol and a comment), and the status
// report (">text"). Pure: no clock, no link.
#include "base/words.h"

#include <QMetaType>
#include <QString>
#include <optional>

struct Position {
    double latitude = 0;  // degrees, north positive, -90 to 90
    double longitude = 0; // degrees, east positive, -180 to 180
};
Q_DECLARE_METATYPE(Position)

// A typed position: "lat,lon" in decimal degrees or a Maidenhead locator of 6 or 8
// characters (the centre of its square), blanks around it aside; nothing when the text is
// neither or lies outside the globe.
std::optional<Position> readPosition(const QString& typed);

// The distance between two positions along the earth's surface, in metres.
double distanceMetres(const Position& from, const Position& to);

// The sentence that says why `typed` is no position (naming the setting `caption`), empty
// for a position or an empty text (no beacon).
Words positionProblem(const Words& caption, const QString& typed);

// An APRS symbol: its table ("/" primary) and its code.
struct BeaconSymbol {
    char table = '/';
    char code = '-';
};
// The symbol a BEACON_SYMBOL value names (house, car, portable: a tent, handheld: a
// person); the house for any other value.
BeaconSymbol beaconSymbol(const QString& value);

// The longest comment a position report carries and the longest status text.
inline constexpr int beaconCommentLimit = 43;
inline constexpr int statusTextLimit = 62;

// The latitude as the report writes it ("4903.50N"), with the last `ambiguity` (0 to 4)
// digits of the minutes and degrees blanked with spaces.
QString latitudeText(double latitude, int ambiguity);
// The longitude likewise ("07201.75W").
QString longitudeText(double longitude, int ambiguity);

// The report's information field: "=" latitude, symbol table, longitude, symbol code and
// comment (control characters, "|" and "~" taken out, cut to beaconCommentLimit).
QString positionReport(const Position& where, BeaconSymbol symbol, int ambiguity,
                       const QString& comment);
// The status report's information field (">" and the text, cleaned and cut likewise);
// empty when the text is.
QString statusReport(const QString& text);
