#!/usr/bin/env python3
"""Draws the program's three icons as .ico files, each with six images.

Usage: draw_icons.py OUTPUT_DIR

Writes program.ico (a stopwatch), badge.ico (a running track seen from
above) and finish_flag.ico (a chequered flag). Each picture is a function
from a point of a 32 x 32 square to a palette colour, or None where the
icon is transparent, so the drawings stay a few lines of geometry each and
the output is the same on every run.

Each icon holds, in this order: the classic 32 x 32, 16-colour image (one
point at each pixel's centre, a 1-bit transparency mask), then images with
an alpha channel at 256 (PNG, as Windows takes the largest size), 48, 32,
24 and 16 pixels (32-bit bitmaps). Those are drawn from the same picture
with several points a pixel: a pixel's colour is the mean of its points'
(in fuller colours than the 16-colour palette's), its opacity the share of
its points that are not transparent, so edges are smooth at every size.
"""

import math
import os
import struct
import sys
import zlib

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

# The colours of the images with alpha: the palette's, softened where the
# pictures use them.
TRUE_COLOURS = list(PALETTE)
TRUE_COLOURS[BLACK] = (32, 32, 36)
TRUE_COLOURS[MAROON] = (176, 64, 48)
TRUE_COLOURS[GREEN] = (52, 140, 70)
TRUE_COLOURS[OLIVE] = (112, 96, 56)
TRUE_COLOURS[NAVY] = (36, 64, 140)
TRUE_COLOURS[GRAY] = (120, 124, 132)
TRUE_COLOURS[SILVER] = (184, 188, 196)
TRUE_COLOURS[RED] = (220, 48, 40)

# Sizes of the images with alpha, largest first, and the points a pixel
# takes across and down at each.
ALPHA_SIZES = ((256, 2), (48, 4), (32, 4), (24, 6), (16, 8))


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


def classic_image(picture):
    """The 32 x 32 4-bit image with its AND mask, as an .ico holds it."""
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
    return header + palette + pixels + mask


def rgba_rows(picture, size, points):
    """size x size pixels, top row first, each (red, green, blue, alpha)."""
    scale = SIZE / size
    offsets = [(i + 0.5) / points for i in range(points)]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            red = green = blue = opaque = 0
            for dy in offsets:
                for dx in offsets:
                    colour = picture((x + dx) * scale, (y + dy) * scale)
                    if colour is not None:
                        r, g, b = TRUE_COLOURS[colour]
                        red, green, blue, opaque = red + r, green + g, blue + b, opaque + 1
            if opaque:
                row.append((round(red / opaque), round(green / opaque), round(blue / opaque),
                            round(255 * opaque / (points * points))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def bitmap_image(rows):
    """A 32-bit image with alpha and its AND mask, as an .ico holds it."""
    size = len(rows)
    mask_stride = (size + 31) // 32 * 4
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom-up
        bits = 0
        for (r, g, b, a) in row:
            pixels += bytes((b, g, r, a))
            bits = (bits << 1) | (a == 0)
        bits <<= mask_stride * 8 - size
        mask += bits.to_bytes(mask_stride, "big")
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def png_image(rows):
    """An 8-bit RGBA PNG; each row with the filter that leaves the smallest
    sum of magnitudes, the usual choice."""
    size = len(rows)
    raw = [bytes(channel for pixel in row for channel in pixel) for row in rows]
    previous = bytes(4 * size)
    filtered = bytearray()
    for line in raw:
        candidates = []
        for kind in range(5):
            out = bytearray([kind])
            for i, value in enumerate(line):
                left = line[i - 4] if i >= 4 else 0
                up = previous[i]
                upper_left = previous[i - 4] if i >= 4 else 0
                if kind == 0:
                    predicted = 0
                elif kind == 1:
                    predicted = left
                elif kind == 2:
                    predicted = up
                elif kind == 3:
                    predicted = (left + up) // 2
                else:
                    estimate = left + up - upper_left
                    pa, pb, pc = abs(estimate - left), abs(estimate - up), abs(estimate - upper_left)
                    predicted = left if pa <= pb and pa <= pc else (up if pb <= pc else upper_left)
                out.append((value - predicted) & 0xFF)
            cost = sum(v if v < 128 else 256 - v for v in out[1:])
            candidates.append((cost, kind, out))
        filtered += min(candidates)[2]
        previous = line

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(filtered), 9)) + chunk(b"IEND", b""))


def ico_bytes(picture):
    """The whole .ico: the classic image, then the images with alpha."""
    images = [(SIZE, 16, 4, classic_image(picture))]
    for size, points in ALPHA_SIZES:
        rows = rgba_rows(picture, size, points)
        data = png_image(rows) if size == 256 else bitmap_image(rows)
        images.append((size, 0, 32, data))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, colours, bits, data in images:
        side = size % 256  # 256 is written as 0
        entries += struct.pack("<BBBBHHII", side, side, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for _, _, _, data in images)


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
