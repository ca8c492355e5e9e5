"""The dogs' and the chicken's figures built of primitives, shared by the menu's dog model
(karakter_modeli.py, "KopekModeli") and the match's dog and chicken (kopek_content.py).

A dog's body object carries the torso on its skinned renderer (what the dog code switches, by the
dog's catalogue mesh name) and the rest of the figure as children: head, muzzle, two ears, four
legs, a tail. The body object is scaled to the torso, so the children are placed in dog units
here and divided by that scale. The armour and helmet sit on the torso and the head.

The chicken's parts all carry "Mesh" in their names: the pets' hiding switches every renderer
whose name contains it."""

TORSO_POS = (0, 0.38, 0)
TORSO_SCALE = (0.3, 0.28, 0.68)


def _shade(c, f):
    return [round(min(1.0, v * f), 3) for v in c[:3]] + [1]


def _local(pos, scale):
    """A child's position and scale under the torso, from dog units."""
    p = [round((pos[i] - TORSO_POS[i]) / TORSO_SCALE[i], 4) for i in range(3)]
    s = [round(scale[i] / TORSO_SCALE[i], 4) for i in range(3)]
    return p, s


def _mesh(name, pos, scale, colour, shape="box"):
    p, s = _local(pos, scale)
    return {"name": name, "position": p, "scale": s,
            "components": [{"type": "MeshRenderer", "fields": {"shape": shape, "color": colour}}]}


# name, position and scale in dog units, colour shade of the coat.
DOG_PARTS = [
    ("Kafa", (0, 0.6, 0.4), (0.24, 0.22, 0.24), 1.0),
    ("Burun", (0, 0.55, 0.56), (0.14, 0.11, 0.12), 0.8),
    ("KulakSol", (-0.09, 0.74, 0.36), (0.06, 0.1, 0.05), 0.7),
    ("KulakSag", (0.09, 0.74, 0.36), (0.06, 0.1, 0.05), 0.7),
    ("OnBacakSol", (-0.1, 0.13, 0.24), (0.08, 0.26, 0.08), 0.9),
    ("OnBacakSag", (0.1, 0.13, 0.24), (0.08, 0.26, 0.08), 0.9),
    ("ArkaBacakSol", (-0.1, 0.13, -0.26), (0.08, 0.26, 0.08), 0.9),
    ("ArkaBacakSag", (0.1, 0.13, -0.26), (0.08, 0.26, 0.08), 0.9),
    ("Kuyruk", (0, 0.57, -0.37), (0.05, 0.2, 0.05), 0.85),
]


def kopek_govdesi(name, n, colour, active):
    """Dog n's body object under its catalogue mesh name, coat `colour` (r, g, b)."""
    coat = list(colour[:3]) + [1]
    return {"name": name, "active": active, "position": list(TORSO_POS), "scale": list(TORSO_SCALE),
            "components": [{"type": "SkinnedMeshRenderer", "fields": {"shape": "box", "color": coat}}],
            "children": [_mesh("%s%d" % (part, n), pos, scale, _shade(colour, f))
                         for part, pos, scale, f in DOG_PARTS]}


# The armour over the torso and the helmet on the head, in dog units.
ARMOUR = ((0, 0.46, 0.0), (0.36, 0.16, 0.56))
HELMET = ((0, 0.72, 0.4), (0.27, 0.07, 0.27))


def kopek_zirhi(i):
    return {"name": "KopekZirhi%d" % i, "position": list(ARMOUR[0]), "scale": list(ARMOUR[1]),
            "colour": [0.3, 0.3 + 0.1 * i, 0.35, 1]}


def kopek_kaski(i):
    return {"name": "KopekKaski%d" % i, "position": list(HELMET[0]), "scale": list(HELMET[1]),
            "colour": [0.35 + 0.15 * i, 0.35, 0.4, 1]}


WHITE = [0.95, 0.95, 0.92, 1]
YELLOW = [0.95, 0.7, 0.1, 1]
RED = [0.9, 0.1, 0.1, 1]

# The chicken: name (after its prefix), position, scale, colour, shape.
CHICKEN_PARTS = [
    ("Govde", (0, 0.28, 0), (0.3, 0.28, 0.4), WHITE, "sphere"),
    ("Kafa", (0, 0.5, 0.17), (0.16, 0.18, 0.16), WHITE, "sphere"),
    ("Gaga", (0, 0.5, 0.27), (0.05, 0.04, 0.08), YELLOW, "box"),
    ("Ibik", (0, 0.61, 0.17), (0.04, 0.07, 0.1), RED, "box"),
    ("KanatSol", (-0.16, 0.3, -0.02), (0.05, 0.16, 0.26), [0.88, 0.88, 0.84, 1], "sphere"),
    ("KanatSag", (0.16, 0.3, -0.02), (0.05, 0.16, 0.26), [0.88, 0.88, 0.84, 1], "sphere"),
    ("Kuyruk", (0, 0.42, -0.2), (0.1, 0.16, 0.06), WHITE, "box"),
    ("BacakSol", (-0.07, 0.07, 0.02), (0.03, 0.14, 0.03), YELLOW, "box"),
    ("BacakSag", (0.07, 0.07, 0.02), (0.03, 0.14, 0.03), YELLOW, "box"),
]


def tabuk_parcalari(prefix="TabukMesh"):
    """The chicken's parts; the match's chicken keeps "Mesh" in their names (see above), the menu's
    chicken is "Tavuk..."."""
    return [{"name": prefix + n, "position": list(p), "scale": list(s),
             "components": [{"type": "MeshRenderer", "fields": {"shape": shape, "color": c}}]}
            for n, p, s, c, shape in CHICKEN_PARTS]
