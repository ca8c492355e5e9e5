"""How the fighters stand in the window, built of primitives: each character's body a capsule
standing on the ground with its own height and build (the catalogue's names tell women's
bodies from men's), and the worn things where they are worn: hats on the head, bags on the back,
armour round the chest. Used by savasci_content.py."""

# Height in metres and width (shoulders) and depth as fractions of the height, by character
# number; the heavier builds are the brawlers', the slimmest the runners'.
BUILDS = [
    (1.68, 0.30, 0.20),  # 0 housewife
    (1.80, 0.33, 0.21),  # 1 rascal
    (1.70, 0.27, 0.18),  # 2 gothic
    (1.84, 0.35, 0.23),  # 3 mafia
    (1.72, 0.29, 0.19),  # 4 punk
    (1.86, 0.37, 0.24),  # 5 fireman
    (1.82, 0.29, 0.18),  # 6 runner
    (1.83, 0.34, 0.22),  # 7 hunter
    (1.70, 0.28, 0.18),  # 8 militia
    (1.79, 0.36, 0.23),  # 9 prisoner
    (1.74, 0.28, 0.18),  # 10 rebel
    (1.76, 0.27, 0.17),  # 11 sniper
    (1.85, 0.39, 0.25),  # 12 private
    (1.73, 0.30, 0.19),  # 13 sergeant
    (1.88, 0.38, 0.24),  # 14 commando
]


def body_transform(number):
    """Position and scale of body `number`'s capsule (2 m tall and 1 m across at scale 1)."""
    h, w, d = BUILDS[number % len(BUILDS)]
    return {"position": [0, round(h / 2, 3), 0], "scale": [round(h * w, 3), round(h / 2, 3), round(h * d, 3)]}


def worn_transform(kind, number):
    """Where worn thing `number` (1 to 3) of `kind` sits and its shape, for an average build."""
    n = number - 1
    if kind == "AvatarSapka":  # a cap, a brimmed hat, a helmet
        shape = ["cylinder", "cylinder", "sphere"][n]
        scale = [[0.32, 0.06, 0.32], [0.5, 0.03, 0.5], [0.34, 0.26, 0.34]][n]
        return shape, [0, 1.86, 0], scale
    if kind == "AvatarCanta":  # bags grow with their level
        s = 0.28 + 0.06 * n
        return "box", [0, 1.2, -0.22 - 0.03 * n], [s, s * 1.3, 0.16 + 0.04 * n]
    # Armour: a vest round the chest, thicker with its level.
    t = 0.02 * n
    slim = kind == "AvatarZirhKadin"
    return "box", [0, 1.22, 0], [(0.5 if slim else 0.6) + t, 0.5, (0.32 if slim else 0.38) + t]
