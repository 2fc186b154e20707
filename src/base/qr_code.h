#pragma once
// A QR code of a short text (the browser page's address), for a phone's camera: as a
// matrix of modules to draw, and as lines of block characters for a text log.
#include <QList>
#include <QString>
#include <QStringList>

struct QrCode {
    int size = 0;     // modules per side, 0 when no code could be made
    QList<bool> dark; // size * size, row by row
    bool at(int x, int y) const { return dark.at(y * size + x); }
};

// The code of `text` (error correction M), or an empty one when this build has no QR
// library or the text does not fit.
QrCode qrCodeOf(const QString& text);
// The code as text: two rows of modules per line in half blocks, light modules drawn
// (a terminal's dark background is the dark), with a quiet zone of two modules.
QStringList qrTextLines(const QrCode& code);
