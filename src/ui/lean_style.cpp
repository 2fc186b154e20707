/*
 * Replaces Qt's toolbar extension icons with chevrons painted in code. standardIcon intercepts the
 * two extension requests, takes the widget's button-text colour and builds the icon with
 * chevronIcon. Every other request goes to the proxied style.
 */
#include "ui/lean_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace {
// A double chevron pointing right (or down), as toolbars show for "more".
QIcon chevronIcon(bool down, const QColor& colour) {
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // A quarter turn about the pixmap's right edge turns the right-pointing chevrons downward
        // and keeps them inside the square.
        if (down) {
            painter.translate(size, 0);
            painter.rotate(90);
        }
        // Pen width scales with size: 2 px at 16, 4 px at 32.
        painter.setPen(QPen(colour, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal s = size;
        for (qreal x : {0.25 * s, 0.5 * s}) {
            QPainterPath chevron;
            chevron.moveTo(x, 0.25 * s);
            chevron.lineTo(x + 0.25 * s, 0.5 * s);
            chevron.lineTo(x, 0.75 * s);
            painter.drawPath(chevron);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}
} // namespace

QIcon LeanStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                              const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        const QColor colour = (widget ? widget->palette() : QPalette()).color(QPalette::ButtonText);
        return chevronIcon(standardIcon == SP_ToolBarVerticalExtensionButton, colour);
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
