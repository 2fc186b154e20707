#include "app/window_language.h"

#include "base/language.h"
#include "base/settings_file.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Installs the catalogue `name` from the first of `folders` that has it into `app`.
void install(QCoreApplication& app, const QString& name, const QStringList& folders = {QString()}) {
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders)
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    delete translator;
}

} // namespace

QString speakLanguage(QCoreApplication& app, const DataFolder& folder) {
    // Read before the window is made: the station loads its settings with the window.
    Settings stored;
    SettingsFile(folder).loadConfig(stored);
    const QString code = language::resolvedLanguage(stored.LANGUAGE, QLocale::system());
    // The system's own locale stays when it is of the language spoken and that names no
    // country (Austria's German writes its dates as Austria does); else the language's
    // own ("pt_BR" on a Portuguese system of Portugal). The window's guide is chosen by it.
    const QLocale spoken(code);
    if (code.contains(QLatin1Char('_')) || spoken.language() != QLocale::system().language())
        QLocale::setDefault(spoken);
    if (code == QLatin1String("en"))
        return code;
    install(app, language::catalogueResource(code));
    // Qt's own: where Qt keeps them (Debian's qt6-translations-l10n), else in translations/
    // beside the program (the Windows folder).
    install(app, QStringLiteral("qtbase_") + code,
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
             QCoreApplication::applicationDirPath() + QStringLiteral("/translations")});
    return code;
}
