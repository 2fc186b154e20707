/*
 * Shows the help guide. openHelp first hands an existing local help file to the desktop. Otherwise
 * it raises one help dialog that shows a guide built into the resources, chosen by locale.
 */
#include "ui/help_window.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The guide in the window's language (the default locale, which the application sets
// from LANGUAGE): by language and country ("guide_pt_BR.html"), else by language alone
// ("guide_de.html"), else the English one.
QString guideFile() {
    const QString name = QLocale().name();
    // For the locale pt_BR the tries are pt_BR and then pt. A name without an underscore is tried
    // twice as it stands.
    for (const QString& tried : {name, name.section(QLatin1Char('_'), 0, 0)}) {
        const QString path = QStringLiteral(":/help/guide_%1.html").arg(tried);
        if (QFile::exists(path))
            return path;
    }
    return QStringLiteral(":/help/guide.html");
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Tarnby Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("helpText"));
    browser->setOpenExternalLinks(true);
    QFile guide(guideFile());
    // If the guide cannot be opened, the browser stays empty and the dialog still shows.
    if (guide.open(QIODevice::ReadOnly))
        browser->setHtml(QString::fromUtf8(guide.readAll()));
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

void openHelp(QWidget* parent, const QString& helpFile) {
    if (QFileInfo(helpFile).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile)))
        return;
    // The static pointer keeps a single dialog across calls. Because the dialog deletes itself on
    // close, the QPointer becomes null and the next call builds a new one.
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow(parent);
    window->show();
    window->raise();
    window->activateWindow();
}
