#pragma once
// Text on the wire and in the program's files. What the program writes is UTF-8. What it
// reads is UTF-8 when the bytes are valid UTF-8, else Latin-1: old 8-bit stations and
// files written by earlier versions keep their characters, since Latin-1 maps every byte
// to a character. The decision is taken here only, for each piece the caller hands in
// (a line, a field, a frame), never for single bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

inline QString fromBytes(QByteArrayView bytes) {
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}
inline QString fromBytes(const QByteArray& bytes) {
    return fromBytes(QByteArrayView(bytes));
}
inline QString fromBytes(const char* data, qsizetype size) {
    return fromBytes(QByteArrayView(data, size));
}
inline QByteArray toBytes(const QString& text) {
    return text.toUtf8();
}

// Reads the next part of a byte stream cut anywhere (a console connection): each valid
// UTF-8 character is taken as such and every other byte as Latin-1, so the text does not
// depend on where the network cut the stream. The bytes at the end that may begin a
// character still on its way are left in `bytes` for the next call; the rest is taken out.
QString takeStreamText(QByteArray& bytes);
