#pragma once
// The console's line end and prompt.
#include <QString>

struct ConsoleTexts {
    QString telnetNewline;
    QString telnetPrompt;

    // What every session uses: LF CR, and the prompt on a line of its own.
    static ConsoleTexts standard() {
        const QString newline = QStringLiteral("\n\r");
        return {newline, newline + QStringLiteral("cmd> ")};
    }
};
