#!/usr/bin/env python3
"""Draws the program's three icons as 32 x 32, 16-colour .ico files.

Usage: draw_icons.py OUTPUT_DIR

Writes program.ico (a stopwatch), badge.ico (a running track seen from
above) and finish_flag.ico (a chequered flag). Each picture is a function
from a pixel's centre to a palette colour, or None where the icon is
transparent, so the drawings stay a few lines of geometry each and the
output is the same on every run.
"""

import math
import os
import struct
import sys

SIZE = 32

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GRAY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)


def on_segment(x, y, x0, y0, x1, y1, half_width):
    """True when (x, y) lies within half_width of the segment."""
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half_width


def stopwatch(x, y):
    cx, cy = 16.0, 18.0
    r = math.hypot(x - cx, y - cy)
    if on_segment(x, y, cx, cy, cx, cy - 9, 1.0):
        return RED
    if on_segment(x, y, cx, cy, cx + 6, cy + 3, 1.0):
        return BLACK
    if r <= 10.5:
        angle = math.atan2(y - cy, x - cx)
        tick = abs(((angle / (math.pi / 6)) + 0.5) % 1.0 - 0.5) < 0.12
        return BLACK if tick and r >= 8 else WHITE
    if r <= 13.0:
        return NAVY
    if 12.5 <= x <= 19.5 and 1.5 <= y <= 4.5:
        return GRAY
    if 14.5 <= x <= 17.5 and 4.5 <= y <= 6.5:
        return SILVER
    return None


def running_track(x, y):
    # A stadium shape: two half circles joined by straights.
    cy, half_straight = 16.0, 7.0
    nearest_x = max(16.0 - half_straight, min(16.0 + half_straight, x))
    r = math.hypot(x - nearest_x, y - cy)
    if r <= 6.0:
        return GREEN
    if r <= 14.5:
        lane = int((r - 6.0) / 2.125)
        edge = (r - 6.0) - lane * 2.125 < 0.55
        if 12.0 <= x <= 13.5 and y > cy:
            return WHITE  # the finish line across the home straight
        return WHITE if edge else MAROON
    return None


def finish_flag(x, y):
    if 5.0 <= x <= 7.5 and 3.0 <= y <= 30.5:
        return GRAY
    wave = 1.5 * math.sin((x - 7.5) / 6.0)
    if 7.5 < x <= 28.0 and 4.0 + wave <= y <= 19.0 + wave:
        col = int((x - 7.5) / 4.1)
        row = int((y - 4.0 - wave) / 3.75)
        return BLACK if (col + row) % 2 else WHITE
    if on_segment(x, y, 3.5, 30.5, 9.5, 30.5, 1.0):
        return OLIVE
    return None


def ico_bytes(picture):
    """One 32 x 32 4-bit icon image with its AND mask, in .ico form."""
    rows = []
    mask_rows = []
    for row in range(SIZE - 1, -1, -1):  # bitmaps are stored bottom-up
        nibbles = []
        mask_bits = 0
        for col in range(SIZE):
            colour = picture(col + 0.5, row + 0.5)
            if colour is None:
                nibbles.append(BLACK)
                mask_bits |= 1 << (SIZE - 1 - col)
            else:
                nibbles.append(colour)
        rows.append(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, SIZE, 2)))
        mask_rows.append(struct.pack(">I", mask_bits))
    pixels = b"".join(rows)
    mask = b"".join(mask_rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                         len(pixels) + len(mask), 0, 0, 16, 0)
    image = header + palette + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_icons.py OUTPUT_DIR")
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for name, picture in (("program.ico", stopwatch), ("badge.ico", running_track),
                          ("finish_flag.ico", finish_flag)):
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(ico_bytes(picture))


if __name__ == "__main__":
    main()
