"""The creatures' figures: every kind, boss and the chest built of a handful of primitives.

A family gives the silhouette (FAMILY_PARTS: a hunched brute with big arms, a slim archer, a
squat fire-breather, a winged sky-dropper, a low burrower, a small round runaway, a robed
summoner, a chest with a lid, a quick four-legged runner, an upright fighter); a kind's row in
assets/data/creature-figures.tsv gives its colours, its proportions and one or two parts of its
own (FEATURES: horns, tail, wings, shell ...). The bosses have figures of their own (BOSS_PARTS).

A part is (name, shape, position, scale, colour role, rotation) in the template's own units, feet
on y = 0 (the capsule's foot); the template's scale does the rest. Colour roles: "g" the body,
"v" the accent, "a" light (eyes, teeth, bone), "k" dark (mouths, soles, iron). The first part is
always "Govde", the body the creature code takes its colour from; every part is in the creature's
mesh list, so hiding, burrowing and tints take the whole figure.

Shapes follow the engine's primitives: a box and a sphere are 1 across, a capsule and a cylinder
1 across and 2 high, each centred on its position."""
import csv, math, os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, 'assets/data/creature-figures.tsv')

LIGHT = (0.93, 0.9, 0.82)
DARK = (0.12, 0.1, 0.1)
MAX_PARTS = 10


def P(name, shape, pos, scale, role="g", rot=None):
    return (name, shape, tuple(pos), tuple(scale), role, tuple(rot) if rot else None)


def _pair(name, shape, pos, scale, role="g", rot=None):
    """A left and a right part, mirrored in x (rotations about y and z mirrored too)."""
    x, y, z = pos
    r = rot or (0, 0, 0)
    return [P(name + "Sol", shape, (-x, y, z), scale, role, (r[0], -r[1], -r[2]) if rot else None),
            P(name + "Sag", shape, (x, y, z), scale, role, rot)]


# family -> (parts, head position: where head features sit, height of the figure).
FAMILY_PARTS = {
    # Upright fighter: torso, head, two arms, two legs.
    "M": ([P("Govde", "capsule", (0, 1.05, 0), (0.7, 0.42, 0.5)),
           P("Kafa", "sphere", (0, 1.72, 0.05), (0.52, 0.52, 0.52))]
          + _pair("Kol", "capsule", (0.47, 1.0, 0.05), (0.18, 0.34, 0.18), rot=(0, 0, 8))
          + _pair("Bacak", "capsule", (0.19, 0.34, 0), (0.22, 0.34, 0.24), "v"), (0, 1.72, 0.05)),
    # Quick four-legged runner: long low body, head forward, four thin legs.
    "F": ([P("Govde", "capsule", (0, 0.78, -0.05), (0.6, 0.55, 0.52), rot=(90, 0, 0)),
           P("Kafa", "sphere", (0, 1.05, 0.68), (0.46, 0.42, 0.5))]
          + _pair("OnBacak", "capsule", (0.22, 0.3, 0.4), (0.13, 0.3, 0.13), "v")
          + _pair("ArkaBacak", "capsule", (0.22, 0.3, -0.45), (0.15, 0.3, 0.15), "v"), (0, 1.05, 0.68)),
    # Hunched brute: a great back, a small head thrust forward, long heavy arms, stubby legs.
    "H": ([P("Govde", "sphere", (0, 1.2, 0), (1.25, 1.0, 0.95)),
           P("Kafa", "sphere", (0, 1.5, 0.52), (0.46, 0.44, 0.46))]
          + _pair("Kol", "capsule", (0.74, 0.8, 0.2), (0.4, 0.48, 0.4), rot=(-12, 0, 6))
          + _pair("Bacak", "capsule", (0.3, 0.32, -0.05), (0.34, 0.32, 0.34), "v"), (0, 1.5, 0.52)),
    # Slim archer: a thin torso, a small head, one arm held out with the bow, thin legs.
    "R": ([P("Govde", "capsule", (0, 1.12, 0), (0.46, 0.42, 0.34)),
           P("Kafa", "sphere", (0, 1.75, 0.03), (0.4, 0.44, 0.4)),
           P("Kol", "capsule", (0.2, 1.25, 0.38), (0.13, 0.3, 0.13), rot=(80, 0, 0)),
           P("Yay", "box", (0.2, 1.25, 0.72), (0.08, 0.95, 0.08), "v")]
          + _pair("Bacak", "capsule", (0.13, 0.36, 0), (0.15, 0.36, 0.16), "v"), (0, 1.75, 0.03)),
    # Squat fire-breather: a round belly, a head with its glowing jaw at the flame's muzzle, legs.
    "A": ([P("Govde", "sphere", (0, 0.95, 0), (0.95, 0.95, 0.9)),
           P("Kafa", "sphere", (0, 1.55, 0.35), (0.55, 0.52, 0.55)),
           P("Agiz", "box", (0, 1.38, 0.68), (0.32, 0.16, 0.3), "v")]
          + _pair("Bacak", "capsule", (0.3, 0.3, 0), (0.26, 0.3, 0.26)), (0, 1.55, 0.35)),
    # Winged sky-dropper: a heavy body held up by great wings, long dangling legs.
    "S": ([P("Govde", "sphere", (0, 1.3, 0), (0.95, 0.85, 0.8)),
           P("Kafa", "sphere", (0, 1.9, 0.22), (0.5, 0.48, 0.5))]
          + _pair("Kanat", "box", (0.95, 1.62, -0.1), (1.2, 0.08, 0.7), "v", rot=(0, 0, 22))
          + _pair("Bacak", "capsule", (0.24, 0.45, 0), (0.16, 0.45, 0.16)), (0, 1.9, 0.22)),
    # Low burrower: a flat long body near the ground, a blunt head, digging claws in front.
    "B": ([P("Govde", "sphere", (0, 0.5, -0.1), (1.1, 0.75, 1.45)),
           P("Kafa", "sphere", (0, 0.62, 0.66), (0.58, 0.5, 0.55))]
          + _pair("Pence", "box", (0.42, 0.09, 0.72), (0.3, 0.18, 0.38), "v", rot=(0, 20, 0))
          + _pair("Ayak", "sphere", (0.4, 0.12, -0.55), (0.3, 0.24, 0.36), "v"), (0, 0.62, 0.66)),
    # Small round runaway: a plump body on two small feet.
    "K": ([P("Govde", "sphere", (0, 0.55, 0), (0.85, 0.8, 0.85))]
          + _pair("Ayak", "sphere", (0.22, 0.1, 0.12), (0.24, 0.2, 0.32), "v"), (0, 0.75, 0.2)),
    # Robed summoner: a long robe to the ground, a hood, a staff with its glowing orb.
    "C": ([P("Govde", "cylinder", (0, 0.72, 0), (0.78, 0.72, 0.7)),
           P("Ust", "capsule", (0, 1.5, 0), (0.6, 0.25, 0.45)),
           P("Kafa", "sphere", (0, 1.92, 0.02), (0.46, 0.48, 0.46), "a"),
           P("Baslik", "sphere", (0, 1.98, -0.06), (0.58, 0.56, 0.56), "v"),
           P("Asa", "cylinder", (0.55, 1.0, 0.25), (0.07, 1.0, 0.07), "k"),
           P("AsaTopu", "sphere", (0.55, 2.05, 0.25), (0.26, 0.26, 0.26), "v")], (0, 1.92, 0.02)),
    # The chest: its box, the lid a little open, iron bands and the lock.
    "chest": ([P("Govde", "box", (0, 0.3, 0), (1.1, 0.6, 0.75)),
               P("Kapak", "box", (0, 0.72, -0.04), (1.14, 0.22, 0.8), rot=(-8, 0, 0)),
               P("Dis", "box", (0, 0.62, 0.32), (0.9, 0.07, 0.06), "a"),
               P("Kilit", "box", (0, 0.5, 0.39), (0.16, 0.2, 0.06), "v")]
              + _pair("Bant", "box", (0.36, 0.42, 0), (0.08, 0.86, 0.8), "k"), (0, 0.85, 0)),
}


def _head(hx, hy, hz, parts):
    """Moves parts given around a head at the origin to the head at (hx, hy, hz)."""
    return [(n, s, (x + hx, y + hy, z + hz), sc, role, rot) for n, s, (x, y, z), sc, role, rot in parts]


# feature -> function of (head position, family) giving its parts (at most two).
FEATURES = {
    "boynuz": lambda h, f: _head(*h, _pair("Boynuz", "capsule", (0.17, 0.26, 0), (0.08, 0.16, 0.08), "v",
                                           rot=(0, 0, -28))),
    "tekboynuz": lambda h, f: _head(*h, [P("Boynuz", "capsule", (0, 0.12, 0.28), (0.09, 0.2, 0.09), "v",
                                           rot=(55, 0, 0))]),
    "kulak": lambda h, f: _head(*h, _pair("Kulak", "box", (0.17, 0.24, -0.04), (0.1, 0.22, 0.06), rot=(0, 0, -15))),
    "ibik": lambda h, f: _head(*h, [P("Ibik", "box", (0, 0.26, -0.04), (0.07, 0.18, 0.42), "v")]),
    "goz": lambda h, f: _head(*h, [P("Goz", "sphere", (0, 0.02, 0.22), (0.32, 0.32, 0.2), "a")]),
    "gozler": lambda h, f: _head(*h, _pair("Goz", "sphere", (0.12, 0.06, 0.2), (0.13, 0.13, 0.1), "a")),
    "disler": lambda h, f: _head(*h, _pair("Dis", "capsule", (0.12, -0.16, 0.2), (0.05, 0.08, 0.05), "a")),
    "kafatasi": lambda h, f: _head(*h, [P("Cene", "box", (0, -0.18, 0.12), (0.3, 0.1, 0.22), "a")]),
    "yele": lambda h, f: _head(*h, [P("Yele", "sphere", (0, 0.02, -0.14), (0.62, 0.6, 0.5), "v")]),
    "sac": lambda h, f: _head(*h, _pair("Yilan", "capsule", (0.2, 0.12, -0.12), (0.07, 0.22, 0.07), "v",
                                        rot=(-30, 0, -40))),
    "anten": lambda h, f: _head(*h, _pair("Anten", "capsule", (0.12, 0.32, 0.1), (0.04, 0.2, 0.04), "k",
                                          rot=(25, 0, -15))),
    "burun": lambda h, f: _head(*h, [P("Burun", "box", (0, -0.06, 0.3), (0.22, 0.18, 0.28))]),
    "kuyruk": lambda h, f: [P("Kuyruk", "capsule", (0, 0.7 if f in ("F", "B") else 0.55, -0.85),
                              (0.13, 0.42, 0.13), rot=(-60, 0, 0))],
    "kanat": lambda h, f: _pair("Kanat", "box", (0.6, h[1] - 0.35, -0.3), (0.9, 0.06, 0.55), "v", rot=(0, 20, 28)),
    "diken": lambda h, f: [P("Diken", "box", (0, h[1] - 0.12, -0.38), (0.1, 0.4, 0.7), "v", rot=(-20, 0, 0))],
    "kabuk": lambda h, f: [P("Kabuk", "sphere", (0, 0.62, -0.05), (1.0, 0.62, 1.0), "v")],
    "kiskac": lambda h, f: _pair("Kiskac", "box", (0.6, 0.42, 0.62), (0.3, 0.2, 0.42), "v", rot=(0, -20, 0)),
    "bacaklar": lambda h, f: _pair("YanBacak", "box", (0.42, 0.3, 0.05), (0.7, 0.06, 0.1), "k", rot=(0, 25, -32)),
    "kalkan": lambda h, f: [P("Kalkan", "box", (-0.55, 1.0, 0.32), (0.45, 0.6, 0.08), "v", rot=(0, -25, 0))],
    "kilic": lambda h, f: [P("Kilic", "box", (0.52, 0.95, 0.45), (0.06, 0.08, 0.8), "a")],
    "sopa": lambda h, f: [P("Sopa", "capsule", (0.78, 0.55, 0.55), (0.18, 0.38, 0.18), "k", rot=(60, 0, 0))],
    "mizrak": lambda h, f: [P("Mizrak", "cylinder", (0.52, 1.1, 0.3), (0.05, 0.85, 0.05), "k", rot=(20, 0, 0))],
    "yaprak": lambda h, f: _pair("Yaprak", "box", (0.38, 0.5, 0.05), (0.55, 0.05, 0.3), "v", rot=(0, 0, -25)),
    "etek": lambda h, f: [P("Etek", "cylinder", (0, 0.5, 0), (0.6, 0.5, 0.5), "v")],
    "tac": lambda h, f: _head(*h, [P("Tac", "cylinder", (0, 0.26, 0), (0.3, 0.06, 0.3), "v")]),
}

# The bosses' own figures: large, their own silhouettes, each up to about 3 high (their capsule's
# height; the bar sits above).
BOSS_PARTS = {
    # The winged demon lord who calls skeletons.
    1: [P("Govde", "capsule", (0, 1.75, 0), (1.05, 0.62, 0.75)),
        P("Kafa", "sphere", (0, 2.5, 0.1), (0.66, 0.66, 0.66))]
       + _pair("Boynuz", "capsule", (0.3, 2.76, 0.05), (0.1, 0.2, 0.1), "v", rot=(0, 0, -30))
       + _pair("Kanat", "box", (0.95, 2.15, -0.45), (1.5, 0.08, 0.9), "v", rot=(0, 25, 25))
       + _pair("Kol", "capsule", (0.68, 1.6, 0.1), (0.26, 0.5, 0.26), rot=(0, 0, 10))
       + _pair("Bacak", "capsule", (0.3, 0.55, 0), (0.3, 0.55, 0.3), "k"),
    # The woodsman dwarf with his saw and log: stout, bearded, helmeted.
    2: [P("Govde", "sphere", (0, 1.45, 0), (1.5, 1.4, 1.2)),
        P("Kafa", "sphere", (0, 2.4, 0.15), (0.68, 0.66, 0.66)),
        P("Sakal", "capsule", (0, 2.0, 0.5), (0.55, 0.42, 0.3), "a"),
        P("Migfer", "sphere", (0, 2.62, 0.1), (0.75, 0.45, 0.72), "v"),
        P("Kutuk", "cylinder", (1.0, 1.3, 0.6), (0.34, 0.8, 0.34), "k", rot=(30, 0, 0))]
       + _pair("Kol", "capsule", (0.82, 1.45, 0.15), (0.34, 0.48, 0.34), rot=(0, 0, 15))
       + _pair("Bacak", "capsule", (0.42, 0.4, 0), (0.42, 0.4, 0.42), "k"),
    # The stone golem: blocks and a glowing core.
    3: [P("Govde", "box", (0, 1.75, 0), (1.6, 1.3, 1.1)),
        P("Kafa", "box", (0, 2.65, 0.25), (0.7, 0.55, 0.6)),
        P("Cekirdek", "sphere", (0, 1.85, 0.55), (0.45, 0.45, 0.2), "v")]
       + _pair("Kol", "box", (1.08, 1.3, 0.2), (0.55, 1.5, 0.6), rot=(-8, 0, 0))
       + _pair("Bacak", "box", (0.45, 0.55, 0), (0.55, 1.1, 0.6), "k"),
    # The troll: a huge belly, a small tusked head, long arms and a club.
    4: [P("Govde", "sphere", (0, 1.5, 0), (1.7, 1.55, 1.4)),
        P("Kafa", "sphere", (0, 2.5, 0.55), (0.62, 0.58, 0.62)),
        P("Sopa", "capsule", (1.2, 0.9, 0.75), (0.3, 0.7, 0.3), "k", rot=(35, 0, 0))]
       + _pair("Dis", "capsule", (0.18, 2.3, 0.85), (0.07, 0.14, 0.07), "a", rot=(-20, 0, 0))
       + _pair("Kol", "capsule", (1.0, 1.2, 0.35), (0.4, 0.75, 0.4), rot=(-10, 0, 12))
       + _pair("Bacak", "capsule", (0.5, 0.42, 0), (0.48, 0.42, 0.48), "v"),
}


def hex_colour(text):
    t = text.lstrip('#')
    return tuple(round(int(t[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4))


def load_table(path=TABLE):
    """{kind tag ("0".."46", "B1".."B4"): row} with colours as (r, g, b), features split and the
    proportions as numbers."""
    out = {}
    with open(path, newline='') as fh:
        for r in csv.DictReader(fh, delimiter='\t'):
            r["govde"] = hex_colour(r["govde"])
            r["vurgu"] = hex_colour(r["vurgu"])
            r["ekler"] = [] if r["ekler"] == "-" else r["ekler"].split()
            r["en"] = float(r["en"])
            r["boy"] = float(r["boy"])
            out[r["kind"]] = r
    return out


def parts_of(family, fig, boss=0):
    """The parts of a kind of `family` (or boss number `boss`) with its figure row `fig`, its
    proportions applied: widths by `en`, heights by `boy`, all from the ground up."""
    if boss:
        parts = list(BOSS_PARTS[boss])
    else:
        base, head = FAMILY_PARTS[family]
        parts = list(base)
        for e in fig["ekler"]:
            parts += FEATURES[e](head, family)
    en, boy = fig["en"], fig["boy"]
    return [(n, s, (x * en, y * boy, z * en), (sx * en, sy * boy, sz * en), role, rot)
            for n, s, (x, y, z), (sx, sy, sz), role, rot in map(_blocky, parts)]


# Round parts: the bodies, and the heads that are spheres already. Every other capsule (limbs,
# horns, tails, tusks ...) is drawn as a box of the same reach: a box has a quarter of a small
# capsule's corners, and with up to 80 creatures in view the corners are what the window pays for.
ROUND_PARTS = {"Govde", "Ust", "Sakal"}


def _blocky(part):
    n, s, pos, (sx, sy, sz), role, rot = part
    if s != "capsule" or n in ROUND_PARTS:
        return part
    return (n, "box", pos, (sx * 0.85, sy * 2, sz * 0.85), role, rot)


def colour(role, fig):
    c = {"g": fig["govde"], "v": fig["vurgu"], "a": LIGHT, "k": DARK}[role]
    return [c[0], c[1], c[2], 1]


def children(family, fig, boss=0):
    """The figure as template children; the body "Govde" first, on a skinned renderer."""
    out = []
    for n, shape, pos, scale, role, rot in parts_of(family, fig, boss):
        kind = "SkinnedMeshRenderer" if n == "Govde" else "MeshRenderer"
        o = {"name": n, "position": [round(v, 4) for v in pos], "scale": [round(v, 4) for v in scale]}
        if rot:
            o["rotation"] = list(rot)
        o["components"] = [{"type": kind, "fields": {"shape": shape, "color": colour(role, fig)}}]
        out.append(o)
    return out


# ---------------------------------------------------------------------------------------------
# Extent of a part, for the checker: the lowest and highest point of its shape as placed.

def _rotate(p, rot):
    """Euler degrees applied z, then x, then y (the engine's order)."""
    if not rot:
        return p
    ax, ay, az = (math.radians(a) for a in rot)
    x, y, z = p
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return (x, y, z)


def _surface(shape):
    """Points on the unit shape's surface, enough to find how low and high it reaches."""
    if shape == "box":
        return [(sx * 0.5, sy * 0.5, sz * 0.5) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    pts = []
    for i in range(13):
        phi = math.pi * i / 12
        for j in range(12):
            th = 2 * math.pi * j / 12
            x, y, z = 0.5 * math.sin(phi) * math.cos(th), 0.5 * math.cos(phi), 0.5 * math.sin(phi) * math.sin(th)
            if shape == "sphere":
                pts.append((x, y, z))
            elif shape == "capsule":
                pts.append((x, y + (0.5 if y >= 0 else -0.5), z))
            else:  # cylinder
                pts += [(x, 1, z), (x, -1, z)]
    return pts


def extent(part):
    """(lowest y, highest y) of a part."""
    _, shape, pos, scale, _, rot = part
    ys = [_rotate((x * scale[0], y * scale[1], z * scale[2]), rot)[1] + pos[1] for x, y, z in _surface(shape)]
    return min(ys), max(ys)
