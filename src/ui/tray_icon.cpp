/*
 * Wraps one QSystemTrayIcon: the tip is rebuilt from the stored text and unread count after each
 * change, and tray clicks become this class's signals.
 */
#include "ui/tray_icon.h"

TrayIcon::TrayIcon(const QIcon& iconImage, QObject* parent) : QObject(parent), icon(iconImage) {
    connect(&icon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    connect(&icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::notificationClicked);
}

void TrayIcon::add() {
    tipText = QStringLiteral("Tarnby");
    showTip();
    icon.show();
}

void TrayIcon::updateTip(const QString& text) {
    tipText = text;
    showTip();
}

void TrayIcon::setUnread(int count) {
    unread = count;
    showTip();
}

void TrayIcon::showTip() {
    //: the tray's tip: the count of unread messages before the last one's sender and text
    icon.setToolTip(
        fitTip(unread > 0 ? tr("(%n unread) %1", nullptr, unread).arg(tipText) : tipText));
}

void TrayIcon::notify(const QString& title, const QString& text) {
    // Kept even when no balloon is shown, so lastNotification reports it either way.
    notified = title + QStringLiteral(": ") + text;
    if (icon.isVisible() && QSystemTrayIcon::supportsMessages())
        icon.showMessage(title, text, QSystemTrayIcon::Information, 15000);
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
    // Middle clicks and unknown reasons do nothing.
    default:
        break;
    }
}
