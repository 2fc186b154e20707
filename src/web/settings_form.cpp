#include "web/settings_form.h"

#include "base/settings.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace webjson {

namespace {

using settingschema::Type;

// The type's name on the page.
QString typeName(Type type) {
    switch (type) {
    case Type::Text:
        return QStringLiteral("text");
    case Type::Secret:
        return QStringLiteral("secret");
    case Type::Callsign:
        return QStringLiteral("callsign");
    case Type::Call:
        return QStringLiteral("call");
    case Type::CallList:
        return QStringLiteral("calls");
    case Type::List:
        return QStringLiteral("list");
    case Type::HostList:
        return QStringLiteral("hosts");
    case Type::Bool:
        return QStringLiteral("bool");
    case Type::Port:
        return QStringLiteral("port");
    case Type::Number:
        return QStringLiteral("number");
    case Type::Enum:
        return QStringLiteral("enum");
    case Type::Host:
        return QStringLiteral("host");
    case Type::Path:
        return QStringLiteral("path");
    case Type::FilePath:
        return QStringLiteral("file");
    }
    return QStringLiteral("text");
}

QString worded(const SayCaption& say, const char* source) {
    return say ? say(source) : QString::fromUtf8(source);
}

QJsonObject field(const settingschema::SettingKey& key, const Settings& settings,
                  const SayCaption& say) {
    QJsonObject described{{QStringLiteral("key"), QString(key.name())},
                          {QStringLiteral("label"), worded(say, key.caption)},
                          {QStringLiteral("type"), typeName(key.type)},
                          {QStringLiteral("needsPassword"), key.needsPassword}};
    if (key.hint)
        described.insert(QStringLiteral("hint"), worded(say, key.hint));
    // A bool is on or off by its key's rule, whatever text the file holds.
    if (key.type == Type::Bool)
        described.insert(QStringLiteral("on"), settings.isOn(key.field));
    if (key.type == Type::Port || key.type == Type::Number) {
        described.insert(QStringLiteral("lowest"), key.lowest);
        described.insert(QStringLiteral("highest"), key.highest);
    }
    if (!key.choices.empty()) {
        QJsonArray choices;
        for (const settingschema::Choice& choice : key.choices)
            choices.append(QJsonObject{{QStringLiteral("value"), QLatin1String(choice.value)},
                                       {QStringLiteral("label"), worded(say, choice.label)}});
        described.insert(QStringLiteral("choices"), choices);
    }
    return described;
}

// A setting only the window acts on, offered only where a window runs (a headless
// station runs without Qt's GUI application).
bool shownHere(const settingschema::SettingKey& key) {
    static const bool windowRuns =
        QCoreApplication::instance() && QCoreApplication::instance()->inherits("QGuiApplication");
    return windowRuns || QLatin1String(key.text) != QLatin1String("MINIMIZE_ON_STARTUP=");
}

} // namespace

QJsonArray settingsForm(const Settings& settings, const SayCaption& say) {
    QJsonArray form;
    for (const settingschema::PanelInfo& panel : settingschema::panels()) {
        QJsonArray fields;
        for (const settingschema::SettingKey& key : Settings::keys())
            if (key.panel == panel.panel && (key.faces & settingschema::Page) && shownHere(key))
                fields.append(field(key, settings, say));
        if (fields.isEmpty())
            continue;
        QJsonArray links;
        for (const char* link : panel.links)
            links.append(QLatin1String(link));
        form.append(QJsonObject{{QStringLiteral("title"), worded(say, panel.title)},
                                {QStringLiteral("links"), links},
                                {QStringLiteral("fields"), fields}});
    }
    return form;
}

} // namespace webjson
