#pragma once
// message.arc: one record a line for every message shown, appended and never rewritten.
// #yyyy-mm-dd hh:mm:ss#,"sender","addressee","text" with CR LF; at exactly midnight the
// stamp is the date alone.
#include <QDateTime>
#include <QString>

namespace messagearchive {

inline constexpr const char* fileName = "message.arc";

// The record's stamp field, "#" included.
QString stamp(const QDateTime& when);
// A field's text with every character that would break the record (comma, bar, double
// quote, and the line ends) turned into a blank.
QString cleanField(QString text);
// The whole record without its line end.
QString record(const QDateTime& when, const QString& sender, const QString& addressee,
               const QString& text);
// Appends the record to the file at `path`, creating it when missing. Returns an error
// text, empty on success.
QString archiveMessage(const QString& path, const QDateTime& when, const QString& sender,
                       const QString& addressee, const QString& text);

} // namespace messagearchive
