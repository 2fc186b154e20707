#include "ui/tray_icon.h"

TrayIcon::TrayIcon(const QIcon& iconImage, QObject* parent) : QObject(parent), icon(iconImage) {
    connect(&icon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
}

void TrayIcon::add() {
    icon.setToolTip(QStringLiteral("Tarnby"));
    icon.show();
}

void TrayIcon::updateTip(const QString& text) {
    icon.setToolTip(fitTip(text));
}

void TrayIcon::remove() {
    icon.hide();
}

void TrayIcon::activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        Q_EMIT restoreRequested();
        break;
    case QSystemTrayIcon::Context:
        Q_EMIT raiseRequested();
        break;
    default:
        break;
    }
}
