#pragma once
// The languages the program speaks, which one a LANGUAGE setting means on this system,
// and where each language's compiled catalogue lives among the program's resources.
#include "base/setting_schema.h"

#include <QLocale>
#include <QString>
#include <span>

namespace language {

// Every language offered, English first: its code as LANGUAGE spells it ("de", "pt_BR")
// as the value and its name in the language itself ("Deutsch") as the label. These are
// LANGUAGE's choices but the empty one.
std::span<const settingschema::Choice> offered();

// True when `code` is one of the offered languages, spelled exactly.
bool isOffered(QStringView code);

// The language to speak for a LANGUAGE value: the value itself when it is offered; for
// an empty value (or one not offered) the first of the system's UI languages that is
// offered, matched by language and country ("pt-BR" → pt_BR) or else by language alone
// ("de-AT" → de); else English.
QString resolvedLanguage(const QString& settingValue, const QLocale& systemLocale);

// The resource path of a language's catalogue of the program's own texts.
QString catalogueResource(const QString& code);

} // namespace language
