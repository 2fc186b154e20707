/*
 * Turns the listed names into an upper-cased list once, so that each accepts() call only
 * upper-cases the bulletin's group and looks it up; a listed "*" or "ALL" lets every group
 * through.
 */
#include "messaging/bulletin_groups.h"

BulletinGroupFilter::BulletinGroupFilter(const QStringList& listed) {
    for (const QString& listedName : listed) {
        const QString name = listedName.toUpper();
        if (name == QLatin1String("*") || name == QLatin1String("ALL"))
            all = true;
        else
            groups.append(name);
    }
}

bool BulletinGroupFilter::accepts(const BulletinAddress& address) const {
    return address.group.isEmpty() || all || groups.contains(address.group.toUpper());
}
