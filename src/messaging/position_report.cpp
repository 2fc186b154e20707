#include "messaging/position_report.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr struct {
    const char* value;
    BeaconSymbol symbol;
} symbols[] = {
    {"house", {'/', '-'}},
    {"car", {'/', '>'}},
    {"portable", {'/', ';'}},
    {"handheld", {'/', '['}},
};

// One letter of a Maidenhead pair, from 'A' (0) to `last`, in either case; -1 else.
int letterValue(QChar c, char last) {
    const char16_t u = c.toUpper().unicode();
    return u >= u'A' && u <= char16_t(last) ? int(u - u'A') : -1;
}

int digitValue(QChar c) {
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

// The centre of a Maidenhead square of 6 or 8 characters: field (20° x 10°), square
// (2° x 1°), subsquare (5' x 2.5') and, with 8, the extended square (30" x 15").
std::optional<Position> readLocator(const QString& text) {
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    const int values[] = {letterValue(text[0], 'R'),
                          letterValue(text[1], 'R'),
                          digitValue(text[2]),
                          digitValue(text[3]),
                          letterValue(text[4], 'X'),
                          letterValue(text[5], 'X'),
                          text.size() == 8 ? digitValue(text[6]) : 0,
                          text.size() == 8 ? digitValue(text[7]) : 0};
    for (int value : values)
        if (value < 0)
            return std::nullopt;
    double lonStep = 5.0 / 60, latStep = 2.5 / 60;
    double longitude = -180 + values[0] * 20 + values[2] * 2 + values[4] * lonStep;
    double latitude = -90 + values[1] * 10 + values[3] * 1 + values[5] * latStep;
    if (text.size() == 8) {
        lonStep /= 10;
        latStep /= 10;
        longitude += values[6] * lonStep;
        latitude += values[7] * latStep;
    }
    return Position{latitude + latStep / 2, longitude + lonStep / 2};
}

std::optional<Position> readDegrees(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool latOk = false, lonOk = false;
    const double latitude = parts[0].trimmed().toDouble(&latOk);
    const double longitude = parts[1].trimmed().toDouble(&lonOk);
    if (!latOk || !lonOk || !std::isfinite(latitude) || !std::isfinite(longitude))
        return std::nullopt;
    if (std::abs(latitude) > 90 || std::abs(longitude) > 180)
        return std::nullopt;
    return Position{latitude, longitude};
}

// Degrees and minutes to hundredths ("DDMM.mm" with `degreeDigits` digits of degrees)
// and the hemisphere letter, the last `ambiguity` digits blanked.
QString coordinateText(double value, int degreeDigits, char positive, char negative,
                       int ambiguity) {
    const long long hundredths = std::llround(std::abs(value) * 6000);
    const long long degrees = hundredths / 6000;
    const long long minuteHundredths = hundredths % 6000;
    QString text = QStringLiteral("%1%2.%3%4")
                       .arg(degrees, degreeDigits, 10, QLatin1Char('0'))
                       .arg(minuteHundredths / 100, 2, 10, QLatin1Char('0'))
                       .arg(minuteHundredths % 100, 2, 10, QLatin1Char('0'))
                       .arg(QLatin1Char(value < 0 ? negative : positive));
    // The digits from the right, skipping the point: hundredths, tenths, minutes, tens.
    const int places[] = {int(text.size()) - 2, int(text.size()) - 3, int(text.size()) - 5,
                          int(text.size()) - 6};
    for (int i = 0; i < qBound(0, ambiguity, 4); ++i)
        text[places[i]] = QLatin1Char(' ');
    return text;
}

// Text for a report: no control characters, nor "|" and "~" (which some TNCs take for
// their own), blanks around it trimmed, at most `limit` characters.
QString reportText(const QString& text, int limit) {
    QString clean;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control && c != u'|' && c != u'~')
            clean.append(c);
    return clean.trimmed().left(limit);
}

} // namespace

std::optional<Position> readPosition(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.contains(QLatin1Char(',')))
        return readDegrees(text);
    return readLocator(text);
}

Words positionProblem(const Words& caption, const QString& typed) {
    if (typed.trimmed().isEmpty() || readPosition(typed))
        return {};
    return Words::say(QT_TRANSLATE_NOOP("Words", "%1 must be latitude and longitude in decimal "
                                                 "degrees (such as 49.0583,-72.0292) or a "
                                                 "Maidenhead locator of 6 or 8 characters (such "
                                                 "as FN31pr) (it reads \"%2\")."),
                      {caption, Words::plain(typed)});
}

BeaconSymbol beaconSymbol(const QString& value) {
    for (const auto& named : symbols)
        if (value == QLatin1String(named.value))
            return named.symbol;
    return {};
}

QString latitudeText(double latitude, int ambiguity) {
    return coordinateText(latitude, 2, 'N', 'S', ambiguity);
}

QString longitudeText(double longitude, int ambiguity) {
    return coordinateText(longitude, 3, 'E', 'W', ambiguity);
}

QString positionReport(const Position& where, BeaconSymbol symbol, int ambiguity,
                       const QString& comment) {
    return QLatin1Char('=') + latitudeText(where.latitude, ambiguity) + QLatin1Char(symbol.table) +
           longitudeText(where.longitude, ambiguity) + QLatin1Char(symbol.code) +
           reportText(comment, beaconCommentLimit);
}

QString statusReport(const QString& text) {
    const QString clean = reportText(text, statusTextLimit);
    return clean.isEmpty() ? QString() : QLatin1Char('>') + clean;
}

double distanceMetres(const Position& from, const Position& to) {
    // The haversine formula on a sphere of the earth's mean radius: metres off at most
    // by a few tenths of a percent, plenty to tell whether the station moved.
    constexpr double earthRadius = 6371008.8;
    constexpr double radians = 3.14159265358979323846 / 180;
    const double dLat = (to.latitude - from.latitude) * radians;
    const double dLon = (to.longitude - from.longitude) * radians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(from.latitude * radians) * std::cos(to.latitude * radians) *
                         std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * earthRadius * std::asin(std::sqrt(std::min(1.0, a)));
}
