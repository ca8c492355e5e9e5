#!/usr/bin/env python3
"""Writes assets/scenes/Yaratik.json and assets/animators/Yaratik.json: the creatures' shared
parts (overhead bars of creature and boss, the floating text, the sky-drop marker, projectile,
flame, missile and effects) and one small creature of each family (melee, ranged, flame,
sky-dropper, burrower, fleeing kind, summoner with its minion, bosses 1, 3 and 4), with the
animator graph their thirteen bools drive. The catalogue's kinds and the bosses, their projectiles
and graphs come from the kinds' table through tools/creatures/creature_kinds.py, and the gallery
scene from tools/creatures/gallery.py."""
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sahne_ortak import DURUM_IKONLARI, rect, ui
import efekt_gorunum
from yaratik_katalog import CATALOGUE
from yaratik_saldiri import (GRAPH_EVENTS, GRAPH_LENGTHS, attack_templates, boss_attack_children,
                             boss_attack_fields)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'creatures'))
import creature_kinds
import gallery

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

CREATURE_LAYER = 10
CREATURE_BULLET_LAYER = 9

# The thirteen animator bools, at most one of them set at a time.
BOOLS = ["Dur", "Kos", "Yuru", "Saldir", "Ol", "Zafer", "YakinSaldiri", "Cast", "Saldir2", "Cast2", "GeriKos",
         "YereDal", "YerdenCik"]


def image(color, sprite=None):
    f = {"color": list(color)}
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(t, size=22, color=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": 4, "color": list(color)}}


def bar(name, width, fill_color):
    """A creature's overhead bar: a world canvas whose root holds the slider and the bar
    component; the icons above it start off."""
    icons = [ui(n, (16, 16), (18 * i - 18, 0), [image(c, DURUM_IKONLARI[n])], active=False)
             for i, (n, c) in enumerate([("Donma", (0.5, 0.85, 1, 1)), ("Zehirlenme", (0.4, 1, 0.4, 1)),
                                         ("Yavaslama", (0.6, 0.6, 1, 1))])]
    kids = [
        ui("ArkaPlan", (width, 20), (0, -6), [image((0.1, 0.1, 0.1, 0.8))]),
        ui("Fill", (0, 0), amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), comps=[image(fill_color)]),
        ui("SeviyeGostergesi", (24, 20), (-width / 2 - 14, -6), [text("1", 16)]),
        ui("UstIkonlar", (60, 16), (0, 14), children=icons),
        ui("SaglikBariMetin", (80, 20), (0, -6), [text("", 14)]),
    ]
    bar_fields = {
        "DonmaIkon": {"ref": "Donma"}, "ZehirlenmeIkon": {"ref": "Zehirlenme"},
        "YavaslamaIkon": {"ref": "Yavaslama"},
        "saglikArkaPlan": {"ref": "ArkaPlan", "component": "Image"},
        "seviyeGostergesi": {"ref": "SeviyeGostergesi"}, "ustIkonlar": {"ref": "UstIkonlar"},
        "saglikMetin": {"ref": "SaglikBariMetin"}, "fill": {"ref": "Fill"},
    }
    return {"name": name, "layer": "UI",
            "components": [rect((width, 40)), {"type": "Canvas", "fields": {"renderMode": 2}},
                           {"type": "Slider", "fields": {"interactable": False, "value": 1,
                                                         "fillRect": {"ref": "Fill"}}},
                           {"type": "TepeBariGenel", "fields": bar_fields}],
            "children": kids}


def floating_text():
    # Rises and fades in 0.8 s, then switches itself off.
    return ui("tepeBariMetin", (160, 30), comps=[
        text("", 20),
        {"type": "Animation", "fields": {"clips": ["TepeBariMetinCik"], "clipLengths": [0.8],
                                         "clipTracks": ["position 0 0 0 > 0 60 0; alpha 1 > 0"],
                                         "clipDeactivateAtEnd": [True], "playAutomatically": False}}])


def particles(name, active=True, loop=False, play=True):
    o = {"name": name, "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": play, "loop": loop}}]}
    if not active:
        o["active"] = False
    return o


def marker():
    # A flat disc on the ground, no collider.
    return {"name": "goktenInenDecal", "scale": [0.1, 0.1, 0.1],
            "components": [{"type": "GoktenYerDecal"}],
            "children": [{"name": "Disk", "scale": [1, 0.02, 1],
                          "components": [{"type": "MeshRenderer", "fields": {"shape": "cylinder",
                                                                               "color": [0.9, 0.2, 0.1, 0.6]}}]}]}


def projectile(name, flame=False, homing=False):
    f = {"carpmaEfekti": {"template": "yaratikMermiCarpma"}, "alev": flame, "gudumlu": homing}
    if not flame:
        f["muzzle"] = {"template": "yaratikMermiMuzzle"}
    collider = ({"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.6, 0.6, 4], "center": [0, 0, 2]}}
                if flame else {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.2}})
    return {"name": name, "layer": CREATURE_BULLET_LAYER,
            "components": [{"type": "MermiDavranis", "fields": f}, collider,
                           {"type": "ParticleSystem", "fields": {"playOnAwake": True, "loop": True}}]}


def sound(name, clip):
    return {"name": name, "components": [{"type": "AudioSource", "fields": {"clip": clip, "playOnAwake": False}}]}


def creature(name, number, color, fields, radius=0.5, height=2.0, direction=1, scale=1.0, extra=(),
             controller="Yaratik", figure=None):
    """A creature of the test families: body mesh, aim point, noticing sound, capsule, agent,
    animator and the behaviour with its template values. With `figure` (a list of parts, the body
    "Govde" first) the figure stands in for the single body capsule and all its parts are the
    mesh list."""
    f = {
        "YaratikNo": number, "yaratikTier": 1, "kanTuru": 1, "geriTepmeDirenci": 1,
        "vurusHasari": 10, "maxSaglik": 100, "hiz": 4, "menzil": 0, "mermiHizi": 12, "algiMesafesi": 12,
        "itmeGucu": 0.3,
        "meshlerList": ["Govde"],
        "kendiAtesEdilecekNoktasi": {"ref": "NisanNoktasi"},
        "tepeBariOrnek": {"template": "tepeBariYaratik"},
        "tepeBariMetinOrnek": {"template": "tepeBariMetin"},
        "farketmeSesi": {"ref": "FarketmeSesi", "component": "AudioSource"}, "farketmeSesiVar": True,
    }
    f.update(fields)
    body = figure or [{"name": "Govde", "position": [0, height / 2, 0], "components": [
        {"type": "SkinnedMeshRenderer", "fields": {"shape": "capsule", "color": list(color)}}]}]
    if figure:
        f["meshlerList"] = [p["name"] for p in figure]
    children = body + [
        {"name": "NisanNoktasi", "position": [0, height * 0.6, 0]},
        sound("FarketmeSesi", "yaratik_yakin_farketme"),
    ] + list(extra)
    return {"name": name, "tag": "Rakip", "layer": CREATURE_LAYER, "scale": [scale, scale, scale],
            "components": [
                {"type": "YaratikAI", "fields": f},
                {"type": "CapsuleCollider", "fields": {"radius": radius, "height": height, "direction": direction,
                                                        "center": [0, height / 2, 0]}},
                {"type": "NavMeshAgent", "fields": {"speed": 0, "acceleration": 40, "angularSpeed": 720,
                                                     "radius": 0.8}},
                {"type": "Animator", "fields": {"controller": controller}}],
            "children": children}


def muzzle_point(name="MermiCikis", pos=(0, 1.2, 0.8)):
    return {"name": name, "position": list(pos)}


def families():
    boss = {"tepeBariOrnek": {"template": "tepeBariBoss"}, "bossKarakter": True, "maxSaglik": 1000,
            "vurusHasari": 25, "algiMesafesi": 20, "geriCekilmeSesi": {"ref": "GeriCekilmeSesi", "component": "AudioSource"},
            "bossAuraEfekt": {"ref": "BossAura"}}
    boss_kids = [sound("GeriCekilmeSesi", "boss_geri_cekilme"), particles("BossAura", loop=True)]
    return [test_sounds(t) for t in [
        creature("TestYakinci", 0, (0.6, 0.3, 0.2, 1), {}),
        creature("TestMenzilli", 1, (0.3, 0.5, 0.2, 1),
                 {"menzilli": True, "menzil": 20, "mermiOrnek": {"template": "yaratikMermi"}},
                 extra=[muzzle_point()]),
        creature("TestAlevli", 3, (0.9, 0.4, 0.1, 1),
                 {"alevli": True, "zehirli": True, "menzil": 6, "dondurmaOlasiligi": 0.1, "yavaslatma": 0.2,
                  "mermiOrnek": {"template": "yaratikAlev"}},
                 extra=[muzzle_point(), sound("AlevLoopSesi", "yaratik_alev_dongu")], controller="YaratikAlev"),
        creature("TestGoktenIndirci", 4, (0.5, 0.5, 0.8, 1),
                 {"goktenIndirci": True, "menzilli": True, "menzil": 16, "goktenCisimCap": 2,
                  "mermiOrnek": {"template": "yaratikMermi"}, "goktenInenDecalOrnek": {"template": "goktenInenDecal"}},
                 extra=[muzzle_point()], controller="YaratikGokten"),
        creature("TestYerAltici", 5, (0.4, 0.3, 0.1, 1), {"yerAltici": True}),
        creature("TestKacici", 6, (0.9, 0.9, 0.3, 1), {"kacici": True, "hiz": 5}),
        creature("TestSpawner", 7, (0.6, 0.2, 0.6, 1),
                 {"spawner": True, "spawnBeklemeSuresi": 8, "menzil": 14,
                  "spawnNesnesiOrnek": {"template": "TestMinyon"}, "spawnBeamUpOrnek": {"template": "spawnBeamUp"}}),
        creature("TestMinyon", 8, (0.7, 0.4, 0.7, 1), {"maxSaglik": 30, "vurusHasari": 4}, radius=0.3, height=1.2,
                 scale=0.8),
        creature("TestBoss1", 0, (0.8, 0.1, 0.1, 1),
                 dict(boss, bossNum=1, menzil=12, mermiOrnek={"template": "yaratikMermi"}),
                 radius=0.9, height=3, scale=1.2,
                 extra=boss_kids + [muzzle_point("MermiCikis%d" % i, (0.6 * (i - 2), 1.8, 1)) for i in (1, 2, 3)],
                 controller="Boss1"),
        creature("TestBoss3", 0, (0.3, 0.3, 0.35, 1),
                 dict(boss, bossNum=3, menzil=14, mermiOrnek={"template": "yaratikMermi"},
                      goktenInenDecalOrnek={"template": "goktenInenDecal"},
                      golemGudumluMermi={"template": "golemGudumluMermi"},
                      elementalGolemYerEfektOrnek={"template": "elementalGolemYerEfekt"}),
                 radius=1.0, height=3.5, scale=1.2, extra=boss_kids + [muzzle_point()], controller="Boss3"),
        creature("TestBoss4", 0, (0.2, 0.6, 0.9, 1),
                 dict(boss, bossNum=4, menzil=14, mermiOrnek={"template": "yaratikMermi"},
                      elementalGolemYerEfektOrnek={"template": "elementalGolemYerEfekt"}),
                 radius=1.0, height=3.5, scale=1.2, extra=boss_kids + [muzzle_point()], controller="Boss4"),
    ]]


# The test families speak as the table's families (or bosses) they stand for.
TEST_VOICES = {"TestYakinci": "M", "TestMenzilli": "R", "TestAlevli": "A", "TestGoktenIndirci": "S",
               "TestYerAltici": "B", "TestKacici": "K", "TestSpawner": "C", "TestMinyon": "M", "TestSandik": "chest",
               "TestBoss1": 1, "TestBoss3": 3, "TestBoss4": 4}


def test_sounds(t):
    voice = TEST_VOICES[t["name"]]
    row = {"boss": True, "number": voice} if isinstance(voice, int) else {"boss": False, "number": -1, "family": voice}
    builders = {"sound": sound}
    return creature_kinds.with_sounds(t, row, builders)


# The match's template list "yaratiklar" holds one template per kind at its kind's index (index 2, the
# chest monster, is the breakable chest) and "bosslar" the four bosses: both are built from the
# table assets/data/creature-kinds.tsv by tools/creatures/creature_kinds.py. Until each kind has its
# own model, a kind wears its family's stand-in body.
def table_templates():
    builders = {"creature": creature, "muzzle_point": muzzle_point, "sound": sound, "particles": particles}
    return creature_kinds.templates(builders, boss_attack_fields, boss_attack_children)


def breakable_chest():
    """The breakable chest of the tests: it never moves (hiz 0), and its sparkle child "Stars" stops
    emitting when it breaks."""
    return test_sounds(creature("TestSandik", 2, (0.7, 0.5, 0.2, 1), {"sandik": True, "hiz": 0, "maxSaglik": 60},
                                radius=0.6, height=1.0, extra=[particles("Stars", loop=True)]))


def animator(graph="Yaratik"):
    lengths = {"Dur": (1.0, True), "Kos": (0.7, True), "Yuru": (1.0, True), "Saldir": (1.0, True),
               "Ol": (1.5, False), "Zafer": (2.0, False), "YakinSaldiri": (1.0, True), "Cast": (1.5, False),
               "Saldir2": (1.5, False), "Cast2": (2.0, False), "GeriKos": (0.7, True), "YereDal": (1.0, False),
               "YerdenCik": (1.0, False)}
    events = GRAPH_EVENTS[graph]
    lengths.update(GRAPH_LENGTHS.get(graph, {}))
    states = []
    for b in BOOLS:
        length, loop = lengths[b]
        s = {"name": b, "length": length, "loop": loop}
        if b in events:
            s["events"] = events[b]
        states.append(s)
    transitions = [{"from": "Any State", "to": b, "duration": 0.1, "canTransitionToSelf": False,
                    "conditions": [{"parameter": b, "mode": "true"}]} for b in BOOLS]
    return {"parameters": [{"name": b, "type": "bool"} for b in BOOLS],
            "layers": [{"name": "Base Layer", "defaultState": "Dur", "states": states, "transitions": transitions}]}


def main():
    templates = [
        bar("tepeBariYaratik", 160, (0.95, 0.3, 0.25, 1)),
        bar("tepeBariBoss", 240, (0.85, 0.1, 0.4, 1)),
        floating_text(),
        marker(),
        particles("yaratikMermiCarpma", active=True),
        particles("yaratikMermiMuzzle", active=True),
        particles("elementalGolemYerEfekt", loop=True),
        particles("spawnBeamUp"),
        projectile("yaratikMermi"),
        projectile("yaratikAlev", flame=True),
        projectile("golemGudumluMermi", homing=True),
    ] + attack_templates(particles, projectile) + families() + [breakable_chest()] + table_templates()
    head = ("// Generated by tools/content/yaratik_content.py: the creatures' overhead bars (world canvases,\n"
            "// 160 x 40 and 240 x 40 for bosses), the floating text, the sky-drop marker, projectiles and\n"
            "// effects, one small test creature per family on layer 10 (animator graph \"Yaratik\"), and from\n"
            "// assets/data/creature-kinds.tsv every catalogue kind named as the catalogue names it and the\n"
            "// bosses \"Boss1\" to \"Boss4\", with their projectiles. Speeds:\n"
            "// hiz 4 runs at 4 m/s and walks at 2.4 m/s; the animator plays at hiz x 0.25 / scale.\n")
    out = os.path.join(ROOT, 'assets/scenes/Yaratik.json')
    with open(out, 'w') as fh:
        fh.write(head)
        json.dump({"templates": efekt_gorunum.uygula(templates)}, fh, indent=1)
        fh.write('\n')
    print(out)
    graphs = {g: animator(g) for g in GRAPH_EVENTS}
    graphs.update(creature_kinds.graphs(creature_kinds.load_table()))
    for graph, data in graphs.items():
        out = os.path.join(ROOT, 'assets/animators/%s.json' % graph)
        with open(out, 'w') as fh:
            json.dump(data, fh, indent=1)
            fh.write('\n')
        print(out)
    gallery.main()


main()
