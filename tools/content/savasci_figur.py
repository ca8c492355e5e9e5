"""How the fighters stand in the window, built of primitives: each character's body a figure of
parts (hips, torso, neck, head, two arms of sleeve and forearm, two legs with shoes, a skirt
where the character wears one) with its own build (the brawlers broad, the runners slim, women
narrow in the shoulders and wider in the hips), the worn things where they are worn: hats on the
head, bags on the back, armour round the chest, and the held models in the right hand.

The body object itself draws nothing (shape "none"): it holds the material the game gives the
character, and every part follows it through a RendererLink, clothes with the whole material
(the outfit colour), skin with its "_SkinColor", trousers with "_LegColor" and shoes with
"_ShoeColor". Arms and legs swing with a WalkSwing while the fighter moves; the right arm stays
bent forward, holding what the hand holds. Used by karakter_modeli.py."""
import math

# Build by character number: shoulder width, torso depth, hip width, arm and leg thickness, and
# what the body wears ("skirt", "topless": bare chest and arms, "crop": bare belly and arms).
BUILDS = [
    (0.40, 0.22, 0.38, 0.085, 0.12, "skirt"),   # 0 housewife
    (0.46, 0.26, 0.34, 0.11, 0.14, ""),         # 1 rascal
    (0.36, 0.20, 0.34, 0.075, 0.11, "skirt"),   # 2 gothic
    (0.50, 0.30, 0.40, 0.12, 0.15, ""),         # 3 mafia
    (0.38, 0.21, 0.36, 0.085, 0.12, ""),        # 4 punk
    (0.54, 0.32, 0.42, 0.13, 0.16, ""),         # 5 fireman
    (0.40, 0.21, 0.30, 0.085, 0.115, ""),       # 6 runner
    (0.48, 0.28, 0.38, 0.12, 0.15, ""),         # 7 hunter
    (0.36, 0.20, 0.35, 0.08, 0.12, "crop"),     # 8 militia
    (0.52, 0.30, 0.40, 0.13, 0.15, ""),         # 9 prisoner
    (0.37, 0.20, 0.35, 0.08, 0.115, ""),        # 10 rebel
    (0.35, 0.19, 0.33, 0.075, 0.11, ""),        # 11 sniper
    (0.56, 0.32, 0.42, 0.14, 0.16, "topless"),  # 12 private
    (0.39, 0.22, 0.37, 0.085, 0.125, ""),       # 13 sergeant
    (0.55, 0.31, 0.42, 0.135, 0.16, ""),        # 14 commando
]

# Heights every figure shares (the worn things hang on these): hips, shoulders, head.
HIP_Y = 0.92
SHOULDER_Y = 1.48
HEAD_CENTRE_Y = 1.75
# The right hand, where held models sit (their muzzles are where the shots leave from): raised in
# front of the chest, aiming.
HAND_R = (0.3, 1.35, 0.25)

SKIN, CLOTHES, LEGS, SHOES = "_SkinColor", "", "_LegColor", "_ShoeColor"


def part(name, shape, pos, scale, follows, rotation=None, children=None):
    o = {"name": name, "position": [round(v, 3) for v in pos], "scale": [round(v, 3) for v in scale],
         "components": [{"type": "MeshRenderer", "fields": {"shape": shape}},
                        {"type": "RendererLink", "fields": {"colorProperty": follows} if follows else {}}]}
    if rotation:
        o["rotation"] = list(rotation)
    if children:
        o["children"] = children
    return o


def between(name, a, b, thick, follows):
    """A box of `thick` from point a to point b (its long side along its own z)."""
    v = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(c * c for c in v))
    pitch = -math.degrees(math.atan2(v[1], math.hypot(v[0], v[2])))
    yaw = math.degrees(math.atan2(v[0], v[2]))
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    return part(name, "box", mid, (thick, thick, length + thick * 0.5), follows, [round(pitch, 2), round(yaw, 2), 0])


def pivot(name, pos, children, swing=None, rotation=None):
    o = {"name": name, "position": [round(v, 3) for v in pos], "children": children}
    if rotation:
        o["rotation"] = list(rotation)
    if swing is not None:
        o["components"] = [{"type": "WalkSwing", "fields": {"amplitude": swing[0], "phase": swing[1],
                                                            "strideLength": 1.4, "fullSpeed": 3.0}}]
    return o


def figure_parts(number):
    """The parts of body `number`, positioned from the body's origin at the feet."""
    w, d, hw, arm, leg, wear = BUILDS[number % len(BUILDS)]
    bare_arms = wear in ("topless", "crop")
    trousers = CLOTHES if wear == "topless" else LEGS  # bare-chested: the outfit is his trousers
    parts = [
        part("FigurKalca", "box", (0, HIP_Y + 0.03, 0), (hw, 0.18, d * 0.9), trousers),
        part("FigurGovde", "box", (0, 1.27, 0), (w, 0.5, d), SKIN if wear == "topless" else CLOTHES),
        part("FigurBoyun", "cylinder", (0, 1.56, 0), (0.1, 0.05, 0.1), SKIN),
        part("FigurKafa", "sphere", (0, HEAD_CENTRE_Y, 0.0), (0.24, 0.27, 0.25), SKIN),
    ]
    if wear == "crop":  # a band across the chest over a bare belly
        parts[1] = part("FigurGovde", "box", (0, 1.27, 0), (w, 0.5, d), SKIN)
        parts.append(part("FigurUstluk", "box", (0, 1.40, 0), (w + 0.02, 0.2, d + 0.02), CLOTHES))
    if wear == "skirt":
        parts.append(part("FigurEtek", "cylinder", (0, 0.8, 0), (hw + 0.1, 0.17, d + 0.14), CLOTHES))
    sleeve = SKIN if bare_arms else CLOTHES
    sx = w / 2 + arm / 2
    # Left arm: sleeve and forearm (with the hand) hanging from the shoulder, swinging.
    parts.append(pivot("FigurKol_Sol", (-sx, SHOULDER_Y, 0), [
        part("FigurUstKol_Sol", "box", (0, -0.14, 0), (arm, 0.32, arm), sleeve),
        part("FigurOnKol_Sol", "box", (0, -0.46, 0), (arm * 0.85, 0.34, arm * 0.85), SKIN)], swing=(28, 0)))
    # Right arm: the upper arm down and a little forward, the forearm up to the hand.
    hx, hy, hz = HAND_R
    elbow = (0.0, -0.25, 0.05)
    hand = (hx - sx, hy - SHOULDER_Y, hz)
    parts.append(pivot("FigurKol_Sag", (sx, SHOULDER_Y, 0), [
        between("FigurUstKol_Sag", (0, 0.03, 0), elbow, arm, sleeve),
        between("FigurOnKol_Sag", elbow, hand, arm * 0.85, SKIN)]))
    # Legs from the hips, opposite to each other and to the arm on their side.
    lx = hw / 2 - leg / 2
    for side, x, ph in (("Sol", -lx, 180), ("Sag", lx, 0)):
        parts.append(pivot("FigurBacak_" + side, (x, HIP_Y, 0), [
            part("FigurBacakParca_" + side, "box", (0, -0.43, 0), (leg, 0.84, leg * 1.05), trousers),
            part("FigurAyakkabi_" + side, "box", (0, -HIP_Y + 0.04, 0.04), (leg + 0.02, 0.08, 0.26), SHOES)],
            swing=(30, ph)))
    return parts


def body(number, name, active):
    """Body `number`: a renderer that draws nothing but holds the character's material, and its
    figure's parts."""
    return {"name": name, "active": active,
            "components": [{"type": "SkinnedMeshRenderer", "fields": {"shape": "none", "color": [0.2, 0.5, 0.9, 1]}}],
            "children": figure_parts(number)}


def part_count(number):
    """How many drawn parts body `number` has."""
    def count(objs):
        return sum((1 if any(c["type"] == "MeshRenderer" for c in o.get("components", [])) else 0) +
                   count(o.get("children", [])) for o in objs)
    return count(figure_parts(number))


def worn_transform(kind, number):
    """Where worn thing `number` (1 to 3) of `kind` sits and its shape."""
    n = number - 1
    if kind == "AvatarSapka":  # a cap, a brimmed hat, a helmet
        shape = ["cylinder", "cylinder", "sphere"][n]
        scale = [[0.28, 0.05, 0.28], [0.46, 0.02, 0.46], [0.3, 0.24, 0.3]][n]
        y = [1.86, 1.84, 1.80][n]
        return shape, [0, y, 0], scale
    if kind == "AvatarCanta":  # bags grow with their level
        s = 0.28 + 0.06 * n
        return "box", [0, 1.27, -0.24 - 0.03 * n], [s, s * 1.3, 0.16 + 0.04 * n]
    # Armour: a vest round the chest, thicker with its level.
    t = 0.02 * n
    slim = kind == "AvatarZirhKadin"
    return "box", [0, 1.29, 0], [(0.44 if slim else 0.6) + t, 0.42, (0.27 if slim else 0.36) + t]


# ---------------------------------------------------------------------------------------------
# Held models: each a body that draws nothing and its parts, the muzzle at the barrel's end.

METAL, WOOD, DARK = (0.16, 0.16, 0.18, 1), (0.45, 0.28, 0.14, 1), (0.08, 0.08, 0.09, 1)


def solid(name, shape, pos, scale, color, rotation=None):
    o = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshRenderer", "fields": {"shape": shape, "color": list(color)}}]}
    if rotation:
        o["rotation"] = list(rotation)
    return o


def tube(name, z0, z1, thick, color, y=0.0):
    """A cylinder along the forward axis from z0 to z1."""
    return solid(name, "cylinder", (0, y, (z0 + z1) / 2), (thick, (z1 - z0) / 2, thick), color, (90, 0, 0))


def weapon_parts(name, barrel):
    if "Grenade" in name:
        return [solid("ParcaGovde", "sphere", (0, 0.02, 0.03), (0.09, 0.11, 0.09), (0.25, 0.35, 0.2, 1)),
                solid("ParcaPim", "box", (0, 0.09, 0.03), (0.03, 0.03, 0.05), METAL)]
    if "Fireaxe" in name:  # the handle up and forward from the fist, the head at its end
        return [solid("ParcaSap", "cylinder", (0, 0.14, 0.12), (0.035, 0.22, 0.035), WOOD, (40, 0, 0)),
                solid("ParcaAgiz", "box", (0, 0.3, 0.27), (0.03, 0.16, 0.2), (0.8, 0.12, 0.1, 1), (40, 0, 0))]
    if barrel < 0.5:  # hand guns: slide and grip
        return [solid("ParcaNamlu", "box", (0, 0.0, barrel / 2 - 0.03), (0.045, 0.07, barrel + 0.06), METAL),
                solid("ParcaKabza", "box", (0, -0.07, -0.01), (0.04, 0.11, 0.05), DARK, (-15, 0, 0))]
    # Long guns: body, barrel, stock (wood for the shotgun), a scope on the sniper.
    out = [solid("ParcaGovde", "box", (0, -0.01, 0.1), (0.06, 0.1, 0.42), METAL),
           tube("ParcaNamlu", 0.3, barrel, 0.035, DARK),
           solid("ParcaDipcik", "box", (0, -0.04, -0.2), (0.05, 0.11, 0.22), WOOD if "Shotgun" in name else DARK)]
    if "Sniper" in name:
        out.append(tube("ParcaDurbun", 0.0, 0.3, 0.05, DARK, 0.08))
    if "Rifle" in name:
        out.append(solid("ParcaSarjor", "box", (0, -0.1, 0.14), (0.04, 0.14, 0.07), DARK, (15, 0, 0)))
    return out
