#include "console/regional_time.h"

#include <QLocale>

QString shortDateText(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString timeOfDayText(const QTime& time) {
    const QLocale locale = QLocale::system();
    // The long format carries the seconds; its time-zone field ("t") is left out.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(time, format.trimmed());
}
