#!/usr/bin/env python3
"""Draws the browser page's PNG icons from the shapes of src/web/page/icon.svg (a blue
rounded square with a white T, in a 32-unit box): icon-192.png, icon-512.png and
icon-maskable-512.png (the square to the edges and the T within the middle 80 %, which
a phone's mask never cuts). The files are kept in src/web/page/; run this again after
changing the icon.

  scripts/make-web-icons.py [FOLDER]
"""
import os
import struct
import sys
import zlib

BLUE = (0x1D, 0x5F, 0xB8)
WHITE = (0xFF, 0xFF, 0xFF)
# The T: its bar and its stem, as (x0, y0, x1, y1) in the 32-unit box.
T_PARTS = ((9, 8, 23, 12), (14, 12, 18, 25))
SAMPLES = 4  # per pixel and axis


def inside_rounded(x, y, radius):
    cx = min(max(x, radius), 32 - radius)
    cy = min(max(y, radius), 32 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def in_t(x, y, scale):
    # The T scaled about the middle of the box.
    ux = 16 + (x - 16) / scale
    uy = 16 + (y - 16) / scale
    return any(x0 <= ux < x1 and y0 <= uy < y1 for x0, y0, x1, y1 in T_PARTS)


def draw(size, maskable):
    rows = []
    unit = 32 / size
    for py in range(size):
        row = bytearray([0])  # filter: none
        for px in range(size):
            bg = fg = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * unit
                    y = (py + (sy + 0.5) / SAMPLES) * unit
                    if maskable or inside_rounded(x, y, 7):
                        if in_t(x, y, 0.8 if maskable else 1.0):
                            fg += 1
                        else:
                            bg += 1
            total = SAMPLES * SAMPLES
            alpha = (bg + fg) / total
            if bg + fg:
                colour = [round((BLUE[i] * bg + WHITE[i] * fg) / (bg + fg)) for i in range(3)]
            else:
                colour = [0, 0, 0]
            row += bytes(colour) + bytes([round(alpha * 255)])
        rows.append(bytes(row))
    return png(size, b"".join(rows))


def png(size, raw):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "src", "web", "page")
    for name, size, maskable in (("icon-192.png", 192, False), ("icon-512.png", 512, False),
                                 ("icon-maskable-512.png", 512, True)):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(draw(size, maskable))


if __name__ == "__main__":
    main()
