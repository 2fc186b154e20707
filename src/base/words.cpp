#include "base/words.h"

#include <QCoreApplication>
#include <cstring>

Words Words::plain(const QString& text) {
    Words words;
    words.text = text;
    return words;
}

Words Words::say(const char* source, std::vector<Words> args) {
    Words words;
    words.source = source;
    words.args = std::move(args);
    return words;
}

Words Words::counted(const char* source, int count, std::vector<Words> args) {
    Words words = say(source, std::move(args));
    words.count = count;
    return words;
}

namespace {

// English writes a counted noun with "(s)": dropped for one, "s" for any other count.
QString englishPlural(QString pattern, int count) {
    return pattern.replace(QStringLiteral("(s)"), count == 1 ? QString() : QStringLiteral("s"));
}

// Fills %1…%9 and %n in one pass, so an argument that itself holds "%1" stays as it is.
QString fill(const QString& pattern, const std::vector<QString>& args, int count) {
    QString out;
    out.reserve(pattern.size() + 16);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size()) {
            const QChar next = pattern.at(i + 1);
            if (next == u'n' && count >= 0) {
                out += QString::number(count);
                ++i;
                continue;
            }
            const int index = next.digitValue();
            if (index >= 1 && index <= 9 && std::size_t(index) <= args.size()) {
                out += args[std::size_t(index) - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

QString Words::english() const {
    // English is the language no lookup knows: every source stands as written.
    return in({});
}

QString Words::in(const Lookup& lookup) const {
    if (!source)
        return text;
    std::vector<QString> filled;
    filled.reserve(args.size());
    for (const Words& arg : args)
        filled.push_back(arg.in(lookup));
    QString pattern = lookup ? lookup(source, count) : QString();
    if (pattern.isEmpty()) {
        pattern = QString::fromUtf8(source);
        if (count >= 0)
            pattern = englishPlural(pattern, count);
    }
    return fill(pattern, filled, count);
}

QString Words::translated() const {
    return in([](const char* sourceText, int n) {
        const QString found = QCoreApplication::translate(context, sourceText, nullptr, n);
        // Without a translation Qt hands the source back, its %n already filled.
        QString untranslated = QString::fromUtf8(sourceText);
        if (n >= 0)
            untranslated.replace(QStringLiteral("%n"), QString::number(n));
        return found == untranslated ? QString() : found;
    });
}

bool Words::operator==(const Words& other) const {
    const bool sameSource = source == other.source ||
                            (source && other.source && std::strcmp(source, other.source) == 0);
    return sameSource && text == other.text && count == other.count && args == other.args;
}
