#!/usr/bin/env python3
"""Makes the front end's pictures and sounds under content/.

    python3 scripts/make_assets.py [CONTENT_FOLDER]

Pictures are small RGBA PNGs, sounds 16-bit mono WAVs at 22050 Hz. The output
is the same on every run (no clock, no unseeded randomness), so the committed
files change only when this script does. Standard library only.
"""

import math
import struct
import sys
import wave
import zlib
from pathlib import Path

from seeded import Lcg

RATE = 22050


# --- pictures -------------------------------------------------------------


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) floats in 0..1, top row first."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for pixel in row:
            raw.extend(round(max(0.0, min(1.0, c)) * 255) for c in pixel)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def over(top, bottom):
    """Porter-Duff "over" of two straight-alpha colours."""
    ta, ba = top[3], bottom[3]
    a = ta + ba * (1 - ta)
    if a == 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((top[i] * ta + bottom[i] * ba * (1 - ta)) / a for i in range(3)) + (a,)


def bounded(inside, box):
    """A shape that is nowhere outside box = (x0, y0, x1, y1), which render uses
    to skip the pixels it cannot touch."""
    inside.box = box
    return inside


def render(width, height, layers, samples=4):
    """Draws layers back to front. A layer is (inside(x, y) -> bool, colour), where
    colour is a tuple or a function of (x, y); edges are smoothed by supersampling."""
    rows = []
    offsets = [(i + 0.5) / samples for i in range(samples)]
    for py in range(height):
        row = []
        for px in range(width):
            pixel = (0.0, 0.0, 0.0, 0.0)
            for inside, colour in layers:
                box = getattr(inside, "box", None)
                if box and (px + 1 < box[0] or px > box[2] or py + 1 < box[1] or py > box[3]):
                    continue
                hits = sum(inside(px + ox, py + oy) for oy in offsets for ox in offsets)
                if hits:
                    c = colour(px + 0.5, py + 0.5) if callable(colour) else colour
                    coverage = hits / (samples * samples)
                    pixel = over(c[:3] + (c[3] * coverage,), pixel)
            row.append(pixel)
        rows.append(row)
    return rows


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= radius**2

    return bounded(inside, (x0, y0, x1, y1))


def disc(cx, cy, r):
    return bounded(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                   (cx - r, cy - r, cx + r, cy + r))


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    xs, ys = [x for x, _ in points], [y for _, y in points]
    return bounded(inside, (min(xs), min(ys), max(xs), max(ys)))


def both(a, b):
    shape = lambda x, y: a(x, y) and b(x, y)
    return bounded(shape, a.box) if hasattr(a, "box") else shape


def minus(a, b):
    shape = lambda x, y: a(x, y) and not b(x, y)
    return bounded(shape, a.box) if hasattr(a, "box") else shape


def button():
    # White so that Image.color tints it; a grey lip at the bottom gives depth.
    body = rounded_rect(1, 1, 127, 63, 20)
    face = rounded_rect(1, 1, 127, 57, 20)
    return 128, 64, render(128, 64, [(body, (0.78, 0.78, 0.78, 1)), (face, (1, 1, 1, 1))])


def card():
    # The level cards are nearly square; the wide button shape would bulge on them.
    body = rounded_rect(1, 1, 95, 95, 16)
    face = rounded_rect(1, 1, 95, 89, 16)
    return 96, 96, render(96, 96, [(body, (0.78, 0.78, 0.78, 1)), (face, (1, 1, 1, 1))])


def circle():
    return 64, 64, render(64, 64, [(disc(32, 33.5, 30), (0.78, 0.78, 0.78, 1)),
                                   (disc(32, 31, 29), (1, 1, 1, 1))])


def coin():
    mark = rounded_rect(28, 18, 36, 46, 4)
    return 64, 64, render(64, 64, [
        (disc(32, 32, 30), (0.80, 0.52, 0.08, 1)),
        (disc(32, 31, 27), (1.00, 0.80, 0.22, 1)),
        (disc(32, 31, 20), (0.96, 0.70, 0.14, 1)),
        (mark, (1.00, 0.88, 0.45, 1)),
        (disc(22, 20, 4), (1, 1, 1, 0.7)),
    ])


def brawn():
    bolt = [(38, 2), (12, 36), (29, 36), (22, 62), (52, 24), (34, 24), (44, 2)]
    inner = [(37, 7), (17, 33), (33, 33), (27, 53), (47, 27), (29, 27), (40, 7)]
    return 64, 64, render(64, 64, [(polygon(bolt), (0.75, 0.35, 0.05, 1)),
                                   (polygon(inner), (1.0, 0.82, 0.2, 1))])


def lock():
    ring = minus(disc(32, 26, 17), disc(32, 26, 10))
    shackle = both(ring, lambda x, y: y <= 30)
    legs = lambda x, y: 26 <= y <= 36 and (15 <= x <= 22 or 42 <= x <= 49)
    body = rounded_rect(10, 30, 54, 62, 7)
    keyhole = lambda x, y: disc(32, 43, 5)(x, y) or (29.5 <= x <= 34.5 and 43 <= y <= 54)
    return 64, 64, render(64, 64, [
        (shackle, (0.72, 0.75, 0.80, 1)),
        (legs, (0.72, 0.75, 0.80, 1)),
        (body, (0.98, 0.74, 0.18, 1)),
        (rounded_rect(10, 30, 54, 34, 3), (1.0, 0.86, 0.45, 1)),
        (keyhole, (0.35, 0.22, 0.05, 1)),
    ])


def gear():
    def shape(x, y):
        dx, dy = x - 32, y - 32
        r = math.hypot(dx, dy)
        angle = math.atan2(dy, dx) % (2 * math.pi / 8)
        tooth = abs(angle - math.pi / 8) < 0.22
        return 8 < r and (r < 21 or (r < 29 and tooth))

    return 64, 64, render(64, 64, [(shape, (1, 1, 1, 1))])


def arrow():
    # The player on the maps: white to be tinted, pointing up (north when unturned),
    # with a dark rim so that it reads over roads and grass alike.
    outer = [(32, 2), (58, 60), (32, 46), (6, 60)]
    inner = [(32, 10), (51, 53), (32, 41), (13, 53)]
    return 64, 64, render(64, 64, [(polygon(outer), (0.1, 0.1, 0.12, 1)),
                                   (polygon(inner), (1, 1, 1, 1))])


def pin():
    # Where to go, on the maps: a round-headed pin, white to be tinted, its point at the bottom.
    head = disc(32, 24, 20)
    point = polygon([(17, 34), (47, 34), (32, 62)])
    return 64, 64, render(64, 64, [(lambda x, y: head(x, y) or point(x, y), (0.1, 0.1, 0.12, 1)),
                                   (disc(32, 24, 16), (1, 1, 1, 1)),
                                   (polygon([(21, 34), (43, 34), (32, 55)]), (1, 1, 1, 1)),
                                   (disc(32, 24, 7), (0.1, 0.1, 0.12, 1))])


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def gradient(stops, height):
    """stops: (fraction of the height, colour) from the top down."""

    def colour(y):
        t = y / (height - 1)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                return mix(c0, c1, (t - t0) / (t1 - t0))
        return stops[-1][1]

    return colour


def skyline(seed, base, min_height, max_height, min_width, max_width, width=256):
    """Buildings as (x0, x1, top) along the street line `base`."""
    rng = Lcg(seed)
    x, buildings = -rng.between(0, 12), []
    while x < width:
        w = rng.between(min_width, max_width)
        buildings.append((x, x + w, base - rng.between(min_height, max_height)))
        x += w + rng.between(0, 3)
    return buildings


def background(sky, far, near, window, street, seed, sun=None, clouds=(), stars=False):
    width, height, street_top = 256, 144, 118
    sky_at = gradient(sky, street_top)
    rng = Lcg(seed)
    star_set = {(rng.between(0, 255), rng.between(0, 70)) for _ in range(40)} if stars else set()
    far_row = skyline(seed + 1, street_top, 30, 70, 14, 26)
    near_row = skyline(seed + 2, street_top, 14, 50, 18, 34)
    lit = Lcg(seed + 3)

    def building_at(row, x):
        for b in row:
            if b[0] <= x < b[1]:
                return b
        return None

    windows = {}
    for x0, x1, top in near_row:
        for wy in range(top + 4, street_top - 4, 6):
            for wx in range(x0 + 3, x1 - 3, 5):
                if lit.next() < 0.45:
                    windows.update({(wx + i, wy + j): True for i in range(2) for j in range(3)})

    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            if y >= street_top:
                colour = street[0] if (y - street_top) != 13 or (x // 10) % 2 else street[1]
            else:
                colour = sky_at(y)
                if (x, y) in star_set:
                    colour = (1, 1, 0.9)
                for cx, cy, rx, ry in clouds:
                    if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                        colour = mix(colour, (1, 1, 1), 0.85)
                if sun:
                    cx, cy, r, tint = sun
                    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                    colour = mix(colour, tint, max(0.0, min(1.0, r + 0.5 - d)))
                far_b = building_at(far_row, x)
                if far_b and y >= far_b[2]:
                    colour = far
                near_b = building_at(near_row, x)
                if near_b and y >= near_b[2]:
                    colour = window if windows.get((x, y)) else near
            row.append(tuple(colour) + (1.0,))
        rows.append(row)
    return width, height, rows


def bg_city():
    return background(sky=[(0, (0.04, 0.06, 0.16)), (1, (0.20, 0.22, 0.42))],
                      far=(0.13, 0.15, 0.28), near=(0.07, 0.08, 0.15),
                      window=(1.0, 0.85, 0.45), street=((0.10, 0.10, 0.13), (0.8, 0.8, 0.7)),
                      seed=11, stars=True)


def bg_sunset():
    return background(sky=[(0, (0.30, 0.18, 0.42)), (0.55, (0.93, 0.45, 0.38)),
                           (1, (1.0, 0.78, 0.45))],
                      far=(0.42, 0.20, 0.36), near=(0.20, 0.09, 0.20),
                      window=(1.0, 0.72, 0.40), street=((0.16, 0.08, 0.15), (0.9, 0.6, 0.4)),
                      seed=23, sun=(176, 92, 24, (1.0, 0.93, 0.65)))


def bg_day():
    return background(sky=[(0, (0.36, 0.62, 0.92)), (1, (0.78, 0.90, 1.0))],
                      far=(0.62, 0.72, 0.84), near=(0.36, 0.44, 0.58),
                      window=(0.80, 0.90, 1.0), street=((0.30, 0.32, 0.34), (0.95, 0.95, 0.9)),
                      seed=37, clouds=[(40, 22, 22, 7), (60, 18, 16, 6), (170, 30, 26, 8),
                                       (196, 26, 14, 6)])


# --- shops and rewards ----------------------------------------------------
# The guns face right, 160 x 80; the prizes and the box are 96 x 96.

GUN = 160, 80
DARK_METAL, MID_METAL, LIGHT_METAL = (0.16, 0.17, 0.2, 1), (0.3, 0.32, 0.36, 1), (0.5, 0.53, 0.58, 1)


def gun(layers):
    return GUN[0], GUN[1], render(GUN[0], GUN[1], layers, samples=3)


def guard(x0, y0, x1, y1):
    """A trigger guard: a ring open at the top, where it meets the frame."""
    return minus(rounded_rect(x0, y0, x1, y1, 7), rounded_rect(x0 + 4, y0 - 4, x1 - 4, y1 - 4, 5))


def gun0():
    # The starting pistol: short and plain.
    return gun([
        (polygon([(52, 40), (78, 40), (72, 72), (46, 72)]), DARK_METAL),
        (guard(72, 36, 96, 56), MID_METAL),
        (rounded_rect(48, 34, 118, 44, 2), MID_METAL),
        (rounded_rect(42, 20, 126, 37, 3), LIGHT_METAL),
        (rounded_rect(44, 21, 124, 25, 2), (0.72, 0.75, 0.8, 1)),
        (rounded_rect(92, 27, 116, 31, 1.5), MID_METAL),
        (rounded_rect(50, 46, 74, 68, 4), (0.1, 0.1, 0.12, 1)),
    ])


def gun1():
    # A revolver: long silver barrel, drum, wooden grip.
    wood, grain = (0.56, 0.33, 0.16, 1), (0.7, 0.45, 0.24, 1)
    return gun([
        (polygon([(46, 36), (66, 40), (62, 72), (44, 74), (36, 62)]), wood),
        (polygon([(46, 42), (56, 44), (52, 66), (44, 66)]), grain),
        (guard(62, 38, 84, 58), MID_METAL),
        (polygon([(44, 14), (56, 18), (54, 26), (42, 22)]), MID_METAL),
        (polygon([(48, 20), (88, 20), (88, 42), (60, 46), (48, 38)]), (0.62, 0.64, 0.7, 1)),
        (rounded_rect(74, 22, 148, 32, 3), (0.74, 0.77, 0.82, 1)),
        (rounded_rect(76, 22, 146, 25, 1.5), (0.9, 0.92, 0.95, 1)),
        (rounded_rect(56, 17, 86, 43, 6), (0.5, 0.53, 0.58, 1)),
        (rounded_rect(59, 23, 83, 26, 1.5), (0.36, 0.38, 0.43, 1)),
        (rounded_rect(59, 34, 83, 37, 1.5), (0.36, 0.38, 0.43, 1)),
    ])


def gun2():
    # A submachine gun in black with an orange stripe: the gift.
    orange = (1.0, 0.55, 0.1, 1)
    return gun([
        (polygon([(6, 24), (36, 26), (36, 38), (10, 48)]), MID_METAL),
        (polygon([(14, 30), (36, 31), (36, 34), (16, 40)]), DARK_METAL),
        (polygon([(80, 40), (94, 40), (100, 76), (86, 78)]), MID_METAL),
        (polygon([(50, 40), (66, 40), (62, 70), (48, 70)]), DARK_METAL),
        (guard(62, 36, 82, 56), MID_METAL),
        (rounded_rect(120, 25, 150, 37, 2), MID_METAL),
        (rounded_rect(148, 28, 156, 34, 1), DARK_METAL),
        (rounded_rect(34, 20, 124, 44, 4), DARK_METAL),
        (rounded_rect(42, 16, 110, 21, 1.5), MID_METAL),
        (rounded_rect(40, 30, 118, 34, 1.5), orange),
    ])


def gun3():
    # A rifle in olive with a scope: the dearest.
    olive, dark_olive = (0.4, 0.45, 0.24, 1), (0.28, 0.32, 0.17, 1)
    return gun([
        (polygon([(2, 26), (42, 28), (42, 42), (4, 54)]), olive),
        (polygon([(70, 40), (82, 40), (90, 66), (78, 68)]), DARK_METAL),
        (polygon([(52, 40), (64, 40), (60, 62), (50, 62)]), dark_olive),
        (rounded_rect(104, 30, 158, 35, 2), DARK_METAL),
        (rounded_rect(40, 26, 110, 42, 3), dark_olive),
        (rounded_rect(98, 27, 136, 40, 3), olive),
        (rounded_rect(62, 20, 68, 27, 1), DARK_METAL),
        (rounded_rect(84, 20, 90, 27, 1), DARK_METAL),
        (rounded_rect(52, 10, 100, 22, 5), (0.1, 0.1, 0.12, 1)),
        (disc(98, 16, 4.5), (0.35, 0.65, 0.95, 1)),
    ])


def coins():
    # Three coins in a heap.
    def coin_at(cx, cy, r):
        return [(disc(cx, cy, r), (0.80, 0.52, 0.08, 1)),
                (disc(cx, cy - 1, r - 3), (1.00, 0.80, 0.22, 1)),
                (disc(cx, cy - 1, r - 9), (0.96, 0.70, 0.14, 1)),
                (rounded_rect(cx - 3.5, cy - r * 0.5, cx + 3.5, cy + r * 0.45, 3),
                 (1.00, 0.88, 0.45, 1))]
    return 96, 96, render(96, 96, coin_at(30, 62, 25) + coin_at(66, 62, 25) + coin_at(48, 36, 27),
                          samples=3)


def energy():
    # The brawn bolt on an orange badge.
    bolt = [(54, 10), (24, 52), (44, 52), (36, 86), (72, 40), (52, 40), (62, 10)]
    inner = [(53, 17), (30, 49), (49, 49), (42, 76), (66, 43), (46, 43), (57, 17)]
    return 96, 96, render(96, 96, [
        (disc(48, 49, 46), (0.82, 0.36, 0.06, 1)),
        (disc(48, 47, 43), (0.98, 0.58, 0.12, 1)),
        (polygon(bolt), (0.7, 0.28, 0.03, 1)),
        (polygon(inner), (1.0, 0.9, 0.35, 1)),
    ], samples=3)


def gift_box():
    # A box of the nine-box draw, still wrapped.
    red, dark_red, gold = (0.88, 0.22, 0.26, 1), (0.66, 0.13, 0.18, 1), (1.0, 0.8, 0.22, 1)
    return 96, 96, render(96, 96, [
        (rounded_rect(12, 40, 84, 92, 6), dark_red),
        (rounded_rect(12, 40, 84, 86, 6), red),
        (rounded_rect(6, 28, 90, 44, 5), dark_red),
        (rounded_rect(6, 28, 90, 40, 5), red),
        (rounded_rect(42, 28, 54, 92, 2), gold),
        (polygon([(48, 28), (22, 8), (16, 22), (30, 30)]), gold),
        (polygon([(48, 28), (74, 8), (80, 22), (66, 30)]), gold),
        (disc(48, 27, 7), (0.95, 0.66, 0.12, 1)),
    ], samples=3)


def highlight():
    # The frame that runs round the wheel's board; white, so that its Image tints it.
    ring = minus(rounded_rect(1, 1, 111, 111, 18), rounded_rect(9, 9, 103, 103, 12))
    return 112, 112, render(112, 112, [(ring, (1, 1, 1, 1))], samples=3)


def video():
    # The badge of a button that plays a video.
    return 48, 48, render(48, 48, [
        (rounded_rect(1, 5, 47, 43, 9), (0.86, 0.16, 0.2, 1)),
        (polygon([(18, 14), (18, 34), (34, 24)]), (1, 1, 1, 1)),
    ])


def lucky_bag():
    # The red silk bag of the tap games, tied with gold, the sign for luck on it.
    red, dark_red, gold = (0.9, 0.18, 0.2, 1), (0.64, 0.1, 0.14, 1), (1.0, 0.8, 0.22, 1)
    body = lambda x, y: ((x - 48) / 38) ** 2 + ((y - 62) / 32) ** 2 <= 1
    return 96, 96, render(96, 96, [
        (polygon([(30, 34), (22, 8), (48, 20), (74, 8), (66, 34)]), dark_red),
        (polygon([(32, 32), (27, 13), (48, 24), (69, 13), (64, 32)]), red),
        (bounded(body, (10, 30, 86, 94)), dark_red),
        (bounded(lambda x, y: ((x - 48) / 35) ** 2 + ((y - 60) / 29) ** 2 <= 1,
                 (13, 31, 83, 89)), red),
        (rounded_rect(28, 28, 68, 36, 4), gold),
        (minus(disc(48, 62, 14), disc(48, 62, 10)), gold),
        (rounded_rect(46, 54, 50, 70, 1), gold),
        (rounded_rect(40, 60, 56, 64, 1), gold),
    ], samples=3)


def balloon():
    body = lambda x, y: ((x - 48) / 30) ** 2 + ((y - 40) / 36) ** 2 <= 1
    shine = lambda x, y: ((x - 36) / 7) ** 2 + ((y - 24) / 11) ** 2 <= 1
    return 96, 96, render(96, 96, [
        (rounded_rect(47, 76, 49, 95, 1), (0.85, 0.85, 0.85, 1)),
        (polygon([(42, 80), (48, 72), (54, 80)]), (0.2, 0.55, 0.95, 1)),
        (bounded(body, (18, 4, 78, 76)), (0.24, 0.6, 1.0, 1)),
        (bounded(shine, (29, 13, 43, 35)), (1, 1, 1, 0.6)),
    ], samples=3)


def shaker():
    # A golden cup of lots, the sticks standing out of it.
    gold, dark_gold = (1.0, 0.78, 0.2, 1), (0.78, 0.5, 0.08, 1)
    sticks = [(rounded_rect(x, y, x + 6, 50, 2), (0.95, 0.88, 0.7, 1))
              for x, y in ((30, 10), (40, 4), (50, 8), (60, 14))]
    return 96, 96, render(96, 96, sticks + [
        (polygon([(20, 40), (76, 40), (68, 92), (28, 92)]), dark_gold),
        (polygon([(24, 40), (72, 40), (65, 88), (31, 88)]), gold),
        (rounded_rect(18, 36, 78, 46, 4), dark_gold),
        (rounded_rect(30, 60, 66, 66, 2), (0.9, 0.2, 0.2, 1)),
    ], samples=3)


def check():
    # The signed day's tick; white, so that its Image tints it.
    tick = polygon([(8, 34), (18, 24), (27, 34), (48, 10), (58, 20), (27, 54)])
    return 64, 64, render(64, 64, [(tick, (1, 1, 1, 1))])


PICTURES = {
    "BgCity": bg_city, "BgSunset": bg_sunset, "BgDay": bg_day,
    "Button": button, "Card": card, "Circle": circle, "Coin": coin, "Brawn": brawn, "Lock": lock,
    "Gear": gear, "Gun0": gun0, "Gun1": gun1, "Gun2": gun2, "Gun3": gun3, "Coins": coins,
    "Energy": energy, "GiftBox": gift_box, "Highlight": highlight, "Video": video,
    "Arrow": arrow, "Pin": pin,
    "LuckyBag": lucky_bag, "Balloon": balloon, "Shaker": shaker, "Check": check,
}

# --- sounds ---------------------------------------------------------------


def write_wav(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(
            struct.pack("<h", round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def frequency(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def note(freq, seconds, volume=0.5, decay=6.0, attack=0.005, harmonics=(1.0, 0.3, 0.1)):
    """A soft plucked tone: a short attack, an exponential decay, and a fade over
    the last 10 ms so that it ends on silence (no click)."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t) * min(1.0, (n - i) / (0.01 * RATE))
        wave_value = sum(h * math.sin(2 * math.pi * freq * (k + 1) * t)
                         for k, h in enumerate(harmonics))
        out.append(volume * env * wave_value / sum(harmonics))
    return out


def mixdown(length, parts):
    """parts: (start in seconds, samples); summed into `length` seconds."""
    out = [0.0] * int(length * RATE)
    for start, samples in parts:
        first = int(start * RATE)
        for i, s in enumerate(samples):
            if first + i < len(out):
                out[first + i] += s
    return out


def click():
    noise = Lcg(5)
    n = int(0.08 * RATE)
    return [(0.5 * math.sin(2 * math.pi * 1800 * i / RATE) + 0.25 * (noise.next() * 2 - 1))
            * math.exp(-60 * i / RATE) * min(1.0, (n - i) / 40) for i in range(n)]


def coin_blip():
    return mixdown(0.15, [(0.0, note(frequency(14), 0.05, 0.45, 10, harmonics=(1, 0.5))),
                          (0.05, note(frequency(19), 0.10, 0.45, 14, harmonics=(1, 0.5)))])


def win():
    steps = [3, 7, 10, 15]  # C5 E5 G5 C6
    parts = [(i * 0.14, note(frequency(s), 0.5, 0.4, 5)) for i, s in enumerate(steps)]
    parts += [(0.56, note(frequency(s), 0.44, 0.22, 3)) for s in (3, 7, 10)]
    return mixdown(1.0, parts)


def lost():
    steps = [-2, -5, -9]  # G4 E4 C4
    parts = [(i * 0.22, note(frequency(s), 0.4, 0.4, 5)) for i, s in enumerate(steps)]
    n = int(0.34 * RATE)
    phase, slide = 0.0, []
    for i in range(n):  # a last note that sags a semitone
        f = frequency(-10 - i / n)
        phase += 2 * math.pi * f / RATE
        slide.append(0.4 * math.sin(phase) * math.exp(-4 * i / RATE) * min(1.0, (n - i) / 220))
    return mixdown(1.0, parts + [(0.66, slide)])


def bgm():
    # C, A minor, F, G: a bar each of four eighths at 100 bpm, 4.8 s in all.
    # Every note ends before the bar does, so the loop joins without a seam.
    eighth = 0.3
    chords = [(-9, [3, 7, 10, 7]), (-12, [0, 3, 7, 3]), (-16, [-4, 0, 3, 0]),
              (-14, [-2, 2, 5, 2])]
    parts = []
    for bar, (root, arpeggio) in enumerate(chords):
        start = bar * 4 * eighth
        parts.append((start, note(frequency(root - 12), 4 * eighth, 0.34, 1.5,
                                  attack=0.03, harmonics=(1.0, 0.2))))
        for i, step in enumerate(arpeggio):
            parts.append((start + i * eighth, note(frequency(step), eighth, 0.26, 5,
                                                   attack=0.01)))
    return mixdown(16 * eighth, parts)


SOUNDS = {"Button": click, "FDBtn": coin_blip, "Win": win, "Lost": lost, "BGM": bgm}


# Pictures and sounds cannot say at their top that they are made, so a note beside them does.
NOTE = "The {kind} in this folder are made by scripts/make_assets.py: edit that, not them.\n"


def main():
    repository = Path(__file__).resolve().parent.parent
    content = Path(sys.argv[1]) if len(sys.argv) > 1 else repository / "content"
    for folder, kind in (("Pictures", "pictures"), ("Sounds", "sounds")):
        (content / folder).mkdir(parents=True, exist_ok=True)
        (content / folder / "GENERATED.md").write_text(NOTE.format(kind=kind), encoding="utf-8")
    for name, make in PICTURES.items():
        width, height, pixels = make()
        write_png(content / "Pictures" / f"{name}.png", width, height, pixels)
    for name, make in SOUNDS.items():
        write_wav(content / "Sounds" / f"{name}.wav", make())
    total = sum(f.stat().st_size for f in content.rglob("*") if f.is_file())
    print(f"wrote {len(PICTURES)} pictures and {len(SOUNDS)} sounds; content/ is {total} bytes")


if __name__ == "__main__":
    main()
