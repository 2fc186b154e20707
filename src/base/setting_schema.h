#pragma once
// The one description of every key of tarnby.ini: its type, default, range or choices,
// the Setup forms that offer it, whether the page asks for the current password to change
// it, and what starts again when it changes. The typed values (Settings' accessors), the
// checks of a new value (station/settings_checks), the Setup dialog, `tarnby --set` and
// `--show-settings`, the page's Setup form and the tests of the manual page and the
// README all read this table; nothing else names the keys' rules.
#include <QLatin1String>
#include <QString>
#include <span>

struct Settings;

namespace settingschema {

enum class Type {
    Text,     // anything on one line
    Secret,   // a password: kept as typed, never empty, never sent to the page
    Callsign, // the user's call sign, under the rule of the transport (COMMS_TYPE)
    Call,     // one call of 1 to 9 letters, digits or "-" (a group server)
    CallList, // such calls, comma-separated
    List,     // words, comma-separated
    HostList, // host names, comma-separated
    Bool,     // true or false
    Port,     // a TCP port from 1 to `highest`
    Number,   // a whole number from `lowest` to `highest`
    Enum,     // one of `choices`, spelled exactly
    Host,     // a host name or an IP address
    Path,     // a digipeater path of AX.25 addresses, comma-separated, or empty
    FilePath, // a file that can be read, or empty
};

// The Setup forms that offer a key (`tarnby --set` and `--show-settings` take every key).
enum Face : unsigned { NoForm = 0, Window = 1, Page = 2 };

// What starts again when a key changes.
enum Restart : unsigned {
    Nothing = 0,
    Link = 1,         // the link(s) connect anew
    Filter = 2,       // the APRS-IS link asks for a new filter on its open connection
    Nets = 4,         // the faces show the tactical calls, nets and ignored stations anew
    RemoteAccess = 8, // the console and the browser page listen anew; their sessions end
    NextStart = 16,   // read at the program's next start
    Beacon = 32,      // the beacon starts its schedule again
};

// The panel of the Setup forms a key belongs to.
enum class Panel {
    General,
    Internet,
    Agw,
    Kiss,
    UiView32,
    Remote,
    Bulletins,
    Nets,
    Beacon,
    Internal
};

struct PanelInfo {
    Panel panel;
    const char* title;
    // The COMMS_TYPE values for which the page shows the panel; empty: always.
    std::span<const char* const> links;
};
// Every panel, in the forms' order.
std::span<const PanelInfo> panels();

// One value an Enum key takes, and its words in the forms.
struct Choice {
    const char* value;
    const char* label; // UTF-8 (a language's own name)
};

struct SettingKey {
    const char* text; // as matched in the file, with its "="
    QString Settings::*field;
    Type type;
    const char* defaultValue;
    const char* caption; // the key's name in the forms and in the sentences of its checks
    Panel panel;
    unsigned faces = NoForm;
    unsigned restarts = Nothing;
    bool needsPassword = false; // the page asks for the current password to change it
    bool upperCase = false;     // stored in upper case
    bool masked = false;        // printed as asterisks by --show-settings
    int lowest = 0;             // Number and Port: the range
    int highest = 0;
    // Number: what the value must be, in words, when more than its range ("a radio port
    // from 1 to 256").
    const char* must = nullptr;
    std::span<const Choice> choices = {};
    // Bool: on for every value but exactly "false" (the console, the tray), or else only
    // for exactly "true".
    bool onUnlessFalse = false;
    // FilePath: the key named together with this one, or neither.
    const char* pairedWith = nullptr;
    // CallList: no call of a known service and not the user's own call.
    bool tactical = false;
    const char* hint = nullptr; // an example or a note shown under the field
    // Number: empty is a value too, and means "not set" (number() gives none).
    bool emptyAllowed = false;

    // The key without its "=".
    QLatin1String name() const;
    // True for the types whose value is a comma-separated list.
    bool isList() const;
};

// Every key, in the order `--show-settings` prints them; the keys the Setup dialog offers
// come first, in the order it writes them.
std::span<const SettingKey> keys();
// The key named `name` (without "=", in upper case), or nullptr.
const SettingKey* find(QStringView name);
// The key behind a field of Settings.
const SettingKey& of(QString Settings::*field);

// A Bool key's text for on or off, as the forms write it.
QString boolValue(bool on);

// A list setting's items: split at commas, trimmed, without empties or repeats;
// upper-cased for the keys stored in upper case.
QStringList readList(const QString& text, bool upperCase = true);
// The setting's text for a list: the items joined by ",".
QString writeList(const QStringList& items);

} // namespace settingschema
