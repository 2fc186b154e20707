#pragma once
// Which group bulletins the user wants to see, from the BULLETIN_GROUPS setting: "*" (the
// default) or "ALL" shows every group; otherwise the group names listed, separated by
// commas or blanks, letter case aside; an empty setting shows no group bulletins.
// Bulletins and announcements to everyone (no group) are always shown.
#include "messaging/bulletin_address.h"

#include <QString>
#include <QStringList>

class BulletinGroupFilter {
public:
    explicit BulletinGroupFilter(const QString& setting);
    bool accepts(const BulletinAddress& address) const;

private:
    bool all = false;
    QStringList groups; // upper-cased
};
