#pragma once
// The system's regional short-date and time-of-day texts, as the console shows them in
// its status lines and in the TIME reply.
#include <QDateTime>
#include <QString>

QString shortDateText(const QDate& date);
// Hours, minutes and seconds in the regional order and separators, without a time zone.
QString timeOfDayText(const QTime& time);
