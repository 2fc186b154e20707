/*
 * Cuts at the later of "/" and "\"; with neither, cut is -1 and the whole name stays.
 */
#include "messaging/contact.h"

QString pictureFileName(const QString& photo) {
    const qsizetype cut =
        qMax(photo.lastIndexOf(QLatin1Char('/')), photo.lastIndexOf(QLatin1Char('\\')));
    const QString name = photo.mid(cut + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}
