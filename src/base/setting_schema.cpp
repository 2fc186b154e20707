/*
 * Holds the description of every settings key and every Setup panel as constant arrays, and hands
 * them out as spans in table order. Lookups go two ways: find() matches a key's name, which is its
 * text without the trailing "=", and of() matches the Settings member pointer the key fills.
 * readList() and writeList() convert between a comma-separated setting and its items, and
 * readList() drops blanks, empties and repeats. Settings' accessors and the settings file reach
 * the key rules through these functions.
 */
#include "base/setting_schema.h"

#include "base/settings.h"

#include <array>

namespace settingschema {

namespace {

// The COMMS_TYPE values for which the Internet panel is shown. "AGW+Internet" is also in agwLinks,
// so with the combined link both the Internet and the AGW panels appear. PanelInfo holds spans
// into these arrays, and the spans stay valid because the arrays have static storage duration.
constexpr const char* internetLinks[] = {"Internet", "AGW+Internet"};
// The COMMS_TYPE values for which the AGW panel is shown. They must be spelled as in commsTypes,
// since a panel is matched against the stored value.
constexpr const char* agwLinks[] = {"AGW", "AGW+Internet"};
// Only the UI-View32 link shows the UI-View32 panel.
constexpr const char* uiView32Links[] = {"UI-View32"};

// Panels in the order panels() returns them. An entry with an empty links span is shown for every
// COMMS_TYPE value, "NONE" included.
constexpr PanelInfo panelTable[] = {
    {Panel::General, "General", {}},
    {Panel::Internet, "Internet APRS Server", internetLinks},
    {Panel::Agw, "AGW", agwLinks},
    {Panel::UiView32, "UI-View32", uiView32Links},
    {Panel::Remote, "Remote access", {}},
    {Panel::Bulletins, "Bulletin groups", {}},
    {Panel::Nets, "Nets", {}},
    {Panel::Internal, "Kept by the program", {}},
};

// In the order of the Setup dialog's list; NONE, no link yet, is the first start's.
constexpr Choice commsTypes[] = {
    {"UI-View32", "UI-View32"},           {"AGW", "AGW"},   {"Internet", "Internet"},
    {"AGW+Internet", "AGW and Internet"}, {"NONE", "None"},
};

// TIME_FORMAT's choices: `value` is what the file stores, `label` is what the forms show.
constexpr Choice timeFormats[] = {
    {"24h", "24-hour (15:04)"},
    {"12h", "12-hour (3:04 PM)"},
};

// SEND_PATH's choices. The key is stored upper-cased, so a typed "rf_first" is saved as "RF_FIRST"
// and still matches one of these spellings.
constexpr Choice sendPaths[] = {
    {"RF_FIRST", "Radio first, then APRS-IS (RF_FIRST)"},
    {"RF_ONLY", "Radio only (RF_ONLY)"},
    {"INTERNET_ONLY", "APRS-IS only (INTERNET_ONLY)"},
    {"BOTH", "Radio and APRS-IS for every copy (BOTH)"},
};

using S = Settings;

// The Setup dialog's keys first, in the order its Save writes them.
const std::array<SettingKey, 29> table{{
    {.text = "COMMS_TYPE=",
     .field = &S::COMMS_TYPE,
     .type = Type::Enum,
     .defaultValue = "NONE",
     .caption = "Communication Type",
     .panel = Panel::General,
     .faces = Window | Page,
     .restarts = Link,
     .choices = commsTypes},
    {.text = "HOME_CALLSIGN=",
     .field = &S::HOME_CALLSIGN,
     .type = Type::Callsign,
     .defaultValue = "NOCALL",
     .caption = "Callsign",
     .panel = Panel::General,
     .faces = Window | Page,
     .restarts = Link,
     .needsPassword = true,
     .upperCase = true,
     .hint = "such as G4XYZ or G4XYZ-7"},
    {.text = "AGW_HOST=",
     .field = &S::AGW_HOST,
     .type = Type::Host,
     .defaultValue = "127.0.0.1",
     .caption = "AGW IP/Host Name",
     .panel = Panel::Agw,
     .faces = Window | Page,
     .restarts = Link},
    {.text = "AGW_PORT=",
     .field = &S::AGW_PORT,
     .type = Type::Port,
     .defaultValue = "8000",
     .caption = "AGW Port",
     .panel = Panel::Agw,
     .faces = Window | Page,
     .restarts = Link,
     .lowest = 1,
     .highest = 65535},
    {.text = "AGW_TX_PORT=",
     .field = &S::AGW_TX_PORT,
     .type = Type::Number,
     .defaultValue = "1",
     .caption = "Port to TX On",
     .panel = Panel::Agw,
     .faces = Window | Page,
     .restarts = Link,
     .lowest = 1,
     .highest = 256,
     .must = "a radio port from 1 to 256",
     .hint = "the engine's radio port, counted from 1"},
    {.text = "NET_HOST=",
     .field = &S::NET_HOST,
     .type = Type::Host,
     .defaultValue = defaultNetHost,
     .caption = "Internet APRS Server IP/Host Name",
     .panel = Panel::Internet,
     .faces = Window | Page,
     .restarts = Link},
    {.text = "NET_PORT=",
     .field = &S::NET_PORT,
     .type = Type::Port,
     .defaultValue = "23",
     .caption = "Internet APRS Server Port",
     .panel = Panel::Internet,
     .faces = Window | Page,
     .restarts = Link,
     .lowest = 1,
     .highest = 65535},
    {.text = "NET_VALIDATION_CODE=",
     .field = &S::NET_VALIDATION_CODE,
     .type = Type::Number,
     .defaultValue = "-1",
     .caption = "Validation Code",
     .panel = Panel::Internet,
     .faces = Window | Page,
     .restarts = Link,
     .masked = true,
     .lowest = -1,
     .highest = 32767,
     .must = "-1 (none) or the pass code of your call sign, a whole number from 0 to 32767",
     .hint = "-1 for none"},
    {.text = "NET_FILTER=",
     .field = &S::NET_FILTER,
     .type = Type::Text,
     .defaultValue = "",
     .caption = "Filter",
     .panel = Panel::Internet,
     .faces = Window | Page,
     .restarts = Link,
     .hint = "such as m/50"},
    {.text = "MINIMIZE_ON_STARTUP=",
     .field = &S::MINIMIZE_ON_STARTUP,
     .type = Type::Bool,
     .defaultValue = "false",
     .caption = "Minimize on start-up",
     .panel = Panel::General,
     .faces = Window | Page,
     .restarts = NextStart,
     .onUnlessFalse = true},
    // Kept as typed: a password's letter case is part of it.
    {.text = "ACTUAL_PASSWORD=",
     .field = &S::ACTUAL_PASSWORD,
     .type = Type::Secret,
     .defaultValue = builtInPassword,
     .caption = "Password",
     .panel = Panel::Remote,
     .faces = Window | Page,
     .restarts = RemoteAccess,
     .needsPassword = true,
     .masked = true},
    {.text = "ACTUAL_USERNAME=",
     .field = &S::ACTUAL_USERNAME,
     .type = Type::Text,
     .defaultValue = "SYSMSG",
     .caption = "Username",
     .panel = Panel::Remote,
     .faces = Window | Page,
     .restarts = RemoteAccess,
     .needsPassword = true,
     .upperCase = true},
    // A 16-bit signed setting in the original file: at most 32767.
    {.text = "REMOTE_PORT=",
     .field = &S::REMOTE_PORT,
     .type = Type::Port,
     .defaultValue = "8026",
     .caption = "Telnet Port",
     .panel = Panel::Remote,
     .faces = Window | Page,
     .restarts = RemoteAccess,
     .lowest = 1,
     .highest = 32767},
    {.text = "REMOTE_ENABLED=",
     .field = &S::REMOTE_ENABLED,
     .type = Type::Bool,
     .defaultValue = "false",
     .caption = "Telnet Enabled",
     .panel = Panel::Remote,
     .faces = Window | Page,
     .restarts = RemoteAccess,
     .onUnlessFalse = true},
    {.text = "WEB_ENABLED=",
     .field = &S::WEB_ENABLED,
     .type = Type::Bool,
     .defaultValue = "false",
     .caption = "Browser Page Enabled",
     .panel = Panel::Remote,
     .faces = Window | Page,
     .restarts = RemoteAccess},
    {.text = "WEB_PORT=",
     .field = &S::WEB_PORT,
     .type = Type::Port,
     .defaultValue = "8073",
     .caption = "Browser Port",
     .panel = Panel::Remote,
     .faces = Window | Page,
     .restarts = RemoteAccess,
     .lowest = 1,
     .highest = 65535},
    // PEM files of a certificate and its key for HTTPS (both empty: plain HTTP).
    {.text = "WEB_CERT=",
     .field = &S::WEB_CERT,
     .type = Type::FilePath,
     .defaultValue = "",
     .caption = "Certificate",
     .panel = Panel::Remote,
     .faces = Window | Page,
     .restarts = RemoteAccess,
     .pairedWith = "WEB_KEY",
     .hint = "PEM file, for HTTPS"},
    {.text = "WEB_KEY=",
     .field = &S::WEB_KEY,
     .type = Type::FilePath,
     .defaultValue = "",
     .caption = "Private Key",
     .panel = Panel::Remote,
     .faces = Window | Page,
     .restarts = RemoteAccess,
     .pairedWith = "WEB_CERT",
     .hint = "PEM file, for HTTPS"},
    // How the copies of a message leave with the radio and APRS-IS both running.
    {.text = "SEND_PATH=",
     .field = &S::SEND_PATH,
     .type = Type::Enum,
     .defaultValue = "RF_FIRST",
     .caption = "Send Path",
     .panel = Panel::General,
     .faces = Window | Page,
     .upperCase = true,
     .choices = sendPaths},
    // Messages to them are never acked.
    {.text = "TACTICAL_CALLS=",
     .field = &S::TACTICAL_CALLS,
     .type = Type::CallList,
     .defaultValue = "",
     .caption = "Tactical Calls",
     .panel = Panel::General,
     .faces = Window | Page,
     .restarts = Filter | Nets,
     .upperCase = true,
     .tactical = true,
     .hint = "such as MYCLUB-NET,EVENT1"},
    {.text = "SEQUENCE_NUMBER=",
     .field = &S::SEQUENCE_NUMBER,
     .type = Type::Number,
     .defaultValue = "0",
     .caption = "Next message number",
     .panel = Panel::Internal,
     .lowest = 0,
     .highest = 998},
    {.text = "UNPROTO=",
     .field = &S::UNPROTO,
     .type = Type::Path,
     .defaultValue = "WIDE2-2",
     .caption = "Digipeater Path",
     .panel = Panel::Agw,
     .faces = Page,
     .restarts = Link,
     .upperCase = true,
     .hint = "such as WIDE1-1,WIDE2-1"},
    {.text = "UIVIEW32=",
     .field = &S::UIVIEW32,
     .type = Type::Bool,
     .defaultValue = "true",
     .caption = "Register as a UI-View32 add-on",
     .panel = Panel::UiView32,
     .faces = Page,
     .restarts = NextStart},
    // The groups of group bulletins shown: "*" for all (see BulletinGroupFilter).
    {.text = "BULLETIN_GROUPS=",
     .field = &S::BULLETIN_GROUPS,
     .type = Type::List,
     .defaultValue = "*",
     .caption = "Groups to show",
     .panel = Panel::Bulletins,
     .faces = Page,
     .upperCase = true,
     .hint = "such as WX,CLUB; * for all"},
    // The group server of the nets, and the nets joined on it.
    {.text = "GROUP_SERVER=",
     .field = &S::GROUP_SERVER,
     .type = Type::Call,
     .defaultValue = "ANSRVR",
     .caption = "Group server",
     .panel = Panel::Nets,
     .restarts = Nets,
     .upperCase = true},
    {.text = "JOINED_NETS=",
     .field = &S::JOINED_NETS,
     .type = Type::CallList,
     .defaultValue = "",
     .caption = "Nets joined",
     .panel = Panel::Nets,
     .restarts = Nets,
     .upperCase = true},
    // Stations whose messages are acked but neither shown, archived nor announced.
    {.text = "IGNORED_CALLS=",
     .field = &S::IGNORED_CALLS,
     .type = Type::CallList,
     .defaultValue = "",
     .caption = "Ignored stations",
     .panel = Panel::Nets,
     .restarts = Nets,
     .upperCase = true},
    // Host names a reverse proxy may put in front of the browser page, beside this
    // computer's own names and addresses.
    {.text = "WEB_ALLOWED_HOSTS=",
     .field = &S::WEB_ALLOWED_HOSTS,
     .type = Type::HostList,
     .defaultValue = "",
     .caption = "Other host names of the page",
     .panel = Panel::Remote,
     .faces = Page,
     .restarts = RemoteAccess,
     .hint = "a reverse proxy's, such as shack.example.org"},
    // How the browser page shows the time of day.
    {.text = "TIME_FORMAT=",
     .field = &S::TIME_FORMAT,
     .type = Type::Enum,
     .defaultValue = "24h",
     .caption = "Time of day",
     .panel = Panel::General,
     .faces = Page,
     .choices = timeFormats},
}};

} // namespace

// The array converts to a span over all its entries, so callers see every panel in table order.
std::span<const PanelInfo> panels() {
    return panelTable;
}

// Each key's text ends with its "=", so dropping the last character gives the name. For example,
// "AGW_PORT=" (9 characters) becomes "AGW_PORT" (8). `text` must be non-empty and end in "=", as
// every table entry does.
QLatin1String SettingKey::name() const {
    // The view points into the static key text, so it stays valid for the whole run.
    return QLatin1String(text, qsizetype(qstrlen(text)) - 1);
}

// These three types hold comma-separated values. changedLines in the settings file keeps their
// commas as written, while other values have each comma stored as "|".
bool SettingKey::isList() const {
    return type == Type::CallList || type == Type::List || type == Type::HostList;
}

// The keys in table order: the Window and Page keys come first, in the order the Setup dialog's
// Save writes them, then the keys for the page only and the kept ones.
std::span<const SettingKey> keys() {
    return table;
}

// A linear scan over the 29 keys. The comparison is exact and case-sensitive, so "agw_port" or a
// name that still has its "=" gives nullptr.
const SettingKey* find(QStringView name) {
    // Each name() view is built on the fly from the key's text. Its length comes from qstrlen, so
    // each comparison walks the text once.
    for (const SettingKey& key : table)
        if (name == key.name())
            return &key;
    // An unknown name is reported only as nullptr. Callers such as changedLines then treat the key
    // as a non-list value.
    return nullptr;
}

// Matches by member pointer and returns the first entry that names `field`. The caller must pass a
// field that has an entry in the table, because the scan has no result to give otherwise.
const SettingKey& of(QString Settings::*field) {
    // Member pointers compare equal only for the same member, so two fields can never share a key.
    for (const SettingKey& key : table)
        if (key.field == field)
            return key;
    Q_UNREACHABLE(); // every field of Settings has its key
}

// Spelled to agree with Settings::isOn. "true" is on for every Bool key, whatever its
// onUnlessFalse, and "false" is off for every one, so a value written here reads back the same
// way.
QString boolValue(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Splits at each comma, trims each piece and, when asked, upper-cases it, then keeps only its
// first appearance. For example, " wx, Club ,,WX" with upperCase gives ["WX", "CLUB"]. Empty text
// gives an empty list, because the single empty piece is dropped.
QStringList readList(const QString& text, bool upperCase) {
    // Items stay in the order they first appear in the text.
    QStringList items;
    // split() keeps empty pieces, such as the one between ",,", and the empty test below drops
    // them.
    for (const QString& item : text.split(QLatin1Char(','))) {
        // Trimming and case folding come before the repeat check, so "wx" and " WX " count as one
        // item when upperCase is set. Without it, "wx" and "WX" stay apart.
        const QString word = upperCase ? item.trimmed().toUpper() : item.trimmed();
        // contains() is a linear search, so a list of n items costs about n*n comparisons. That is
        // fine for the short lists these settings hold.
        if (!word.isEmpty() && !items.contains(word))
            items.append(word);
    }
    // An all-blank text such as " , " also gives an empty list.
    return items;
}

// Joins the items with no trimming or removal of repeats. readList reverses this only for items
// that are already trimmed, unique and free of commas.
QString writeList(const QStringList& items) {
    return items.join(QLatin1Char(','));
}

} // namespace settingschema
