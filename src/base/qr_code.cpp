/*
 * Encodes text as a QR code with libqrencode when the program is built with it, else yields an
 * empty code of size 0. It also draws a code as lines of text.
 */
#include "base/qr_code.h"

#ifdef TARNBY_HAVE_QRENCODE
#include <qrencode.h>
#endif

QrCode qrCodeOf(const QString& text) {
    QrCode code;
#ifdef TARNBY_HAVE_QRENCODE
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that holds the bytes, at error
    // correction level M.
    QRcode* made = QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M);
    if (!made)
        return code;
    code.size = made->width;
    code.dark.reserve(code.size * code.size);
    for (int i = 0; i < code.size * code.size; ++i)
        code.dark.append(made->data[i] & 1);
    QRcode_free(made);
#else
    Q_UNUSED(text);
#endif
    return code;
}

QStringList qrTextLines(const QrCode& code) {
    QStringList lines;
    if (code.size == 0)
        return lines;
    const int quiet = 2;
    const int side = code.size + 2 * quiet;
    // Light where the code is light or in the quiet zone.
    const auto light = [&](int x, int y) {
        x -= quiet;
        y -= quiet;
        if (x < 0 || y < 0 || x >= code.size || y >= code.size)
            return true; // the quiet zone
        return !code.at(x, y);
    };
    // Each text line holds two module rows. With size 21 the side is 25, which gives 13 lines, and
    // the last line's missing lower row counts as dark. Light modules are drawn as block
    // characters.
    for (int y = 0; y < side; y += 2) {
        QString line;
        for (int x = 0; x < side; ++x) {
            const bool top = light(x, y);
            const bool bottom = y + 1 < side && light(x, y + 1);
            line += top && bottom ? QChar(0x2588)
                    : top         ? QChar(0x2580)
                    : bottom      ? QChar(0x2584)
                                  : QChar(' ');
        }
        lines << line;
    }
    return lines;
}
