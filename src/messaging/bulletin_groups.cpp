#include "messaging/bulletin_groups.h"

#include <QRegularExpression>

BulletinGroupFilter::BulletinGroupFilter(const QString& setting) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (const QString& name : setting.toUpper().split(separators, Qt::SkipEmptyParts)) {
        if (name == QLatin1String("*") || name == QLatin1String("ALL"))
            all = true;
        else
            groups.append(name);
    }
}

bool BulletinGroupFilter::accepts(const BulletinAddress& address) const {
    return address.group.isEmpty() || all || groups.contains(address.group.toUpper());
}
