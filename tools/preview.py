#!/usr/bin/env python3
"""Draws the eight pictures of data/MOUSE.PIX on the floor colour, as the
program shows them, and below them the same pictures with their touch zones
from data/ZOLKIMAG.DAT in colour; writes a PNG (ImageMagick's convert).

    python3 tools/preview.py [out.png]    # default mouse_preview.png
    python3 tools/preview.py --help       # prints the usage, writes nothing
"""

import argparse
import os
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

PALETTE = ["000000", "0000AA", "00AA00", "00AAAA", "AA0000", "AA00AA", "AA5500", "AAAAAA",
           "555555", "5555FF", "55FF55", "55FFFF", "FF5555", "FF55FF", "FFFF55", "FFFFFF"]
ZONE_COLOURS = {1: 12, 2: 10, 3: 9, 4: 14}
FLOOR, OUTLINE, BODY = 7, 7, 8
SCALE = 4


def numbers(name):
    with open(os.path.join(DATA, name)) as f:
        return [int(t) for t in re.split(r"[,\s]+", f.read()) if t]


def pictures():
    vals, pos, out = numbers("MOUSE.PIX"), 0, []
    for _ in range(8):
        h, w = vals[pos], vals[pos + 1]
        out.append((w, h, vals[pos + 2:pos + 2 + w * h]))
        pos += 2 + w * h
    return out


def zones():
    vals, pos, out = numbers("ZOLKIMAG.DAT"), 0, []
    for _ in range(32):
        n = vals[pos]
        out.append(vals[pos + 1:pos + 1 + n])
        pos += 1 + n
    return [out[4 * d:4 * d + 4] for d in range(8)]


def render(w, h, mask):
    """Colour numbers of the finished picture: outline 7, filled body 8."""
    img = [OUTLINE if v == 1 else 0 for v in mask]
    todo = [27 * w + 24]
    while todo:
        i = todo.pop()
        if img[i] != 0:
            continue
        img[i] = BODY
        c, r = i % w, i // w
        for n, ok in ((i - 1, c > 0), (i + 1, c < w - 1), (i - w, r > 0), (i + w, r < h - 1)):
            if ok:
                todo.append(n)
    return img


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out", nargs="?", default="mouse_preview.png",
                        help="the PNG to write (default: %(default)s)")
    return parser.parse_args()


def main():
    # Before anything is written: --help and a mistyped option make no file.
    out = parse_args().out
    pics, zs = pictures(), zones()
    cell_w, cell_h = 66, 66
    width, height = 8 * cell_w, 2 * cell_h
    page = [FLOOR] * (width * height)
    for d, (w, h, mask) in enumerate(pics):
        img = render(w, h, mask)
        zone_of = {i: k + 1 for k, lst in enumerate(zs[d]) for i in lst}
        ox, oy = d * cell_w + 2, 2
        for i, colour in enumerate(img):
            x, y = ox + i % w, oy + i // w
            page[y * width + x] = FLOOR ^ colour
            page[(y + cell_h) * width + x] = ZONE_COLOURS.get(zone_of.get(i), FLOOR ^ colour)
    rgb = bytearray()
    for y in range(height * SCALE):
        for x in range(width * SCALE):
            rgb += bytes.fromhex(PALETTE[page[(y // SCALE) * width + x // SCALE]])
    with tempfile.NamedTemporaryFile(suffix=".ppm", delete=False) as f:
        f.write(b"P6 %d %d 255\n" % (width * SCALE, height * SCALE) + bytes(rgb))
    subprocess.run(["convert", f.name, out], check=True)
    os.unlink(f.name)


if __name__ == "__main__":
    main()
