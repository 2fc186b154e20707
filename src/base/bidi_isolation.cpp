#include "base/bidi_isolation.h"

#include <QList>

namespace {
constexpr char16_t popFormatting = u'\u202C';      // PDF: ends an embedding or override
constexpr char16_t firstStrongIsolate = u'\u2068'; // FSI
constexpr char16_t popIsolate = u'\u2069';         // PDI: ends an isolate

bool opensIsolate(char16_t c) {
    return c >= 0x2066 && c <= 0x2068; // LRI, RLI, FSI
}

bool opensEmbedding(char16_t c) {
    return (c >= 0x202A && c <= 0x202E) && c != popFormatting; // LRE, RLE, LRO, RLO
}
} // namespace

QString isolatedBidi(QStringView text) {
    bool any = false;
    for (const QChar c : text)
        any = any || isBidiControl(c.unicode());
    if (!any)
        return text.toString();

    // The openers still in force, innermost last, as the bidirectional algorithm pairs
    // them: an isolate end closes the innermost isolate and every embedding opened in it;
    // an embedding end never reaches past an isolate.
    QList<char16_t> open;
    QString shown;
    shown.reserve(text.size() + 8);
    shown.append(QChar(firstStrongIsolate));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (opensIsolate(u) || opensEmbedding(u)) {
            open.append(u);
        } else if (u == popFormatting) {
            if (!open.isEmpty() && opensEmbedding(open.last()))
                open.removeLast();
        } else if (u == popIsolate) {
            qsizetype isolate = open.size() - 1;
            while (isolate >= 0 && !opensIsolate(open.at(isolate)))
                --isolate;
            if (isolate < 0)
                continue; // it would close the isolate around the text
            open.resize(isolate);
        }
        shown.append(c);
    }
    while (!open.isEmpty())
        shown.append(QChar(opensIsolate(open.takeLast()) ? popIsolate : popFormatting));
    shown.append(QChar(popIsolate));
    return shown;
}
