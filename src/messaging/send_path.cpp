#include "messaging/send_path.h"

#include "base/settings.h"

#include <QStringList>

const QStringList& sendPathNames() {
    static const QStringList names = [] {
        QStringList values;
        for (const settingschema::Choice& choice : settingschema::of(&Settings::SEND_PATH).choices)
            values.append(QLatin1String(choice.value));
        return values;
    }();
    return names;
}

std::optional<SendPath> sendPathFor(const QString& name) {
    const qsizetype index = sendPathNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return SendPath(index);
}

SendPath sendPathOrDefault(const QString& name) {
    return sendPathFor(name).value_or(SendPath::RfFirst);
}

LinkRoute preferredRoute(SendPath path, int copy, LinkKind radio) {
    switch (path) {
    case SendPath::RfFirst:
        return {copy <= radioCopiesFirst ? radio : LinkKind::Internet};
    case SendPath::RfOnly:
        return {radio};
    case SendPath::InternetOnly:
        return {LinkKind::Internet};
    case SendPath::Both:
        return {radio, LinkKind::Internet};
    }
    return {};
}

LinkRoute routeForCopy(SendPath path, int copy, bool radioUp, bool internetUp, LinkKind radio) {
    const auto up = [&](LinkKind kind) { return kind == radio ? radioUp : internetUp; };
    LinkRoute route;
    for (LinkKind kind : preferredRoute(path, copy, radio))
        if (up(kind))
            route << kind;
    if (!route.isEmpty())
        return route;
    if (radioUp)
        route << radio;
    if (internetUp)
        route << LinkKind::Internet;
    return route;
}
