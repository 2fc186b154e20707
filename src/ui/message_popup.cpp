#include "ui/message_popup.h"

#include "ui/fonts.h"
#include "ui/program_icon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>

MessagePopup::MessagePopup(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("MessageNotif"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QHBoxLayout(this);
    auto* Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(programIcon().pixmap(48, 48));
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    useFamily(Label1, fonts::comicSans);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText); // received text is shown as it came, never as markup
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1->setMinimumWidth(240);
    layout->addWidget(Picture1, 0, Qt::AlignTop);
    layout->addWidget(Label1, 1);

    Timer1.setSingleShot(true);
    Timer1.setInterval(closeAfterMs);
    connect(&Timer1, &QTimer::timeout, this, &MessagePopup::Timer1_Timer);
}

void MessagePopup::announce(const QString& sender, const QString& text) {
    setWindowTitle(sender);
    Label1->setText(text);
    adjustSize();
    if (!isVisible()) {
        // Where notifications usually appear: the lower right corner of the screen.
        const QRect area = screen()->availableGeometry();
        move(area.right() - frameGeometry().width() - 16,
             area.bottom() - frameGeometry().height() - 16);
    }
    show();
    raise();
    Timer1.start();
}

QString MessagePopup::text() const {
    return Label1->text();
}
