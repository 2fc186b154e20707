#pragma once
// The station's words on the page in the page reader's language. The page names its
// language on each request (the X-Tarnby-Language header, the WebSocket URL's `lang`
// parameter); a language the page does not offer is English. The translations are the
// program's built-in catalogues (:/i18n/tarnby_<language>.qm, context "Words"), each
// loaded the first time a page asks for its language; a language whose catalogue is
// missing is English.
#include "base/words.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QTranslator;

namespace webwords {
// The request header and the WebSocket URL parameter naming the page's language.
inline constexpr char languageHeader[] = "X-Tarnby-Language";
inline constexpr char languageParameter[] = "lang";
// `asked` when the page offers it ("de", "pt_BR"), else "en".
QString offered(QByteArrayView asked);
} // namespace webwords

class WebWords {
public:
    // `catalogues`: the folder of tarnby_<language>.qm.
    explicit WebWords(QString catalogues = QStringLiteral(":/i18n"));
    ~WebWords();
    WebWords(const WebWords&) = delete;
    WebWords& operator=(const WebWords&) = delete;

    // A sentence in `language` (English where it has no translation).
    QString word(const Words& words, const QString& language);
    // One of the program's own marked texts (a setting's caption or hint, a panel's
    // title, a choice's label) in `language`.
    QString caption(const char* source, const QString& language);

private:
    // The language's translator, or null for English, a language not offered or a
    // missing catalogue.
    const QTranslator* translator(const QString& language);

    QString folder;
    std::map<QString, std::unique_ptr<QTranslator>> loaded; // null: tried, none there
};
