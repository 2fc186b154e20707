#pragma once
// How the window writes a time of day: 24 hours ("15:04", the default) or 12 hours
// ("3:04 PM"), as TIME_FORMAT says, the same as the browser page. The main window sets it
// from the settings at start and after every save; the views read it when they draw.
#include <QString>
#include <QTime>

namespace timestyle {

// Takes TIME_FORMAT's value: "12h" for 12 hours, anything else 24 hours.
void use(const QString& timeFormat);
bool twelveHour();
// `time` as hours and minutes in the chosen style.
QString shortTime(const QTime& time);

} // namespace timestyle
