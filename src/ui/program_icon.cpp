#include "ui/program_icon.h"

#include <QImageReader>
#include <QPixmap>

QIcon programIcon() {
    QIcon icon;
    for (const char* size : {"16", "32", "48"}) {
        // Read as PNG, without asking the image format plugins: asking loads them all.
        QImageReader reader(QStringLiteral(":/icons/tarnby-%1.png").arg(QLatin1String(size)),
                            "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
