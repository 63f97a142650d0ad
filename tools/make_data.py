#!/usr/bin/env python3
"""Makes data/MOUSE.PIX and data/ZOLKIMAG.DAT: the animal's eight pictures and
their touch zones.

The mouse is drawn once, in body coordinates: u runs forward from the tip of
the nose (so u <= 0 on the animal) and v to the animal's right. Each heading
places that shape with the nose on its fixed nose pixel and turns it to face
its direction; only the tail, which has to find room in each picture box, is
laid out per heading.

Pixel values: 1 for the outline (and the eyes and tail), 0 elsewhere; the
program fills the body itself from column 24, row 27.

Zones of every heading: 1 the head (nose, ears), 2 the right flank, 3 the rear
(rump and tail), 4 the left flank.

    python3 tools/make_data.py            # writes both files into data/
    python3 tools/make_data.py --show     # also prints the pictures as text
    python3 tools/make_data.py --help     # prints the usage, writes nothing
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

FILL_COL, FILL_ROW = 24, 27
MASK_POSITIONS = 2319
BOX_BYTES = 1252

# heading: (width, height, nose index, forward direction (x right, y down))
S = 1 / math.sqrt(2)
HEADINGS = {
    0: (38, 61, 18, (0, -1)),
    1: (38, 48, 74, (S, -S)),
    2: (60, 38, 1139, (1, 0)),
    3: (38, 48, 1822, (S, S)),
    4: (38, 61, 2299, (0, 1)),
    5: (38, 48, 1787, (-S, S)),
    6: (60, 38, 1080, (-1, 0)),
    7: (38, 48, 39, (-S, -S)),
}

# Positions and scan lengths of the zone lists (zones 1 to 4); headings 4 to 7
# repeat headings 0 to 3.
ZONE_POSITIONS = [(92, 38, 79, 38), (78, 37, 81, 38), (83, 37, 89, 37), (77, 38, 79, 37)]
ZONE_SCAN = [tuple(n - 2 for n in row) for row in ZONE_POSITIONS]

# Tail, per heading: a cubic curve from the rump; the second control point
# and the end, as (column, row) of the picture.
TAILS = {
    0: ((6, 56), (27, 59)),
    1: ((2, 45), (17, 46)),
    2: ((0, 31), (11, 36)),
    3: ((0, 5), (14, 1)),
}
for d, m in ((4, 0), (5, 3), (6, 2), (7, 1)):
    w, h = HEADINGS[d][:2]
    (c2, e) = TAILS[m]
    if d in (4,):
        TAILS[d] = tuple((w - 1 - x, h - 1 - y) for x, y in (c2, e))  # turned round
    else:
        TAILS[d] = tuple((w - 1 - x, y) for x, y in (c2, e))  # mirrored left to right

# The body, in body coordinates.
SNOUT_LEN, SNOUT_SLOPE = 12.0, 0.5  # a pointed wedge from the tip
NECK_END, NECK_HALF = -17.0, 7.5
BODY_U, BODY_A, BODY_B = -29.5, 15.0, 12.5
EAR_U, EAR_V, EAR_R = -14.5, 7.5, 4.8
EYES = ((-11.0, -2.2), (-11.0, 2.2))
RUMP_U = BODY_U - BODY_A             # where the tail begins


def inside(u, v):
    """Whether a body point lies on the animal (tail aside)."""
    if u > 0:
        return False
    if u >= -SNOUT_LEN:
        if abs(v) <= SNOUT_SLOPE * -u:
            return True
    elif u >= NECK_END:
        t = (-u - SNOUT_LEN) / (-NECK_END - SNOUT_LEN)
        if abs(v) <= SNOUT_SLOPE * SNOUT_LEN + t * (NECK_HALF - SNOUT_SLOPE * SNOUT_LEN):
            return True
    if ((u - BODY_U) / BODY_A) ** 2 + (v / BODY_B) ** 2 <= 1:
        return True
    for side in (-1, 1):
        if (u - EAR_U) ** 2 + (v - side * EAR_V) ** 2 <= EAR_R ** 2:
            return True
    return False


class Picture:
    def __init__(self, d):
        self.d = d
        self.w, self.h, self.nose, (fx, fy) = HEADINGS[d]
        self.f = (fx, fy)
        self.r = (-fy, fx)  # the animal's right, on a screen whose y runs down
        self.tip = (self.nose % self.w, self.nose // self.w)
        body = {(c, r) for r in range(self.h) for c in range(self.w) if inside(*self.body_uv(c, r))}
        body.add(self.tip)
        self.body = body
        self.outline = {p for p in body if any(n not in body for n in neighbours(p))}
        self.eyes = {self.pixel_at(u, v) for u, v in EYES}
        self.tail = self.draw_tail() - body
        self.values = {p: 1 for p in self.outline | self.eyes | self.tail}

    def body_uv(self, c, r):
        dx, dy = c - self.tip[0], r - self.tip[1]
        return (dx * self.f[0] + dy * self.f[1], dx * self.r[0] + dy * self.r[1])

    def pixel_at(self, u, v):
        x = self.tip[0] + u * self.f[0] + v * self.r[0]
        y = self.tip[1] + u * self.f[1] + v * self.r[1]
        return (round(x), round(y))

    def draw_tail(self):
        x0, y0 = self.tip[0] + RUMP_U * self.f[0], self.tip[1] + RUMP_U * self.f[1]
        p = [(x0, y0), (x0 - 9 * self.f[0], y0 - 9 * self.f[1])] + list(TAILS[self.d])
        pixels = []
        for i in range(401):
            t = i / 400
            x = sum(b * q[0] for b, q in zip(bernstein(t), p))
            y = sum(b * q[1] for b, q in zip(bernstein(t), p))
            q = (round(x), round(y))
            if 0 <= q[0] < self.w and 0 <= q[1] < self.h and (not pixels or pixels[-1] != q):
                pixels.append(q)
        return thin(pixels)

    def value(self, c, r):
        return self.values.get((c, r), 0)

    def index(self, p):
        return p[1] * self.w + p[0]

    def zones(self):
        """The rim split into head, right flank, rear and left flank."""
        z = {1: [], 2: [], 3: [], 4: []}
        for p in sorted(self.outline, key=self.index):
            u, v = self.body_uv(*p)
            if u >= NECK_END + 2:
                z[1].append(p)
            elif u <= RUMP_U + 5:
                z[3].append(p)
            else:
                z[2 if v > 0 else 4].append(p)
        z[3] += sorted(self.tail, key=self.index)
        return {k: sorted((self.index(p) for p in ps)) for k, ps in z.items()}


def neighbours(p):
    c, r = p
    return ((c - 1, r), (c + 1, r), (c, r - 1), (c, r + 1))


def bernstein(t):
    s = 1 - t
    return (s ** 3, 3 * s * s * t, 3 * s * t * t, t ** 3)


def thin(pixels):
    """Drops the corner pixels of a traced line, leaving a one-pixel chain."""
    out = []
    for i, p in enumerate(pixels):
        if 0 < i < len(pixels) - 1 and out:
            a, b = out[-1], pixels[i + 1]
            if abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1:
                continue
        out.append(p)
    return set(out)


def check(pic):
    """The rules every picture must meet; stops with a message if one fails."""
    w, h = pic.w, pic.h
    problems = []
    if w * h > MASK_POSITIONS:
        problems.append("more pixels than the mask holds")
    if 4 + 4 * (h + 1) * ((w + 1 + 7) // 8) > BOX_BYTES:
        problems.append("picture box too large for a box buffer")
    if pic.value(0, 0) != 0:
        problems.append("pixel 0 is drawn")
    if pic.value(*pic.tip) != 1:
        problems.append("no outline pixel at the nose")
    # The fill from the fill point, as the program does it, must stay inside.
    start = (FILL_COL, FILL_ROW)
    if pic.value(*start) != 0:
        problems.append("fill point on the outline")
    for eye in pic.eyes:
        if any(n in pic.outline | pic.eyes or n not in pic.body for n in neighbours(eye)):
            problems.append("an eye is not inside the head")
    seen, todo = {start}, [start]
    while todo:
        p = todo.pop()
        if not (0 < p[0] < w - 1 and 0 < p[1] < h - 1):
            problems.append("the body fill leaks out of the outline")
            break
        for n in neighbours(p):
            if n not in seen and pic.value(*n) != 1:
                seen.add(n)
                todo.append(n)
    if problems:
        sys.exit("heading %d: %s" % (pic.d, "; ".join(problems)))
    for k, entries in pic.zones().items():
        if len(entries) > ZONE_SCAN[pic.d % 4][k - 1]:
            sys.exit("heading %d: zone %d has %d pixels" % (pic.d, k, len(entries)))


def number_lines(values, per_line):
    rows = range(0, len(values), per_line)
    return [",".join(str(v) for v in values[i:i + per_line]) for i in rows]


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--show", action="store_true",
                        help="also print the pictures, with their zones, as text")
    return parser.parse_args()


def main():
    # Before anything is written: --help and a mistyped option leave data/ alone.
    args = parse_args()
    pictures = [Picture(d) for d in range(8)]
    pix, zol = [], []
    for pic in pictures:
        check(pic)
        pix += [str(pic.h), str(pic.w)]
        pix += [",".join(str(pic.value(c, r)) for c in range(pic.w)) for r in range(pic.h)]
        for k, entries in pic.zones().items():
            zol.append(str(len(entries)))
            zol += number_lines(entries, 16)
    with open(os.path.join(DATA, "MOUSE.PIX"), "w", newline="\n") as f:
        f.write("\n".join(pix) + "\n")
    with open(os.path.join(DATA, "ZOLKIMAG.DAT"), "w", newline="\n") as f:
        f.write("\n".join(zol) + "\n")
    if args.show:
        for pic in pictures:
            zone_of = {i: k for k, es in pic.zones().items() for i in es}
            print("heading %d: %d x %d" % (pic.d, pic.w, pic.h))
            for r in range(pic.h):
                row = ""
                for c in range(pic.w):
                    i = r * pic.w + c
                    row += str(zone_of[i]) if i in zone_of else ("o" if pic.value(c, r) else ".")
                print(row)
            print({k: len(es) for k, es in pic.zones().items()})


if __name__ == "__main__":
    main()
