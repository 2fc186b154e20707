#pragma once
// Which group bulletins the user wants to see, from the groups the BULLETIN_GROUPS setting
// lists (Settings::list): "*" (the default) or "ALL" shows every group; otherwise the
// group names listed, letter case aside; an empty list shows no group bulletins.
// Bulletins and announcements to everyone (no group) are always shown.
#include "messaging/bulletin_address.h"

#include <QString>
#include <QStringList>

class BulletinGroupFilter {
public:
    explicit BulletinGroupFilter(const QStringList& listed);
    bool accepts(const BulletinAddress& address) const;

private:
    bool all = false;
    QStringList groups; // upper-cased
};
