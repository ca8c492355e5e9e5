"""Buildings the players walk into, shared by the island's and the tutorial's scene generators.

A house stands on a 10 x 10 m footprint around its centre: walls 3 m high with a door in the
south wall (x from -1.5 to 1.5) and one in the west wall (z from -1.5 to 1.5), each wall a
navigation-mesh obstacle. A two-storey house adds stairs along its east wall, an upper floor
(`evOrta`, named after the house + "Orta", its slab's top at FLOOR_Y) with its own trigger volume, its walls, an equipment point
and the slab's "OrtaKisim" collider that dropped weapons hang below, and a roof `evUst` (the house's name + "Ust"); its
entrance volume (11 x 8 x 11) holds the ground-floor volume (10 x 7 x 10), which holds the upper
floor's (10 x 3 x 10 from FLOOR_Y up), so the entrance, the ground floor and the upper floor fire
in the order the player walks in. A single-storey house has its entrance volume and a roof that
lifts while the player is inside; a tent is a roof over an open floor that lifts the same way.
"""
import math

HALF = 5.0
FLOOR_Y = 3.5
WALL = (0.85, 0.8, 0.7, 1)
# The stairs: a 2 m wide ramp along the east wall, from its foot 1.35 m inside the south wall (room
# to turn onto it: a walker cannot step onto its side) north to the upper floor's level 1.5 m short
# of the north wall. House-local x and z.
RAMP_X = 3.75
RAMP_FOOT_Z = -HALF + 1.5
RAMP_TOP_Z = HALF - 1.5


def box(size, color=None, solid=True, trigger=False):
    comps = []
    if solid or trigger:
        c = {"type": "BoxCollider"}
        if trigger:
            c["fields"] = {"isTrigger": True}
        comps.append(c)
    if color:
        comps.append({"type": "MeshRenderer", "fields": {"shape": "box", "color": list(color)}})
    return comps


def obj(name, pos, comps=(), children=(), scale=None, active=True, tag=None, layer=None, rotation=None):
    o = {"name": name, "position": [float(v) for v in pos]}
    if scale:
        o["scale"] = [float(v) for v in scale]
    if rotation:
        o["rotation"] = [float(v) for v in rotation]
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def wall(name, pos, scale, color=WALL):
    comps = [{"type": "NavMeshSource", "fields": {"kind": "obstacle", "shape": "box"}}] + box((1, 1, 1), color)
    return obj(name, pos, comps, scale=scale)


def walls():
    h = HALF
    return [
        wall("DuvarGuneySol", (-3.25, 1.5, -h), (3.5, 3, 0.3)),
        wall("DuvarGuneySag", (3.25, 1.5, -h), (3.5, 3, 0.3)),
        wall("DuvarKuzey", (0, 1.5, h), (10, 3, 0.3)),
        wall("DuvarDogu", (h, 1.5, 0), (0.3, 3, 10)),
        wall("DuvarBatiGuney", (-h, 1.5, -3.25), (0.3, 3, 3.5)),
        wall("DuvarBatiKuzey", (-h, 1.5, 3.25), (0.3, 3, 3.5)),
    ]


def trigger_volume(name, size, center, comp):
    return obj(name, (0, 0, 0), [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": list(size), "center": list(center)}}, comp],
        layer="Tetik")


def entrance(two_storey):
    return trigger_volume("EvGirisi", (11, 8, 11), (0, 4, 0),
                          {"type": "EvGirisCikisHabercisi", "fields": {"ikiKatliEv": two_storey}})


def iki_katli_ev(name, centre):
    """A two-storey house named `name` centred on `centre` (x, z)."""
    cx, cz = centre
    run, rise = RAMP_TOP_Z - RAMP_FOOT_Z, FLOOR_Y
    angle = math.degrees(math.atan2(rise, run))
    stairs = obj("Merdiven", (RAMP_X, rise / 2 - 0.1, (RAMP_TOP_Z + RAMP_FOOT_Z) / 2), box((1, 1, 1), (0.6, 0.5, 0.4, 1)),
                 scale=(2, 0.2, math.hypot(run, rise)), rotation=(-angle, 0, 0))
    slab = obj("UstKatZemin", (-1.25, FLOOR_Y - 0.25, 0), [{"type": "MeshRenderer", "fields": {
        "shape": "box", "color": [0.7, 0.6, 0.5, 1]}}], scale=(7.5, 0.5, 10), children=[
        obj("UstKatZeminOrtaKisim", (0, 0, 0), [{"type": "BoxCollider"}])])
    # The landing at the ramp's top, between its end and the north wall: without it a walker who
    # goes on past the top drops into the gap beside the upper floor.
    landing_len = HALF - RAMP_TOP_Z
    landing = obj("UstKatSahanlik", (RAMP_X - 0.25, FLOOR_Y - 0.25, RAMP_TOP_Z + landing_len / 2), [
        {"type": "MeshRenderer", "fields": {"shape": "box", "color": [0.7, 0.6, 0.5, 1]}}],
        scale=(2.5, 0.5, landing_len), children=[obj("UstKatSahanlikOrtaKisim", (0, 0, 0), [{"type": "BoxCollider"}])])
    upper_walls = obj("UstKatDuvarlari", (0, FLOOR_Y + 1.25, HALF), [{"type": "MeshRenderer", "fields": {
        "shape": "box", "color": list(WALL)}}], scale=(10, 2.5, 0.3), children=[
        obj("UstKatPencere", (0, 0, -0.6), [{"type": "MeshRenderer", "fields": {"shape": "box", "color": [0.6, 0.8, 1, 1]}}],
            scale=(0.3, 0.5, 0.2))])
    spawn = obj("UstKatDonanimNoktasi", (-3, FLOOR_Y, 3), tag="DonanimSpawnNoktasi")
    ev_orta = obj(name + "Orta", (0, 0, 0), [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [10, 3, 10], "center": [0, FLOOR_Y + 1.5, 0]}},
        {"type": "GirisCikisUstKat"},
    ], children=[slab, landing, upper_walls, spawn], layer="Tetik")
    ev_ust = obj(name + "Ust", (0, FLOOR_Y + 3.2, 0), [{"type": "MeshRenderer", "fields": {
        "shape": "box", "color": [0.6, 0.25, 0.2, 1]}}], scale=(10.6, 0.4, 10.6))
    ground = trigger_volume("EvAltKat", (10, 7, 10), (0, 3.5, 0), {"type": "GirisCikisIkiKat", "fields": {
        "evUst": {"ref": name + "Ust"}, "evOrta": {"ref": name + "Orta"}}})
    return obj(name, (cx, 0, cz), children=[entrance(True), ground] + walls() + [stairs, ev_orta, ev_ust])


def tek_katli_ev(name, centre):
    """A single-storey house: its roof lifts while the player is inside."""
    cx, cz = centre
    roof = obj(name + "Cati", (0, 3.2, 0), [{"type": "MeshRenderer", "fields": {
        "shape": "box", "color": [0.35, 0.4, 0.6, 1]}}], scale=(10.6, 0.4, 10.6))
    lift = trigger_volume("EvIci", (10, 3, 10), (0, 1.5, 0),
                          {"type": "GirisCikisTekKat", "fields": {"cadirUst": {"ref": name + "Cati"}}})
    return obj(name, (cx, 0, cz), children=[entrance(False), lift] + walls() + [roof])


def cadir(name, centre, size=6.0):
    """A tent: a roof on four poles over an open floor."""
    cx, cz = centre
    h = size / 2
    poles = [obj("Direk%d" % i, (x, 1.4, z), box((1, 1, 1), (0.9, 0.9, 0.9, 1), solid=False), scale=(0.15, 2.8, 0.15))
             for i, (x, z) in enumerate(((-h, -h), (h, -h), (-h, h), (h, h)))]
    roof = obj(name + "Ust", (0, 3.0, 0), [{"type": "MeshRenderer", "fields": {
        "shape": "box", "color": [0.95, 0.95, 0.95, 1]}}], scale=(size + 0.4, 0.3, size + 0.4))
    lift = trigger_volume("CadirIci", (size, 3, size), (0, 1.5, 0),
                          {"type": "GirisCikisTekKat", "fields": {"cadirUst": {"ref": name + "Ust"}}})
    return obj(name, (cx, 0, cz), children=poles + [roof, lift])
