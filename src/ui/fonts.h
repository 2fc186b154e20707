#pragma once
#include <QFont>
#include <QString>

// The font families the windows name, and close substitutes where they are missing.
namespace fonts {
inline const QString comicSans = QStringLiteral("Comic Sans MS");
inline const QString msSansSerif = QStringLiteral("MS Sans Serif");
inline const QString verdana = QStringLiteral("Verdana");
inline const QString arial = QStringLiteral("Arial");
} // namespace fonts

void installFontSubstitutes();
// Gives `widget` the named family, keeping its size.
template <typename W> void useFamily(W* widget, const QString& family) {
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}
