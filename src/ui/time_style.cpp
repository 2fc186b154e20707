/*
 * One file-wide flag holds the style, and every shortTime call reads it until use changes it.
 */
#include "ui/time_style.h"

#include <QLocale>

namespace {
bool twelve = false;
} // namespace

namespace timestyle {

void use(const QString& timeFormat) {
    twelve = timeFormat == QLatin1String("12h");
}

bool twelveHour() {
    return twelve;
}

QString shortTime(const QTime& time) {
    // QLocale gives the AM/PM text.
    return QLocale().toString(time, twelve ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm"));
}

} // namespace timestyle
