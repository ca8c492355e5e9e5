#!/usr/bin/env python3
"""The tutorial's walk for the scene "Ogretici": writes assets/templates/OgreticiYol.json, pulled in
by scenes/Ogretici.json. It holds every object the tutorial controller refers to (circles with
poles and stars, guiding arrows, obstacles, the walk's triggers), the two tutorial creatures and a
two-storey house with its entrance, ground-floor and upper-floor volumes.

The walk runs north from the start point (0, 0, -10): the first circle, the first creature
"RakipWerewolf" behind the first obstacle, the second obstacle, the house (door in its south
wall, stairs along its east wall, the helmet, pistol and ammunition upstairs), out through the
west door and on to the second creature "RakipLizardWarrior". The werewolf has 25 health (two axe blows or five punches), the lizard 60
(five shots of the heavy pistol). They neither hunt nor flee, and
every blow or shot knocks a creature back by 55 x push x frame time / resistance (2 m for a fist
or axe at 30 frames a second with resistance 1), without collision tests: at resistance 1 two
blows put the first creature out of reach and a third sends it through the second obstacle,
where the player cannot follow. Resistance 20 (0.1 m a blow) keeps it in reach of a player who
stands and holds fire, even with the fist. The axe lies in the first circle ("Take the axe."); the
helmet, the heavy pistol (the tutorial fills its magazine) and its ammunition upstairs are real
pickups. `WALK` lists the trigger centres in walking order; the scripted walk
(tools/content/ogretici_yuruyus.py) and the tutorial's scenario test follow them.
"""
import json
import os

import bina_ortak
from bina_ortak import FLOOR_Y, box, obj
from sahne_ortak import ui

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "templates", "OgreticiYol.json")

WEREWOLF_HEALTH = 25
LIZARD_HEALTH = 60
CREATURE_KNOCKBACK_RESISTANCE = 20
HOUSE = (0.0, 19.0)     # centre of the house's footprint (x, z)

# (message, object name, position, size, starts on) in walking order.
WALK = [
    ("DaireyeGelindi", "DaireyeGelindiTetik", (0, 1, -7), (4, 2, 1), True),
    ("DaireyeGirildi", "DaireyeGirildiTetik", (0, 1, -4), (2, 2, 2), True),
    ("YaratigaGelindi", "YaratigaGelindiTetik", (0, 1, 0), (6, 2, 1), True),
    ("YaratikDibineGelindi", "yaratikDibiDaire/OgreticiTetikYaratikDibi", (0, 1, 4), (2, 2, 2), True),
    ("EveYaklasildi", "EveYaklasildiTetik", (0, 1, 11.5), (6, 2, 1), True),
    ("EvinAltKatinaGirildi", "EvinAltKatinaGirildiTetik", (0, 1, 15), (3, 2, 1), True),
    ("EvinAltKatOrtasinaGelindi", "EvinAltKatOrtasinaGelindiTetik", (0, 1, 18), (3, 2, 2), True),
    ("MerdivenCikmaNoktasinaGelindi", "MerdivenCikmaNoktasinaGelindiTetik", (3.75, 1, 15.5), (2, 2, 1), True),
    ("MerdivenCikmaOrtasinaGelindi", "MerdivenCikmaOrtasinaGelindiTetik", (3.75, 2.6, 19), (2, 2, 1), True),
    ("MerdivenCikmaUstuneGelindi", "MerdivenCikmaUstuneGelindiTetik", (3.75, 4.3, 22.5), (2, 2, 1), True),
    ("UstKataCikildi", "UstKataCikildiTetik", (1.5, 4.5, 22), (1, 2, 3), True),
    ("Donanim1Alindi", "donanim1Daire/Donanim1AlindiTetik", (-3, 4.5, 21), (1.5, 2, 1.5), True),
    ("Kask", "KaskTetik", (-3, 4.5, 21), (0.6, 2, 0.6), True),
    ("Donanim2Alindi", "donanim2Daire/Donanim2AlindiTetik", (-3, 4.5, 18), (1.5, 2, 1.5), True),
    ("Tabanca", "TabancaTetik", (-3, 4.5, 18), (0.6, 2, 0.6), True),
    ("Donanim3Alindi", "donanim3Daire/Donanim3AlindiTetik", (-3, 4.5, 15), (1.5, 2, 1.5), True),
    ("Mermi", "MermiTetik", (-3, 4.5, 15), (0.6, 2, 0.6), True),
    ("InisMerdivenineYaklasildi", "altKataInisTetik", (2, 4.5, 23), (1, 2, 2), False),
    ("AltKataInisBasladi", "altKataInisBasladiTetik", (3.75, 2.6, 19), (2, 2, 1), False),
    ("BinadanCikmaBasladi", "binadanCikmaBasladiTetik", (-3.5, 1, 19), (1, 2, 3), False),
    ("BinadanCikildi", "binadanCikildiTetik", (-7, 1, 19), (1, 2, 3), False),
    ("IkinciYaratigaYaklasildi", "ikinciYaratigaYaklasmaTetikleyici", (-12, 1, 19), (1, 2, 6), False),
    ("YaratikUzakGelindi", "yaratikUzakDaire/OgreticiTetikYaratikUzak", (-16, 1, 19), (2, 2, 2), True),
]
WEREWOLF = (0, 0, 7)
LIZARD = (-26, 0, 19)


def particles(name, pos, color, active=True, children=()):
    return obj(name, pos, [{"type": "ParticleSystem"}, {"type": "MeshRenderer", "fields": {
        "shape": "sphere", "color": list(color)}}], children=children, scale=None, active=active)


def trigger(name, mesaj, pos, size, active=True):
    return obj(name, pos, [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [float(v) for v in size]}},
        {"type": "OgreticiTetik", "fields": {"ogreticiyeMesaj": mesaj, "ogreticiScript": {"ref": "OyunYonetimi"}}},
    ], layer="Tetik", active=active)


def walk_triggers(prefix):
    """The triggers whose path starts with `prefix/` (children of a circle), relative to it."""
    out = []
    for mesaj, path, pos, size, on in WALK:
        if "/" in path and path.split("/")[0] == prefix:
            out.append((path.split("/")[1], mesaj, pos, size, on))
    return out


def circle(name, pos, color, active=True, with_pole_and_stars=True):
    kids = []
    for tname, mesaj, tpos, size, on in walk_triggers(name):
        rel = [tpos[i] - pos[i] for i in range(3)]
        kids.append(trigger(tname, mesaj, rel, size, on))
    objs = [particles(name, pos, color, active=active, children=kids)]
    if with_pole_and_stars:
        objs.append(obj(name + "Pole", (pos[0], pos[1] + 1.5, pos[2]), box((1, 1, 1), (1, 0.85, 0.2, 1), solid=False),
                        scale=(0.15, 3, 0.15)))
        objs.append(particles(name + "Stars", (pos[0], pos[1] + 3.2, pos[2]), (1, 1, 0.6, 1)))
    return objs


ARROWS = [
    ("daireyeYonlendirenOk", (0, 0.2, -8.5), True),
    ("ilkYaratigaYonlendirenOk", (0, 0.2, 1.5), False),
    ("eveYonlendirenIlkOk", (0, 0.2, 9), False),
    ("eveYonlendirenIkinciOk", (0, 0.2, 13), False),
    ("evOrtaOk", (0, 0.2, 16.5), False),
    ("ustKataYonlendirenOk", (3.75, 0.4, 15), False),
    ("ustKataYonlendirenIkinciOk", (3.75, 2.0, 18.5), False),
    ("ustKataYonlendirenUcuncuOk", (3.75, 3.6, 22), False),
    ("inisMerdivenineYaklastiranOk", (2.5, FLOOR_Y + 0.2, 23), False),
    ("altKataYonlendirenOk", (3.75, 2.0, 19.5), False),
    ("binaCikisinaYonlendirenOk", (-4, 0.2, 19), False),
    ("ikinciYaratigaOk", (-11, 0.2, 19), False),
]


def arrows():
    return [particles(n, p, (0.2, 0.9, 1, 1), active=on) for n, p, on in ARROWS]


def obstacles():
    wall = (0.55, 0.35, 0.25, 1)
    out = [obj("ilkEngel", (0, 1, -1.5), box((1, 1, 1), wall), scale=(8, 2, 0.5))]
    for i, x in enumerate((-2.5, 0, 2.5)):
        out.append(obj("ikinciEngel%d" % (i + 1), (x, 1, 10), box((1, 1, 1), wall), scale=(2.5, 2, 0.5)))
    return out


def creature(template, pos, health, extra=None):
    f = {"ogreticiYaratik": True, "ogreticiScript": {"ref": "OyunYonetimi"}, "maxSaglik": health,
         "saglik": health, "geriTepmeDirenci": CREATURE_KNOCKBACK_RESISTANCE, "oyunModu": 1, "kameraGO": {"ref": "Main Camera"},
         "kameraKomponent": {"ref": "Main Camera"}, "oyunYonetimiScript": {"ref": "OyunYonetimi"},
         "oyuncularList": [{"ref": "OyuncuKarakter"}], "yaratikLevel": 1, "baslangicNoktasi": list(pos)}
    if extra:
        f.update(extra)
    return {"instance": template, "position": [float(v) for v in pos], "rotation": [0.0, 180.0, 0.0],
            "active": False, "fields": {"YaratikAI": f}}


def pickup(template, name, pos):
    """A piece of ground equipment from the match's templates, placed as the match places one."""
    return {"instance": template, "name": name, "position": [float(v) for v in pos]}


AXE = (0, 0.3, -4)      # in the first circle
UPPER_PIECES = {"Kask": "LootKask2", "Tabanca": "LootTabanca2", "Mermi": "LootMermiTabanca"}


def upper_pieces():
    """The helmet, the pistol and the ammunition upstairs, each in its circle."""
    out = []
    for i, (piece, z) in enumerate((("Kask", 21), ("Tabanca", 18), ("Mermi", 15))):
        pos = (-3, FLOOR_Y, z)
        out += circle("donanim%dDaire" % (i + 1), pos, (0.3, 1, 0.4, 1), active=False, with_pole_and_stars=False)
        for mesaj, path, tpos, size, on in WALK:
            if mesaj == piece:
                out.append(trigger(path, mesaj, tpos, size, on))
        out.append(pickup(UPPER_PIECES[piece], "UstKat" + piece, (pos[0], pos[1] + 0.3, pos[2])))
    return out


def text(t, size=34, color=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": 4, "color": list(color)}}


def panel(name, size, pos, children=(), active=True, color=(0, 0, 0, 0.55), **kw):
    return ui(name, size, pos, [{"type": "Image", "fields": {"color": list(color)}}], children, active=active, **kw)


def button(name, size, pos, call, label_name, label):
    return ui(name, size, pos, [
        {"type": "Image", "fields": {"color": [0.2, 0.7, 0.3, 1]}},
        {"type": "Button", "fields": {"onClickTargets": [{"ref": "OyunYonetimi"}], "onClickCalls": [call]}},
    ], [ui(label_name, size, (0, 0), [text(label, 30)])])


def windows():
    """The tutorial's windows on a canvas of their own above the match's."""
    metin = ui("ogreticiMetin", (900, 90), (0, 0), [text("", 40), {"type": "Animation", "fields": {
        "clips": ["MetinGeldi"], "clipLengths": [0.4], "clipTracks": ["scale 1.2 > 1"], "playAutomatically": False}}])
    pratik = panel("pratikMetinAlaniGO", (1000, 120), (0, -70), [metin], amin=(0.5, 1), amax=(0.5, 1))
    yarim = panel("pratikYarimEkranPencere", (960, 540), (-480, 0), active=False, color=(1, 1, 1, 0.06))
    baslangic = panel("teorikMetinAlaniBaslangic", (900, 400), (0, 0), [ui("BaslangicMetin", (860, 300), (0, 0),
                      [text("HOS GELDIN!", 48)])])
    uyari = panel("parmakKaldirUyariPencereGO", (700, 320), (0, 0), [
        button("parmakKaldirTamamButon", (220, 80), (0, -100), "Ogretici.joysticktenParmaginiKaldirTamamButonTiklandi",
               "parmakKaldirTamamMetin", "TAMAM")], active=False)
    bitti = panel("egitimBittiPencere", (800, 460), (0, 0), [
        ui("teorikMetinAlani1Baslik", (760, 90), (0, 150), [text("", 48, (1, 0.85, 0.2, 1))]),
        ui("teorikMetinAlani1ParaKazanma", (760, 160), (0, 20), [text("", 34)]),
        button("EgitimiBitirButonu", (260, 90), (0, -150), "Ogretici.EgitimiBitirButonuTiklandi",
               "teorikMetinAlani1ButMet", ""),
    ], active=False, color=(0.05, 0.1, 0.2, 0.92))
    sounds = [obj("gorevBasariSes", (0, 0, 0), [{"type": "AudioSource", "fields": {
        "clip": "ogretici_adim", "playOnAwake": False, "loop": False, "volume": 0.8}}]),
        obj("egitimBittiSes", (0, 0, 0), [{"type": "AudioSource", "fields": {
            "clip": "ogretici_bitti", "playOnAwake": False, "loop": False, "volume": 0.8}}])]
    canvas = {"name": "OgreticiPencereleri", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 6}}],
        "children": [yarim, pratik, baslangic, uyari, bitti]}
    return [canvas] + sounds


def walk_objects():
    out = []
    for mesaj, path, pos, size, on in WALK:
        if "/" in path or mesaj in ("Kask", "Tabanca", "Mermi"):
            continue
        out.append(trigger(path, mesaj, pos, size, on))
    out += circle("ogreticiDaire", (0, 0.05, -4), (1, 0.9, 0.2, 1))
    out.append(pickup("LootBalta", "OgreticiBalta", AXE))
    out += circle("yaratikDibiDaire", (0, 0.05, 4), (1, 0.3, 0.2, 1))
    out += circle("yaratikUzakDaire", (-16, 0.05, 19), (1, 0.3, 0.2, 1), active=False)
    out += arrows()
    out.append(obj("atesEtmeGostergeOku", (0, 0, 0), active=False))
    out += obstacles()
    out.append(bina_ortak.iki_katli_ev("OgreticiEvi", HOUSE))
    out += upper_pieces()
    out.append(creature("RakipWerewolf", WEREWOLF, WEREWOLF_HEALTH))
    out.append(creature("RakipLizardWarrior", LIZARD, LIZARD_HEALTH))
    return out + windows()


def write():
    doc = {"include": ["scenes/Yaratik.json"], "objects": walk_objects()}
    head = ("// Generated by tools/content/ogretici_yol.py: the tutorial's walk (circles, arrows,\n"
            "// obstacles, triggers), its two creatures and its two-storey house. Do not edit by hand.\n")
    with open(OUT, "w") as f:
        f.write(head)
        json.dump(doc, f, indent=1)
        f.write("\n")


def walk_points():
    """The walking order as (message, trigger centre) for scripts and tests."""
    return [(m, p) for m, _, p, _, _ in WALK]


if __name__ == "__main__":
    write()
