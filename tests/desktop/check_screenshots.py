#!/usr/bin/env python3
"""Coarse checks of the scenes' screenshots: each picture is not blank and shows the scene's main
colours roughly where they belong. Regions are fractions of the picture, from its top left.
    check_screenshots.py FOLDER   (boot.png, arayuz.png, ada.png, ogretici.png, gecegunduz_gun.png and
                                   gecegunduz_gece.png in it)"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    i, idat, width, height, bpp = 8, b"", 0, 0, 0
    while i < len(data):
        (n,) = struct.unpack(">I", data[i:i + 4])
        kind, chunk = data[i + 4:i + 8], data[i + 8:i + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour not in (2, 6) or chunk[12] != 0:
                raise ValueError(f"{path}: only 8-bit RGB(A) pictures without interlacing are read")
            bpp = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += chunk
        i += 12 + n
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, [[tuple(r[x * bpp:x * bpp + 3]) for x in range(width)] for r in rows]


def near(want, tolerance):
    return lambda p: all(abs(p[k] - want[k]) <= tolerance for k in range(3))


def fraction(picture, region, test):
    width, height, px = picture
    x0, y0, x1, y1 = region
    xs = range(int(x0 * width), max(int(x1 * width), int(x0 * width) + 1))
    ys = range(int(y0 * height), max(int(y1 * height), int(y0 * height) + 1))
    hits = sum(1 for y in ys for x in xs if test(px[y][x]))
    return hits / (len(xs) * len(ys))


WHOLE = (0.0, 0.0, 1.0, 1.0)
gold = lambda p: p[0] > 150 and p[1] > 110 and p[2] < 100 and p[0] >= p[1]
grass = near((112, 172, 85), 24)
dark = lambda p: max(p) < 70
blue_button = lambda p: p[2] > 190 and p[0] < 100 and 90 < p[1] < 170
blue_body = lambda p: p[2] > 90 and p[2] > p[0] + 40 and p[2] > p[1] + 20
luma = lambda p: 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]
# The night's light is deep blue: the ground keeps little but its blue, and is dark to the eye.
night_ground = lambda p: p[2] > p[0] + 50 and p[2] > p[1] + 40 and luma(p) < 80
LEFT_EDGE = (0.0, 0.35, 0.06, 0.6)

# scene: [(what, region, test, at least, at most)]
CHECKS = {
    "boot": [
        ("the dark blue background", WHOLE, near((13, 23, 41), 12), 0.6, 1.0),
        ("the gold title above the middle", (0.3, 0.28, 0.7, 0.42), gold, 0.04, 0.8),
    ],
    "arayuz": [
        ("the stage's evening sky above the middle", (0.0, 0.15, 0.6, 0.55), near((48, 76, 120), 20), 0.5, 1.0),
        ("the stage's ground below", (0.0, 0.62, 1.0, 0.72), near((87, 135, 73), 24), 0.4, 1.0),
        ("the gold money counter at the top", (0.4, 0.0, 0.6, 0.12), gold, 0.002, 0.5),
        ("the orange tutorial button at the bottom", (0.42, 0.87, 0.58, 0.95), near((230, 140, 26), 30), 0.5, 1.0),
    ],
    "ada": [
        ("the island's grass", WHOLE, grass, 0.25, 0.95),
        ("grass at the left edge", LEFT_EDGE, grass, 0.6, 1.0),
        ("the goal window in the middle", (0.35, 0.3, 0.65, 0.5), dark, 0.6, 1.0),
        ("the window's blue OK button", (0.44, 0.67, 0.56, 0.73), blue_button, 0.5, 1.0),
    ],
    "ogretici": [
        ("the tutorial island's grass", WHOLE, grass, 0.4, 0.98),
        # The fighter stands on its feet: its legs (grass between them) show below the tutorial's
        # highlight.
        ("the player's blue fighter standing in the middle", (0.47, 0.57, 0.53, 0.63), blue_body, 0.1, 1.0),
    ],
    "gecegunduz_gun": [
        ("the day's grass at the left edge", LEFT_EDGE, grass, 0.6, 1.0),
        ("the day's grass below the middle", (0.3, 0.75, 0.65, 0.9), grass, 0.5, 1.0),
    ],
    "gecegunduz_gece": [
        ("the night's dark blue ground at the left edge", LEFT_EDGE, night_ground, 0.6, 1.0),
        ("the night's dark blue ground below the middle", (0.3, 0.75, 0.65, 0.9), night_ground, 0.5, 1.0),
        ("no daylight grass anywhere", WHOLE, grass, 0.0, 0.01),
    ],
}

# (darker scene, brighter scene, region, at most this share of the brighter one's mean brightness)
DARKER = [("gecegunduz_gece", "gecegunduz_gun", LEFT_EDGE, 0.45)]


def mean_luma(picture, region):
    width, height, px = picture
    x0, y0, x1, y1 = region
    xs = range(int(x0 * width), max(int(x1 * width), int(x0 * width) + 1))
    ys = range(int(y0 * height), max(int(y1 * height), int(y0 * height) + 1))
    return sum(luma(px[y][x]) for y in ys for x in xs) / (len(xs) * len(ys))


def main():
    folder = sys.argv[1]
    failed = False
    pictures = {}
    for scene, checks in CHECKS.items():
        picture = pictures[scene] = read_png(f"{folder}/{scene}.png")
        colours = {p for row in picture[2][::8] for p in row[::8]}
        if len(colours) < 3:
            print(f"{scene}: the picture is blank ({len(colours)} colours)")
            failed = True
        for what, region, test, low, high in checks:
            f = fraction(picture, region, test)
            ok = low <= f <= high
            print(f"{scene}: {what}: {f:.3f} (wanted {low:.3f} to {high:.3f}){'' if ok else '  <-- wrong'}")
            failed = failed or not ok
    for dark_scene, bright_scene, region, share in DARKER:
        dark, bright = mean_luma(pictures[dark_scene], region), mean_luma(pictures[bright_scene], region)
        ok = dark <= bright * share
        print(f"{dark_scene}: brightness {dark:.0f} against {bright_scene}'s {bright:.0f} "
              f"(wanted at most {share:.2f} of it){'' if ok else '  <-- wrong'}")
        failed = failed or not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
