#include "messaging/compose.h"

#include "messaging/aprs_text.h"

namespace {
// Removes leading and trailing blanks (only blanks: other characters are the user's).
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}
} // namespace

QStringList splitForSending(const QString& typed) {
    QString text = typed;
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.size() <= longestMessageText)
        return {text};

    QStringList pieces;
    while (!text.isEmpty()) {
        if (text.size() <= longestMessageText) {
            pieces.append(text);
            break;
        }
        int cut = InstrLast(1, text.left(longestMessageText), QStringLiteral(" "), 1);
        if (cut == 0)
            cut = longestMessageText;
        pieces.append(trimBlanks(text.left(cut)));
        text = trimBlanks(text.mid(cut));
    }
    return pieces;
}
