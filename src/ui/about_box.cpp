/*
 * Builds the About dialog in code: a framed column of named labels, then an OK button below the
 * frame. The version label starts empty and is filled by Form_Load, which finds it by its object
 * name. OK, any key and a button release on the frame each end in close(). Because
 * WA_DeleteOnClose is set, closing also destroys the dialog.
 */
#include "ui/about_box.h"

#include "ui/fonts.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace {
// Gives the label an object name so it can be found later. It uses the Arial family unless told
// otherwise, and is returned so the caller can restyle it.
QLabel* addLabel(QLayout* layout, const char* name, const QString& text, bool arial = true) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    if (arial)
        useFamily(label, fonts::arial);
    layout->addWidget(label);
    return label;
}
} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("About Tarnby"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    frame = new QFrame;
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    // The dialog filters the frame's events itself, so a click on the frame closes the box without
    // a QFrame subclass.
    frame->installEventFilter(this);
    outer->addWidget(frame);

    auto* inner = new QVBoxLayout(frame);
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(windowIcon().pixmap(64, 64));
    inner->addWidget(logo);
    QLabel* company = addLabel(inner, "lblCompanyProduct", QStringLiteral("Tarnby"));
    QFont big = company->font();
    // Six points over the inherited size, and bold: an 8 pt font becomes 14 pt.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    company->setFont(big);
    addLabel(inner, "lblProductName", QStringLiteral("Zuduviziz"));
    // Starts empty. Form_Load fills it by looking up this object name, so the name must not
    // change.
    addLabel(inner, "lblVersion", QString());
    addLabel(inner, "lblPlatform", platformText());
    addLabel(inner, "lblCopyright", tr("Written by the Tarnby developers"));
    addLabel(inner, "lblLicence", licenceText());
    // The project publishes no web site or address of its own: the box points to the
    // guide and to the README, which says how to report a problem.
    addLabel(inner, "lblCompany", tr("The guide: Help > Help (F1)"));
    addLabel(inner, "Label1", tr("Manual, and how to report a problem: README.md"));
    addLabel(inner, "Label2", tr("A messenger for licensed radio amateurs"), false);
    // Clicks on the labels count as clicks on the frame around them.
    for (QLabel* label : frame->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The button sits outside the frame, so its clicks reach the button rather than the frame's
    // filter.
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
    outer->addWidget(ok, 0, Qt::AlignRight);

    // Runs after every label exists. Called any earlier, findChild would find no lblVersion.
    Form_Load();
}

QString AboutBox::versionText() {
    // TARNBY_VERSION is pasted in as a string literal. Parts it lacks read as 0, so "2.1" shows as
    // "Version 2.1.0".
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(TARNBY_VERSION));
    return tr("Version %1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

QString AboutBox::platformText() {
    //: %1 is the operating system, %2 Qt's version
    return tr("Platform %1, Qt %2").arg(QSysInfo::prettyProductName(), QLatin1String(qVersion()));
}

QString AboutBox::licenceText() {
    // No licence file ships with the program yet; the box says so instead of naming one.
    return tr("Licence: none declared yet; all rights reserved by the authors");
}

void AboutBox::Form_Load() {
    findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(versionText());
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    // Accepting the event keeps it from reaching the parent. Any key closes the box, Escape and
    // Enter included.
    event->accept();
    close();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    // Closes on the release, not the press. Returning true keeps the frame from handling the
    // event; every other event goes to the base class.
    if (watched == frame && event->type() == QEvent::MouseButtonRelease) {
        Frame1_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
