#!/usr/bin/env python3
"""The scripted player of the tutorial: writes tests/match/scripts/tutorial-walk.json, an input
script that walks the scene "Ogretici" from its start point to the finish window and presses its
button, built from the walk's trigger centres in tools/content/ogretici_yol.py.

The player's fighter walks on the stick alone: the stick's up is the camera's forward on the ground,
45 degrees round from the world's +z, so a world heading (x, z) is the stick turned back by 45
degrees; at full stick it covers SPEED metres a second from the first frame, and letting go stops
it within a frame or two. The script is open-loop: each leg holds one heading for its length over
SPEED, its turns on whole frames (30 a second), so the same seed walks the same path. It never
teleports: the stairs are climbed and walked down on their ramp.

Two stops hold the fire button: at the first creature with the axe taken in the first circle, and
at shooting distance of the second with the heavy pistol from upstairs, each long enough for the
creature to die; the finish window comes 1 s after the second death.
"""
import json
import math
import os

import bina_ortak as bina
import ogretici_yol as yol

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "tests", "match", "scripts", "tutorial-walk.json")
SCENE = os.path.join(HERE, "..", "..", "assets", "scenes", "Ogretici.json")

FPS = 30
SPEED = 7.08        # metres a second at full stick (maximumHiz 6 x the character's walk factor)
START = 0.5         # the walk's guidance is up from the end of the first frame
FIRE_AXE = 4.0      # held at the first creature: four axe blows about 0.4 s apart
FIRE_PISTOL = 6.0   # held at the second: five heavy-pistol shots
FINISH_WAIT = 1.5   # the finish window shows 1 s after the second death

T = {m: p for m, p in yol.walk_points()}


def xz(p):
    return (float(p[0]), float(p[2]))


def route():
    """The walk as legs and stops: ("go", (x, z)) walks there, ("fire", s) holds fire s seconds."""
    hx, hz = yol.HOUSE
    wx, _, wz = yol.WEREWOLF
    lx, _, lz = yol.LIZARD
    sx = hx + bina.RAMP_X
    foot = hz + bina.RAMP_FOOT_Z - 0.5     # between the south wall and the ramp's foot
    top = hz + bina.RAMP_TOP_Z - 0.1       # the ramp's top end
    return [
        ("go", xz(T["DaireyeGirildi"])),   # the first circle and the axe in it
        ("go", (wx, wz - 2.0)),            # at the first creature's feet, in the axe's reach
        ("fire", FIRE_AXE),
        ("go", (wx - 2.0, wz + 1.5)),      # round its body, through the opened second obstacle
        ("go", xz(T["EveYaklasildi"])),
        ("go", xz(T["EvinAltKatinaGirildi"])),  # in at the south door
        ("go", xz(T["EvinAltKatOrtasinaGelindi"])),
        ("go", (sx - 1.55, foot)),         # beside the ramp's foot, clear of its side
        ("go", (sx, foot)),
        ("go", (sx, top)),                 # up the ramp: its foot, middle and top triggers
        ("go", xz(T["UstKataCikildi"])),
        ("go", xz(T["Kask"])),
        ("go", xz(T["Tabanca"])),
        ("go", xz(T["Mermi"])),
        ("go", xz(T["InisMerdivenineYaklasildi"])),
        ("go", (sx, top)),
        ("go", (sx, foot)),                # down the ramp past its middle
        ("go", (sx - 1.55, foot)),
        ("go", xz(T["BinadanCikmaBasladi"])),
        ("go", xz(T["BinadanCikildi"])),   # out at the west door
        ("go", xz(T["IkinciYaratigaYaklasildi"])),
        ("go", xz(T["YaratikUzakGelindi"])),
        ("go", (lx + 8.0, lz)),            # within the heavy pistol's reach of the second creature
        ("fire", FIRE_PISTOL),
    ]


def stick(dx, dz):
    """The stick for world heading (dx, dz): the heading turned by +45 degrees, unit length."""
    n = math.hypot(dx, dz)
    dx, dz = dx / n, dz / n
    c = s = math.sqrt(0.5)
    return [round(dx * c - dz * s, 4), round(dx * s + dz * c, 4)]


def frame_time(t):
    return round(math.ceil(t * FPS - 1e-6) / FPS, 4)


def start_point():
    """The tutorial's start point, from the hand-kept scene file."""
    with open(SCENE) as f:
        text = "".join(line for line in f if not line.lstrip().startswith("//"))
    for o in json.loads(text)["objects"]:
        if o.get("name") == "OyuncuOgreticiSpawnNoktasi":
            return o["position"]
    raise SystemExit("no OyuncuOgreticiSpawnNoktasi in " + SCENE)


def script():
    start = start_point()
    pos = (float(start[0]), float(start[2]))
    t = START
    events = []
    for kind, arg in route():
        if kind == "go":
            dx, dz = arg[0] - pos[0], arg[1] - pos[1]
            d = math.hypot(dx, dz)
            if d < 1e-6:
                continue
            events.append({"t": frame_time(t), "axes": stick(dx, dz)})
            t += d / SPEED
            pos = arg
        else:
            events.append({"t": frame_time(t), "axes": [0, 0]})
            t += 0.2
            events.append({"t": frame_time(t), "press": "AtesEtmeButonu"})
            t += arg
            events.append({"t": frame_time(t), "release": "AtesEtmeButonu"})
            t += 0.5
    t += FINISH_WAIT
    events.append({"t": frame_time(t), "click": "EgitimiBitirButonu"})
    return events


def write():
    events = script()
    with open(OUT, "w") as f:
        f.write("[\n")
        f.write(",\n".join(" " + json.dumps(e) for e in events))
        f.write("\n]\n")


if __name__ == "__main__":
    write()
