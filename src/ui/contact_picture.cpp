/*
 * Finds the picture for a contact. contactPicture tries the contact's own file and then
 * noimage.jpg through loadFromFolder, and the first that loads is passed through fitted; when
 * neither loads, placeholderPicture draws a figure of the box's size. fitted shrinks an image to
 * the box with its proportions kept and never enlarges one.
 */
#include "ui/contact_picture.h"

#include "messaging/contact.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage loadFromFolder(const DataFolder& folder, const QString& name) {
    // An empty name or an absent file gives a null image, so the caller moves on to the next
    // candidate.
    if (name.isEmpty() || !folder.exists(name))
        return {};
    QImageReader reader(folder.file(name));
    // The orientation stored in the file is applied, so photos stand upright.
    reader.setAutoTransform(true);
    return reader.read();
}

QPixmap fitted(const QImage& image, const QSize& box) {
    // An image that already fits is kept at its own size; a 120×80 image in a 100×100 box becomes
    // about 100×67.
    if (image.width() <= box.width() && image.height() <= box.height())
        return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

ContactPicture contactPicture(const DataFolder& folder, const QString& photo, const QSize& box) {
    for (const QString& name : {pictureFileName(photo), QStringLiteral("noimage.jpg")}) {
        const QImage image = loadFromFolder(folder, name);
        if (!image.isNull())
            return {fitted(image, box), name};
    }
    // An empty file name marks the drawn placeholder.
    return {placeholderPicture(box), QString()};
}

QPixmap placeholderPicture(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(0xe4, 0xe7, 0xeb));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x9a, 0xa3, 0xad));
    const qreal w = size.width();
    const qreal h = size.height();
    // The head is centred across the picture, 38% of the way down, with radii of 18% of the width
    // and height.
    painter.drawEllipse(QPointF(w / 2, h * 0.38), w * 0.18, h * 0.18);
    QPainterPath shoulders;
    // The shoulders run to 112% of the height, so the bottom edge falls outside the pixmap and
    // only the top corners show as rounded.
    shoulders.addRoundedRect(QRectF(w * 0.2, h * 0.62, w * 0.6, h * 0.5), w * 0.25, h * 0.2);
    painter.drawPath(shoulders);
    return pixmap;
}
