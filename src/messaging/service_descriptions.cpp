#include "messaging/service_directory.h"

#include <QCoreApplication>
#include <cstring>

namespace {
// The descriptions of resources/services.txt, marked for the translators (a test keeps the
// two in step).
const char* const builtInDescriptions[] = {
    QT_TRANSLATE_NOOP(
        "Words", "group server: nets such as the weekly HOTG check-in, relayed to every member"),
    QT_TRANSLATE_NOOP("Words", "group server for first contacts with hams of like interests"),
    QT_TRANSLATE_NOOP("Words", "e-mail gateway on APRS-IS"),
    QT_TRANSLATE_NOOP("Words", "e-mail gateway, now run as EMAIL-2"),
    QT_TRANSLATE_NOOP("Words", "weather forecast for a place (US forecasts; METAR worldwide)"),
    QT_TRANSLATE_NOOP("Words", "SMS gateway: APRS messages to mobile phones and back"),
    QT_TRANSLATE_NOOP("Words", "SMS gateway"),
    QT_TRANSLATE_NOOP("Words",
                      "message store: holds APRS messages until the station asks for them"),
    QT_TRANSLATE_NOOP("Words", "Winlink e-mail through APRS (account needed)"),
    QT_TRANSLATE_NOOP("Words", "net check-in and group chat bot"),
    QT_TRANSLATE_NOOP("Words", "call sign lookup: the name behind a call"),
    QT_TRANSLATE_NOOP("Words", "locator: the last position heard of a station on APRS-IS"),
    QT_TRANSLATE_NOOP("Words", "station or object lookup, answered as an item"),
};
} // namespace

Words ServiceEntry::whatWords() const {
    const QByteArray written = what.toUtf8();
    for (const char* description : builtInDescriptions)
        if (std::strcmp(description, written.constData()) == 0)
            return Words::say(description);
    return Words::plain(what);
}
