// The window's language: LANGUAGE in tarnby.ini loads the program's catalogue and Qt's own
// before the window is made, and sets the locale; English loads nothing. The test carries a
// German catalogue of two texts in place of the program's.
#include "app/window_language.h"
#include "temp_folder.h"
#include "window_with_station.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QTest>

class TestWindowLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First: a translator installed stays for the rest of the process.
    void englishLoadsNothing() {
        TempFolder tmp;
        tmp.write(QStringLiteral("tarnby.ini"), "LANGUAGE=en\r\n");
        QCOMPARE(speakLanguage(*qApp, tmp.folder()), QStringLiteral("en"));
        QCOMPARE(QLocale().language(), QLocale::English);
        WindowWithStation window(tmp.folder());
        QCOMPARE(archiveAction(window)->text(), QStringLiteral("&Archive"));
    }

    void germanWindowFromTheSetting() {
        TempFolder tmp;
        tmp.write(QStringLiteral("tarnby.ini"), "LANGUAGE=de\r\n");
        QCOMPARE(speakLanguage(*qApp, tmp.folder()), QStringLiteral("de"));
        QCOMPARE(QLocale().language(), QLocale::German);
        WindowWithStation window(tmp.folder());
        QCOMPARE(archiveAction(window)->text(), QStringLiteral("&Archiv"));
        // A count picks its plural form.
        QCOMPARE(MainWindow::tr("Tarnby (%n unread)", nullptr, 3),
                 QStringLiteral("Tarnby (3 ungelesen)"));
        // Qt's own dialog buttons come from Debian's Qt translations.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translations (qt6-translations-l10n) are not installed");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }

private:
    static QAction* archiveAction(QWidget& window) {
        auto* action = window.findChild<QAction*>(QStringLiteral("menuArchive"));
        Q_ASSERT(action);
        return action;
    }
};

QTEST_MAIN(TestWindowLanguage)
#include "tst_window_language.moc"
