#include "base/control_characters.h"

#include <algorithm>

bool hasControlCharacter(QStringView text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return isControlCharacter(c.unicode()); });
}

QString withControlsReplaced(QString text) {
    // Most text has none: it is then returned without a copy.
    if (!hasControlCharacter(text))
        return text;
    for (QChar& c : text) {
        if (isControlCharacter(c.unicode()))
            c = QChar(controlReplacement);
    }
    return text;
}
