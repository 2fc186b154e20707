/*
 * Decodes the complete part of a byte buffer as text, taking each valid UTF-8 sequence as UTF-8
 * and any other byte as a single Latin-1 character, then removes the consumed bytes. An unfinished
 * sequence at the end of the buffer is left there, so the next call can join it with the bytes
 * that follow.
 */
#include "base/text_bytes.h"

namespace {
// The length of the UTF-8 sequence that `lead` begins, 0 when no sequence begins with it.
qsizetype sequenceLength(unsigned char lead) {
    // 0xC0, 0xC1 and bytes from 0xF5 upward never begin a valid UTF-8 sequence, so they return 0
    // and are read as Latin-1.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
} // namespace

QString takeStreamText(QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes.at(at));
        const qsizetype length = sequenceLength(lead);
        if (length == 1) {
            text.append(QChar(lead));
            ++at;
            continue;
        }
        // Holds back only when every byte after the lead is a continuation byte. For example, E2
        // 82 at the end waits for more, while E2 41 is decoded now.
        if (length > 1 && at + length > bytes.size()) {
            bool prefix = true;
            for (qsizetype i = at + 1; i < bytes.size(); ++i)
                prefix = prefix && isContinuation(bytes.at(i));
            if (prefix)
                break; // the rest of the character is still on its way
        }
        const QByteArrayView sequence = length > 1 && at + length <= bytes.size()
                                            ? QByteArrayView(bytes).sliced(at, length)
                                            : QByteArrayView();
        if (!sequence.isEmpty() && sequence.isValidUtf8()) {
            text.append(QString::fromUtf8(sequence));
            at += length;
        } else {
            // A failed sequence consumes only its lead byte, so the following bytes are decoded
            // afresh and may still start a valid sequence.
            text.append(QChar(lead)); // Latin-1
            ++at;
        }
    }
    bytes.remove(0, at);
    return text;
}
