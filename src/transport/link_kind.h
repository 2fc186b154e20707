/*
 * Maps a transport name to its LinkKind. The match is exact, so another letter case or stray
 * spaces give None, and createLink builds no link for None.
 */
#pragma once
#include <QString>

// The transport COMMS_TYPE names, compared exactly and case-sensitively.
enum class LinkKind { None, UIView32, AGW, Internet };

inline LinkKind linkKindFor(const QString& commsType) {
    if (commsType == QLatin1String("UI-View32"))
        return LinkKind::UIView32;
    if (commsType == QLatin1String("AGW"))
        return LinkKind::AGW;
    if (commsType == QLatin1String("Internet"))
        return LinkKind::Internet;
    return LinkKind::None;
}
