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

// How many bytes at the end of `bytes` begin a UTF-8 character that is not complete yet
// (0 to 3): a reader of a stream keeps them for the next chunk, so that a character cut
// by the network is not taken for Latin-1.
inline qsizetype incompleteUtf8Tail(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for the lead
        const qsizetype needed = byte >= 0xF0 && byte <= 0xF4  ? 4
                                 : byte >= 0xE0 && byte < 0xF0 ? 3
                                 : byte >= 0xC2 && byte < 0xE0 ? 2
                                                               : 1;
        return needed > back ? back : 0;
    }
    return 0;
}
