/*
 * Fills the text fields of Settings from settings lines and reads them back as typed values, each
 * by its key's entry in the schema. readLines tries every key's text on every line, and for
 * HOME_CALLSIGN and SEQUENCE_NUMBER also keeps a normalised or numeric copy. The accessors find
 * the key with settingschema::of, so they accept only fields that have a table entry.
 */
#include "base/settings.h"

#include "base/callsign.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

// Only fields with a table entry are set here, and sequenceNumber is left unchanged.
void Settings::resetToDefaults() {
    for (const Key& key : keys())
        this->*key.field = QString::fromLatin1(key.defaultValue);
}

namespace {
// A SEQUENCE_NUMBER value as a number, when it is one. Numbers that are negative or do
// not fit 16 bits start the numbering at 0; fractions are rounded.
std::optional<qint16> sequenceFrom(const QString& value) {
    // Examples: "12.6" gives 13, "40000" and "-3" give 0, and "abc", "inf" or "" give nothing.
    // With nothing, readLines keeps the earlier sequenceNumber.
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const double rounded = std::round(number);
    if (rounded < 0 || rounded > 32767)
        return qint16(0);
    return qint16(rounded);
}
} // namespace

void Settings::readLines(const QStringList& lines) {
    for (QString line : lines) {
        // The file stores a comma as "|", so every "|" in a line reads back as a comma.
        line.replace(QLatin1Char('|'), QLatin1Char(','));
        // Every key is tried on every line. A later line for the same key overwrites an earlier
        // one, so the last occurrence wins.
        for (const Key& key : keys()) {
            const qsizetype at = line.indexOf(QLatin1String(key.text));
            if (at < 0)
                continue;
            // The value is what follows the key, wherever the key stands in the line.
            const QString value = line.mid(at + qsizetype(qstrlen(key.text)));
            this->*key.field = value;
            // The user's call sign goes into lines and frames: kept trimmed and
            // upper-case.
            if (key.field == &Settings::HOME_CALLSIGN)
                HOME_CALLSIGN = normalizedCallsign(value);
            if (key.field == &Settings::SEQUENCE_NUMBER) {
                if (const auto number = sequenceFrom(value))
                    sequenceNumber = *number;
            }
        }
    }
}

bool Settings::isOn(Field field) const {
    const Key& key = settingschema::of(field);
    const QString& value = this->*field;
    return key.onUnlessFalse ? value != QLatin1String("false") : value == QLatin1String("true");
}

std::optional<int> Settings::number(Field field) const {
    const Key& key = settingschema::of(field);
    return wholeNumber(this->*field, key.lowest, key.highest);
}

// number() already limits the value to the key's own range. This adds the TCP range of 1 to 65535
// before narrowing to 16 bits.
std::optional<quint16> Settings::port(Field field) const {
    const std::optional<int> value = number(field);
    if (!value || *value < 1 || *value > 65535)
        return std::nullopt;
    return quint16(*value);
}

QStringList Settings::list(Field field) const {
    const Key& key = settingschema::of(field);
    if (key.type != settingschema::Type::List)
        return settingschema::readList(this->*field, key.upperCase);
    // Any run of commas and white space becomes one comma, so "WX CLUB" and "WX, CLUB" both read
    // as WX and CLUB.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QString text = this->*field;
    text.replace(separators, QStringLiteral(","));
    return settingschema::readList(text, key.upperCase);
}

std::optional<int> wholeNumber(const QString& text, int lowest, int highest) {
    // At most nine digits, so toInt() cannot overflow. "+5" and " 7 " pass, while "5.0", "1e3" and
    // "" fail.
    static const QRegularExpression digits(QStringLiteral("^[-+]?[0-9]{1,9}$"));
    const QString value = text.trimmed();
    if (!digits.match(value).hasMatch())
        return std::nullopt;
    const int number = value.toInt();
    if (number < lowest || number > highest)
        return std::nullopt;
    return number;
}

bool isBuiltInPassword(const QString& password) {
    // Case-insensitive and trimmed, so " resetthiskeyfirst " also counts as the built-in password.
    return password.trimmed().compare(QLatin1String(builtInPassword), Qt::CaseInsensitive) == 0;
}
