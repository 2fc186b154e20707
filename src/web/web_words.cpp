/*
 * Picks the language a page may have and turns the station's sentences and captions into it,
 * loading each catalogue once and keeping it, or the failure to load it, for later requests.
 */
#include "web/web_words.h"

#include "base/language.h"

#include <QTranslator>

namespace webwords {

QString offered(QByteArrayView asked) {
    // A few letters at most: anything longer is no language of ours.
    if (asked.size() > 8)
        return QStringLiteral("en");
    const QString name = QString::fromLatin1(asked);
    return language::isOffered(name) ? name : QStringLiteral("en");
}

} // namespace webwords

WebWords::WebWords(QString catalogues) : folder(std::move(catalogues)) {}

WebWords::~WebWords() = default;

const QTranslator* WebWords::translator(const QString& language) {
    const QString name = webwords::offered(language.toLatin1());
    if (name == QLatin1String("en"))
        return nullptr;
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        auto catalogue = std::make_unique<QTranslator>();
        // A catalogue that fails to load is kept as null, so later requests for that language are
        // English without loading again.
        if (!catalogue->load(QStringLiteral("tarnby_") + name, folder))
            catalogue.reset();
        found = loaded.emplace(name, std::move(catalogue)).first;
    }
    return found->second.get();
}

QString WebWords::word(const Words& words, const QString& language) {
    const QTranslator* catalogue = translator(language);
    if (!catalogue)
        return words.english();
    return words.in([catalogue](const char* source, int count) {
        return catalogue->translate(Words::context, source, nullptr, count);
    });
}

QString WebWords::caption(const char* source, const QString& language) {
    return source ? word(Words::say(source), language) : QString();
}
