#pragma once
// Directional formatting characters in text from outside: the embeddings and overrides
// U+202A-U+202E and the isolates U+2066-U+2069. Shown as received, an override opened
// in a message and never closed reverses whatever a face draws after it on the same
// line (the delivery mark, the link tag, the next field of a log line), and a stray
// isolate end closes the isolate a face put around the text. Only the shown form is
// changed: the archive keeps the text as it came.
#include <QString>
#include <QStringView>

constexpr bool isBidiControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// `text` unchanged when it holds no directional formatting character; else isolated:
// between U+2068 (first strong isolate) and U+2069 (pop directional isolate), every
// embedding, override and isolate it opens closed before the end, and every isolate end
// that closes nothing of its own left out. Nothing it holds then acts outside it.
QString isolatedBidi(QStringView text);
