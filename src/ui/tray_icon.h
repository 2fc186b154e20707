#pragma once
#include <QObject>
#include <QSystemTrayIcon>
#include <algorithm>

// The program's icon in the notification area, with its tip.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    static constexpr int tipLength = 64;

    explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);

    static bool available() { return QSystemTrayIcon::isSystemTrayAvailable(); }
    // The tip as the notification area holds it: cut at 64 UTF-16 units, one fewer when
    // the cut would split a character beyond the first plane (an emoji) in two.
    static QString fitTip(const QString& text) {
        qsizetype length = std::min<qsizetype>(text.size(), tipLength);
        if (length < text.size() && text.at(length - 1).isHighSurrogate())
            --length;
        return text.left(length);
    }

    void add();                          // shows the icon with the tip "Tarnby"
    void updateTip(const QString& text); // a new tip, cut at 64 characters
    // The count of unread messages, put before the tip while it is not 0.
    void setUnread(int count);
    void remove();
    bool isShown() const { return icon.isVisible(); }
    QString tip() const { return icon.toolTip(); }
    // A desktop notification (a balloon from the icon) for a new message; a click on it
    // says notificationClicked.
    void notify(const QString& title, const QString& text);
    QString lastNotification() const { return notified; }
    QSystemTrayIcon& systemTrayIcon() { return icon; }

Q_SIGNALS:
    // A left click or double click: bring the window back.
    void restoreRequested();
    // A right click: only make the program the foreground application.
    void raiseRequested();
    // The user clicked the last desktop notification.
    void notificationClicked();

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void showTip();
    QSystemTrayIcon icon;
    QString tipText;
    int unread = 0;
    QString notified;
};
