#!/usr/bin/env python3
"""Draws the program's two icons and writes them as .ico files beside this script.

Each icon is one 32 x 32 picture in the standard 16-colour palette (4 bits per
pixel) with a transparency mask. The generated files are committed, so the
build never needs Python; run this again only after changing a picture:

    python3 src/res/draw_icons.py
"""

import os
import struct

SIZE = 32

# The standard 16-colour palette, in its usual order, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, OLIVE, NAVY, SILVER, GREY, YELLOW, BLUE, WHITE = 0, 3, 4, 7, 8, 11, 12, 15
CLEAR = None

# How each colour looks where the shadow falls on it.
SHADED = {YELLOW: OLIVE, WHITE: GREY, SILVER: GREY, BLACK: BLACK, OLIVE: BLACK, GREY: BLACK}


class Canvas:
    def __init__(self):
        self.pixels = [[CLEAR] * SIZE for _ in range(SIZE)]

    def fill(self, left, top, right, bottom, colour):
        """Fills the pixels left <= x <= right, top <= y <= bottom."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.pixels[y][x] = colour

    def frame(self, left, top, right, bottom, colour):
        self.fill(left, top, right, top, colour)
        self.fill(left, bottom, right, bottom, colour)
        self.fill(left, top, left, bottom, colour)
        self.fill(right, top, right, bottom, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2:
                    self.pixels[y][x] = colour

    def glyph(self, left, top, rows, colour, scale=1):
        for dy, row in enumerate(rows):
            for dx, mark in enumerate(row):
                if mark == "#":
                    self.fill(left + dx * scale, top + dy * scale,
                              left + dx * scale + scale - 1, top + dy * scale + scale - 1, colour)

    def shade(self, inside):
        """Darkens every drawn pixel for which inside(x, y) holds."""
        for y in range(SIZE):
            for x in range(SIZE):
                colour = self.pixels[y][x]
                if colour is not CLEAR and inside(x, y):
                    self.pixels[y][x] = SHADED.get(colour, colour)


def program_icon():
    """A yellow folder, its right half covered by a falling shadow."""
    canvas = Canvas()
    canvas.fill(3, 6, 13, 9, YELLOW)
    canvas.frame(3, 6, 13, 9, BLACK)
    canvas.fill(2, 9, 29, 27, YELLOW)
    canvas.frame(2, 9, 29, 27, BLACK)
    canvas.fill(3, 10, 28, 11, WHITE)
    canvas.fill(3, 12, 28, 12, SILVER)
    canvas.shade(lambda x, y: 2 * x - y > 22)
    return canvas


QUESTION_MARK = [
    ".####.",
    "##..##",
    "....##",
    "...##.",
    "..##..",
    "..##..",
    "......",
    "..##..",
]


def help_icon():
    """A white question mark on a blue disc."""
    canvas = Canvas()
    canvas.disc(16, 16, 15, NAVY)
    canvas.disc(16, 16, 13.6, BLUE)
    canvas.glyph(7, 4, QUESTION_MARK, WHITE, scale=3)
    return canvas


def ico_bytes(canvas):
    """One-image .ico: directory, BITMAPINFOHEADER, palette, colour bits, mask bits."""
    colour_rows = []
    mask_rows = []
    for y in reversed(range(SIZE)):  # bitmaps are stored bottom-up
        row = [canvas.pixels[y][x] for x in range(SIZE)]
        indices = [BLACK if colour is CLEAR else colour for colour in row]
        colour_rows.append(bytes((indices[x] << 4) | indices[x + 1] for x in range(0, SIZE, 2)))
        mask = 0
        for colour in row:
            mask = (mask << 1) | (1 if colour is CLEAR else 0)
        mask_rows.append(mask.to_bytes(SIZE // 8, "big"))
    colour_bits = b"".join(colour_rows)
    mask_bits = b"".join(mask_rows)
    palette = b"".join(struct.pack("<BBBB", blue, green, red, 0) for red, green, blue in PALETTE)
    # The height counts the colour bits and the mask together.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(colour_bits) + len(mask_bits),
                         0, 0, len(PALETTE), 0)
    image = header + palette + colour_bits + mask_bits
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, len(PALETTE), 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, canvas in (("Ombrix.ico", program_icon()), ("Help.ico", help_icon())):
        with open(os.path.join(here, name), "wb") as out:
            out.write(ico_bytes(canvas))


if __name__ == "__main__":
    main()
