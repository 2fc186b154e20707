// The settings file reader and the change of one key, on any bytes. Besides crashes it
// checks that a changed key always reads back as the value it was given (the call sign
// trimmed and upper-cased), and that every
// other line survives the change unchanged.
#include "base/callsign.h"
#include "base/line_file.h"
#include "base/settings.h"
#include "base/settings_file.h"
#include "base/text_bytes.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = linefile::splitLines(bytes);

    Settings loaded;
    loaded.resetToDefaults();
    loaded.readLines(lines);

    // The first line's bytes choose a key and a value to change it to.
    const auto& keys = Settings::keys();
    const Settings::Key& key = keys[size ? data[0] % keys.size() : 0];
    QString value = lines.isEmpty() ? QString() : lines.first().mid(1, 40);
    value.remove(QLatin1Char('|'));
    const bool upCase = size > 1 && (data[1] & 1);
    for (const Settings::Key& other : keys) {
        if ((upCase ? value.toUpper() : value).contains(QLatin1String(other.text)))
            return 0; // a value that holds a key's text sets that key too: not a fault
    }
    const QStringList changed =
        SettingsFile::changedLines(lines, QLatin1String(key.text), value, upCase);

    Settings after;
    after.resetToDefaults();
    after.readLines(changed);
    const QString expected = upCase ? value.toUpper() : value;
    QString expectedRead = expected;
    expectedRead.replace(QLatin1Char('|'), QLatin1Char(','));
    if (key.field == &Settings::HOME_CALLSIGN)
        expectedRead = normalizedCallsign(expectedRead); // read trimmed and upper-cased
    if (after.*key.field != expectedRead)
        std::abort();

    // Lines that do not hold the key are carried over in their order.
    QStringList kept, keptAfter;
    for (const QString& line : lines)
        if (!line.contains(QLatin1String(key.text)))
            kept.append(line);
    for (const QString& line : changed)
        if (!line.contains(QLatin1String(key.text)))
            keptAfter.append(line);
    if (kept != keptAfter)
        std::abort();
    return 0;
}
