#pragma once
// The page's Setup form as the schema of settings describes it (base/setting_schema.h):
// its panels, in order, each with the keys the page offers, their captions, types,
// ranges, choices and hints. The page builds its form from this and holds no list of
// keys of its own.
#include <QJsonArray>
#include <QString>
#include <functional>

struct Settings;

namespace webjson {

// [{"title", "links": [COMMS_TYPE values showing the panel; empty: always],
//   "fields": [{"key", "label", "type", "needsPassword", "hint"?, "lowest"?, "highest"?,
//               "choices"?: [{"value", "label"}], "on"?: a bool key's state in `settings`}]}]
// `say` words the schema's texts (captions, hints, choice labels, panel titles) in the
// page's language; without it they are English.
using SayCaption = std::function<QString(const char* source)>;
QJsonArray settingsForm(const Settings& settings, const SayCaption& say = {});

} // namespace webjson
