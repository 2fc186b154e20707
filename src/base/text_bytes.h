#pragma once
// Text on the wire and in the program's files is 8-bit: one byte is one character.
// Latin-1 maps every byte to a character and back unchanged, so bytes from the air,
// the internet or a hand-edited file survive a round trip through QString.
#include <QByteArray>
#include <QString>

inline QString fromBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}
inline QString fromBytes(const char* data, qsizetype size) {
    return QString::fromLatin1(data, size);
}
inline QByteArray toBytes(const QString& text) {
    return text.toLatin1();
}
