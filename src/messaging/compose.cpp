#include "messaging/compose.h"

#include "base/blanks.h"
#include "base/control_characters.h"

#include <QTextBoundaryFinder>

namespace {

qsizetype utf8Bytes(char16_t unit) {
    if (unit < 0x80)
        return 1;
    if (unit < 0x800 || QChar::isSurrogate(unit))
        return 2; // a surrogate pair makes 4
    return 3;
}

// Where the next piece of `text` (longer than one message) ends, and where the rest
// begins: at the last blank within the limit, else after the last whole character
// (grapheme) that fits.
std::pair<qsizetype, qsizetype> cutPoint(const QString& text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    qsizetype bytes = 0;
    qsizetype lastBlank = -1;
    for (qsizetype next = characters.toNextBoundary(); next > 0;
         next = characters.toNextBoundary()) {
        qsizetype width = 0;
        for (qsizetype i = fits; i < next; ++i)
            width += utf8Bytes(text.at(i).unicode());
        if (bytes + width > longestMessageText)
            break;
        bytes += width;
        if (text.at(fits) == u' ')
            lastBlank = fits;
        fits = next;
    }
    if (lastBlank > 0)
        return {lastBlank, lastBlank + 1};
    if (fits == 0) {
        // One character (a long run of combining marks) longer than a whole message: it
        // is cut between its code points, never inside a surrogate pair.
        bytes = 0;
        while (fits < text.size()) {
            const qsizetype units = text.at(fits).isHighSurrogate() ? 2 : 1;
            const qsizetype width = units == 2 ? 4 : utf8Bytes(text.at(fits).unicode());
            if (bytes + width > longestMessageText)
                break;
            bytes += width;
            fits += units;
        }
    }
    return {fits, fits};
}
} // namespace

qsizetype utf8Length(QStringView text) {
    qsizetype bytes = 0;
    for (QChar c : text)
        bytes += utf8Bytes(c.unicode());
    return bytes;
}

QString cleanTypedText(const QString& typed) {
    QString clean;
    clean.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c.isHighSurrogate() && i + 1 < typed.size() && typed.at(i + 1).isLowSurrogate()) {
            clean.append(c);
            clean.append(typed.at(++i));
            continue;
        }
        if (c.isSurrogate() || c == u'\r' || isForbiddenInMessageText(c))
            continue;
        if (c == u'\n' || c == u'\t')
            clean.append(u' ');
        else if (!isControlCharacter(c.unicode()))
            clean.append(c);
    }
    return clean;
}

QStringList splitForSending(const QString& typed) {
    QString text = cleanTypedText(typed);
    if (text.isEmpty())
        return {};
    if (utf8Length(text) <= longestMessageText)
        return {text};

    QStringList pieces;
    text = trimBlanks(text);
    while (!text.isEmpty()) {
        if (utf8Length(text) <= longestMessageText) {
            pieces.append(text);
            break;
        }
        const auto [pieceEnd, restBegin] = cutPoint(text);
        const QString piece = trimBlanks(QStringView(text).first(pieceEnd)).toString();
        if (!piece.isEmpty())
            pieces.append(piece);
        text = trimBlanks(QStringView(text).sliced(restBegin)).toString();
    }
    return pieces;
}
