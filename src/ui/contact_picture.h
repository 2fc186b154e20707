#pragma once
#include "base/data_folder.h"

#include <QPixmap>

// The picture shown for a contact and the file it came from (empty for the built-in
// placeholder).
struct ContactPicture {
    QPixmap pixmap;
    QString fileName;
};

// The contact's own picture from the program folder when it is named and can be loaded,
// else "noimage.jpg" from there, else a built-in placeholder; scaled down to fit `box`.
ContactPicture contactPicture(const DataFolder& folder, const QString& photo, const QSize& box);

// A neutral head-and-shoulders drawing of `size`.
QPixmap placeholderPicture(const QSize& size);
