#pragma once
// Blanks (the space character, 32, only) taken off both ends of a text. Tabs and other
// white space are content: APRS fields are padded with blanks alone, and what a user typed
// keeps every other character.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

inline QStringView trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

inline QByteArrayView trimBlanks(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.sliced(begin, end - begin);
}

inline QString trimBlanks(const QString& text) {
    return trimBlanks(QStringView(text)).toString();
}
