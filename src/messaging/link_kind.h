#pragma once
#include <QList>
#include <QString>

// The transport COMMS_TYPE names, compared exactly and case-sensitively.
// AGW and KISS are the radio (a KISS TNC over TCP or a serial line alike).
enum class LinkKind { None, UIView32, AGW, Internet, KISS };

// The links one copy of a message left by, or a message arrived by, in the order used.
using LinkRoute = QList<LinkKind>;

// COMMS_TYPE of the station that runs its radio (AGW) and an APRS-IS link at once.
inline constexpr const char* agwAndInternetCommsType = "AGW+Internet";
// The same with a KISS TNC as the radio, over TCP or over a serial line.
inline constexpr const char* kissAndInternetCommsType = "KISS+Internet";
inline constexpr const char* kissSerialAndInternetCommsType = "KISS-Serial+Internet";

// The COMMS_TYPE values of a KISS TNC over a serial line (alone or with APRS-IS).
inline bool isSerialKissCommsType(const QString& commsType) {
    return commsType == QLatin1String("KISS-Serial") ||
           commsType == QLatin1String(kissSerialAndInternetCommsType);
}

// True for the links that reach the air, an AGW engine or a KISS TNC: they have
// digipeaters, beacons decaying to every 30 minutes and the UNPROTO path; APRS-IS and
// the other program's link do not.
inline bool isRadio(LinkKind kind) {
    return kind == LinkKind::AGW || kind == LinkKind::KISS;
}

// The transport a single-link COMMS_TYPE names; None for two links or an unknown name.
inline LinkKind linkKindFor(const QString& commsType) {
    if (commsType == QLatin1String("UI-View32"))
        return LinkKind::UIView32;
    if (commsType == QLatin1String("AGW"))
        return LinkKind::AGW;
    if (commsType == QLatin1String("Internet"))
        return LinkKind::Internet;
    if (commsType == QLatin1String("KISS") || commsType == QLatin1String("KISS-Serial"))
        return LinkKind::KISS;
    return LinkKind::None;
}

// The radio among `route`, or None.
inline LinkKind radioOf(const LinkRoute& route) {
    for (LinkKind kind : route)
        if (isRadio(kind))
            return kind;
    return LinkKind::None;
}

// Every link COMMS_TYPE names, the radio first; empty when it names none.
inline LinkRoute linkKindsFor(const QString& commsType) {
    if (commsType == QLatin1String(agwAndInternetCommsType))
        return {LinkKind::AGW, LinkKind::Internet};
    if (commsType == QLatin1String(kissAndInternetCommsType) ||
        commsType == QLatin1String(kissSerialAndInternetCommsType))
        return {LinkKind::KISS, LinkKind::Internet};
    const LinkKind kind = linkKindFor(commsType);
    return kind == LinkKind::None ? LinkRoute{} : LinkRoute{kind};
}

// A link in a few characters for the conversation: "RF" for the radio, "IS" for APRS-IS;
// empty for the others.
inline QString linkTag(LinkKind kind) {
    switch (kind) {
    case LinkKind::AGW:
    case LinkKind::KISS:
        return QStringLiteral("RF");
    case LinkKind::Internet:
        return QStringLiteral("IS");
    default:
        return {};
    }
}

// A route in a few characters: "RF", "IS" or "RF+IS".
inline QString routeTag(const LinkRoute& route) {
    QStringList tags;
    for (LinkKind kind : route)
        if (const QString tag = linkTag(kind); !tag.isEmpty())
            tags << tag;
    return tags.join(QLatin1Char('+'));
}

// The routes of a message's copies, oldest first: "RF RF IS", "RF+IS RF+IS"; a copy no
// link took shows as "-".
inline QString copiesTag(const QList<LinkRoute>& copies) {
    QStringList tags;
    for (const LinkRoute& route : copies) {
        const QString tag = routeTag(route);
        tags << (tag.isEmpty() ? QStringLiteral("-") : tag);
    }
    return tags.join(QLatin1Char(' '));
}
