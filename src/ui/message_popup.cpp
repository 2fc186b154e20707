/*
 * Builds an always-on-top popup window with the program icon and a plain-text label, closed by a
 * single-shot timer. announce refills the same window for each message and places it only when it
 * is not already showing. It also restarts the timer, so each new message gives the window a
 * further closeAfterMs.
 */
#include "ui/message_popup.h"

#include "ui/fonts.h"
#include "ui/program_icon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QTimer>

MessagePopup::MessagePopup(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("MessageNotif"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown without activating, so the window the user is typing in keeps its focus.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("Picture1"));
    icon->setPixmap(programIcon().pixmap(48, 48));
    messageText = new QLabel;
    messageText->setObjectName(QStringLiteral("Label1"));
    useFamily(messageText, fonts::comicSans);
    messageText->setWordWrap(true);
    messageText->setTextFormat(Qt::PlainText); // received text is shown as it came, never as markup
    messageText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    messageText->setMinimumWidth(240);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(messageText, 1);

    autoClose = new QTimer(this);
    autoClose->setObjectName(QStringLiteral("Timer1"));
    autoClose->setSingleShot(true);
    autoClose->setInterval(closeAfterMs);
    connect(autoClose, &QTimer::timeout, this, &MessagePopup::Timer1_Timer);
}

void MessagePopup::announce(const QString& sender, const QString& text) {
    setWindowTitle(sender);
    messageText->setText(text);
    adjustSize();
    // A window that is already visible keeps its place even when its size changes. On a 1920-wide
    // area starting at x 0, a 300-wide frame lands at x = 1919 - 300 - 16 = 1603.
    if (!isVisible()) {
        // Where notifications usually appear: the lower right corner of the screen.
        const QRect area = screen()->availableGeometry();
        move(area.right() - frameGeometry().width() - 16,
             area.bottom() - frameGeometry().height() - 16);
    }
    show();
    raise();
    // start() on a running timer restarts it, so the full 30000 ms counts from the latest
    // announcement.
    autoClose->start();
}
