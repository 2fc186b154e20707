/*
 * Registers fallback families with QFont, so a widget asking for one of the fonts:: families gets
 * a listed substitute when that family is missing.
 */
#include "ui/fonts.h"

#include <QStringList>

void installFontSubstitutes() {
    // Each family's substitutes are given in order, with DejaVu Sans last in every list.
    QFont::insertSubstitutions(fonts::comicSans,
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(fonts::msSansSerif, QStringList{QStringLiteral("Liberation Sans"),
                                                               QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(fonts::arial, QStringList{QStringLiteral("Liberation Sans"),
                                                         QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(fonts::verdana, QStringList{QStringLiteral("DejaVu Sans")});
}
