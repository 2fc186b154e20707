#include "base/language.h"

#include "base/settings.h"

namespace language {

namespace {

// The offered language whose language part is `language` ("pt" → pt_BR), or empty.
QString byLanguageAlone(QStringView language) {
    for (const settingschema::Choice& entry : offered()) {
        const QLatin1String code(entry.value);
        const qsizetype cut = code.indexOf(QLatin1Char('_'));
        if ((cut < 0 ? code : code.left(cut)).compare(language, Qt::CaseInsensitive) == 0)
            return code;
    }
    return {};
}

// The offered language a UI language names ("pt-BR", "de-AT", "ja"), or empty.
QString offeredFor(const QString& uiLanguage) {
    // BCP 47 tags may carry a script ("zh-Hant-TW"): the first part is the language and
    // the last two-letter part the country.
    const QStringList parts = QString(uiLanguage)
                                  .replace(QLatin1Char('_'), QLatin1Char('-'))
                                  .split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    if (parts.size() > 1) {
        const QString exact = parts.first().toLower() + QLatin1Char('_') + parts.last().toUpper();
        if (isOffered(exact))
            return exact;
    }
    return byLanguageAlone(parts.first());
}

} // namespace

std::span<const settingschema::Choice> offered() {
    // The first choice is the empty one, the system's language.
    return settingschema::of(&Settings::LANGUAGE).choices.subspan(1);
}

bool isOffered(QStringView code) {
    for (const settingschema::Choice& entry : offered())
        if (code == QLatin1String(entry.value))
            return true;
    return false;
}

QString resolvedLanguage(const QString& settingValue, const QLocale& systemLocale) {
    if (isOffered(settingValue))
        return settingValue;
    for (const QString& uiLanguage : systemLocale.uiLanguages())
        if (const QString found = offeredFor(uiLanguage); !found.isEmpty())
            return found;
    return QStringLiteral("en");
}

QString catalogueResource(const QString& code) {
    return QStringLiteral(":/i18n/tarnby_%1.qm").arg(code);
}

} // namespace language
