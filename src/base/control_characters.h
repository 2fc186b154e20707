#pragma once
// Control characters in text that came from outside (the air, a server): C0 (0-31), DEL
// (127) and C1 (128-159). Shown, archived or forwarded raw they would drive the terminal
// of whoever reads them (clear the screen, set a window title, end a line early), so text
// from outside has each of them replaced by U+FFFD, the replacement character, one for
// one: the text keeps its length and still shows where something was.
#include <QString>
#include <QStringView>

inline constexpr char16_t controlReplacement = u'\uFFFD';

constexpr bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool hasControlCharacter(QStringView text);

// `text` with every control character replaced by U+FFFD.
QString withControlsReplaced(QString text);
