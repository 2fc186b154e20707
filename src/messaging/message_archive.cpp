#include "messaging/message_archive.h"

#include "base/line_file.h"

namespace messagearchive {

QString stamp(const QDateTime& when) {
    const QTime time = when.time();
    const bool midnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
    const QString format =
        midnight ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd hh:mm:ss");
    return QLatin1Char('#') + when.toString(format) + QLatin1Char('#');
}

QString cleanField(QString text) {
    // A line end inside a field would cut the record in two (a received text may carry
    // one); the viewer reads one record a line.
    for (const QChar breaking : {u',', u'|', u'"', u'\r', u'\n'})
        text.replace(breaking, QLatin1Char(' '));
    return text;
}

QString record(const QDateTime& when, const QString& sender, const QString& addressee,
               const QString& text) {
    const auto quoted = [](const QString& field) {
        return QLatin1Char('"') + cleanField(field) + QLatin1Char('"');
    };
    return stamp(when) + QLatin1Char(',') + quoted(sender) + QLatin1Char(',') + quoted(addressee) +
           QLatin1Char(',') + quoted(text);
}

QString archiveMessage(const QString& path, const QDateTime& when, const QString& sender,
                       const QString& addressee, const QString& text) {
    return linefile::append(path, record(when, sender, addressee, text));
}

} // namespace messagearchive
