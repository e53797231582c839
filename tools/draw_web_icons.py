#!/usr/bin/env python3
"""Draws the web page's icon: a stopwatch with a chequered finish flag.

Usage: draw_web_icons.py OUTPUT_DIR

Writes icon.svg and its pictures icon-192.png and icon-512.png (for the web
app manifest; indexed colour, as they hold few colours). One list of shapes, on a 64 x 64 canvas, is both written as
SVG and painted into the PNGs (four samples a pixel), so the three agree and
the output is the same on every run. The colours are those of the Windows
icons (tools/draw_icons.py): navy case, red hand, black and white flag.

The PNGs are then recompressed by zopflipng (Debian's zopfli), which keeps
every pixel and saves an eighth of their bytes against the page's size
budget; it must be installed.
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import zlib

NAVY = "#12355b"
CASE = "#9aa7b4"
CROWN = "#c9d1d9"
WHITE = "#ffffff"
RED = "#d62828"
BLACK = "#1b1f24"


def shapes():
    """The picture, painted in order: (kind, parameters, colour)."""
    items = [
        ("rounded_rect", (0, 0, 64, 64, 12), NAVY),
        ("rect", (28, 6, 8, 5), CROWN),
        ("rect", (30, 10, 4, 6), CASE),
        ("circle", (32, 36, 21), CASE),
        ("circle", (32, 36, 17.5), WHITE),
    ]
    for quarter in range(12):
        angle = quarter * math.pi / 6
        inner = 13.0 if quarter % 3 == 0 else 14.5
        items.append(("segment", (32 + inner * math.sin(angle), 36 - inner * math.cos(angle),
                                  32 + 16.0 * math.sin(angle), 36 - 16.0 * math.cos(angle),
                                  1.1 if quarter % 3 == 0 else 0.6), NAVY))
    items += [
        ("segment", (32, 36, 41.5, 26.5, 1.4), RED),
        ("circle", (32, 36, 2.6), NAVY),
        ("segment", (44, 4, 44, 18, 0.9), WHITE),
    ]
    cell = 3.5
    for row in range(3):
        for col in range(4):
            items.append(("rect", (45 + col * cell, 4 + row * cell, cell, cell), WHITE if (row + col) % 2 == 0 else BLACK))
    return items


def covers(kind, p, x, y):
    if kind == "rect":
        left, top, width, height = p
        return left <= x <= left + width and top <= y <= top + height
    if kind == "rounded_rect":
        left, top, width, height, radius = p
        nx = min(max(x, left + radius), left + width - radius)
        ny = min(max(y, top + radius), top + height - radius)
        return left <= x <= left + width and top <= y <= top + height and math.hypot(x - nx, y - ny) <= radius
    if kind == "circle":
        cx, cy, radius = p
        return math.hypot(x - cx, y - cy) <= radius
    x0, y0, x1, y1, half_width = p
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half_width


def svg_element(kind, p, colour):
    r = lambda v: f"{v:.2f}".rstrip("0").rstrip(".")
    if kind == "rect":
        return f'<rect x="{r(p[0])}" y="{r(p[1])}" width="{r(p[2])}" height="{r(p[3])}" fill="{colour}"/>'
    if kind == "rounded_rect":
        return f'<rect x="{r(p[0])}" y="{r(p[1])}" width="{r(p[2])}" height="{r(p[3])}" rx="{r(p[4])}" fill="{colour}"/>'
    if kind == "circle":
        return f'<circle cx="{r(p[0])}" cy="{r(p[1])}" r="{r(p[2])}" fill="{colour}"/>'
    return (f'<line x1="{r(p[0])}" y1="{r(p[1])}" x2="{r(p[2])}" y2="{r(p[3])}" stroke="{colour}" '
            f'stroke-width="{r(2 * p[4])}" stroke-linecap="round"/>')


def svg_text(items):
    body = "\n".join(svg_element(*item) for item in items)
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">\n{body}\n</svg>\n'


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def png_bytes(items, size):
    scale = 64.0 / size
    offsets = (0.25, 0.75)
    rows = []
    for row in range(size):
        line = bytearray([0])  # filter: none
        for col in range(size):
            total = [0, 0, 0, 0]
            for oy in offsets:
                for ox in offsets:
                    x, y = (col + ox) * scale, (row + oy) * scale
                    colour = None
                    for kind, p, fill in items:
                        if covers(kind, p, x, y):
                            colour = fill
                    if colour is not None:
                        red, green, blue = rgb(colour)
                        total[0] += red
                        total[1] += green
                        total[2] += blue
                        total[3] += 255
            samples = len(offsets) ** 2
            alpha = total[3] // samples
            if alpha:
                line += bytes((round(total[0] * 255 / total[3]), round(total[1] * 255 / total[3]),
                               round(total[2] * 255 / total[3]), alpha))
            else:
                line += bytes(4)
        rows.append(bytes(line))

    # The four samples a pixel blend few colours: an indexed image with a
    # palette (and its transparency) is a quarter of the RGBA one.
    palette = sorted({row[i:i + 4] for row in rows for i in range(1, len(row), 4)})
    assert len(palette) <= 256, "too many colours for a palette"
    index = {colour: i for i, colour in enumerate(palette)}
    indexed = b"".join(bytes([0]) + bytes(index[row[i:i + 4]] for i in range(1, len(row), 4)) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)
    plte = b"".join(colour[:3] for colour in palette)
    trns = bytes(colour[3] for colour in palette)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", plte) + chunk(b"tRNS", trns)
            + chunk(b"IDAT", zlib.compress(indexed, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_web_icons.py OUTPUT_DIR")
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    items = shapes()
    with open(os.path.join(out_dir, "icon.svg"), "w", encoding="ascii") as f:
        f.write(svg_text(items))
    zopflipng = shutil.which("zopflipng")
    if zopflipng is None:
        sys.exit("draw_web_icons.py: zopflipng is not installed (apt-get install zopfli)")
    for size in (192, 512):
        path = os.path.join(out_dir, f"icon-{size}.png")
        with open(path, "wb") as f:
            f.write(png_bytes(items, size))
        subprocess.run([zopflipng, "-m", "-y", path, path], check=True, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
