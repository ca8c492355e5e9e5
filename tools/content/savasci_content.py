#!/usr/bin/env python3
"""Writes assets/scenes/Savasci.json: the fighter template, its two overhead bars and the
fighter's part of the match screen. Body and hair names follow the character catalogue."""
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import karakter_modeli  # noqa: E402
from sahne_ortak import DURUM_IKONLARI, rect, ui  # noqa: E402
import efekt_gorunum  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
meshes = karakter_modeli.meshes()
hair = karakter_modeli.saclar()

# The fighter's own sounds (clips named savasci_*, synthesised by mac_sesleri.py): deaths by
# sex, three throws played in turn.
FIGHTER_SOUNDS = [("ErkekOlme", "savasci_olum_erkek"), ("KadinOlme", "savasci_olum_kadin")] + \
    [("BombaSavur%d" % i, "savasci_bomba_savur_%d" % i) for i in range(3)]


def image(color, sprite=None):
    f = {"color": color}
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(t, size=22, color=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": 4, "color": list(color)}}


def nick_text(size):
    """A nickname: the player's or a rival's text, shown without markup."""
    t = text("", size)
    t["fields"]["supportRichText"] = False
    return t


def bar(name, player):
    kids = [
        ui("Slider", (200, 20), (0, -6), [image([0.1, 0.1, 0.1, 0.8]),
            {"type": "Slider", "fields": {"interactable": False, "value": 1, "fillRect": {"ref": "Slider/Fill"}}}],
           [ui("Fill", (0, 0), amin=(0, 0), amax=(0, 1), pivot=(0, 0.5),
               comps=[image([0.35, 0.85, 0.3, 1] if player else [0.95, 0.3, 0.25, 1])])]),
        ui("IsimText", (160, 16), (10, 12), [nick_text(14)]),
        ui("IsimlikBayrak", (20, 14), (-90, 12), [image([1, 1, 1, 1], "bayrak_yok")]),
        ui("saglikBariSeviyeMetin", (24, 20), (-112, -6), [text("1", 16)]),
        ui("saglikBariSaglikMetin", (80, 20), (0, -6), [text("", 14)]),
        ui("Level_Full", (24, 20), (-112, -6), [image([1, 0.85, 0.2, 1])], active=False),
        ui("UstIkonlar", (60, 16), (128, 0), children=[
            ui("Zehirlenme", (16, 16), (-18, 0), [image([0.4, 1, 0.4, 1], DURUM_IKONLARI["Zehirlenme"])], active=False),
            ui("Yavaslama", (16, 16), (0, 0), [image([0.6, 0.6, 1, 1], DURUM_IKONLARI["Yavaslama"])], active=False),
            ui("Donma", (16, 16), (18, 0), [image([0.5, 0.85, 1, 1], DURUM_IKONLARI["Donma"])], active=False)]),
    ]
    if player:
        # The balloon pops up and then away; its text fades with it.
        kids.append(ui("KonusmaBalonu", (180, 50), (0, 60), [
            image([1, 1, 1, 0.95]),
            {"type": "Animation", "fields": {"clips": ["KonusmaBalonuCik"], "clipLengths": [2.0],
                                             "clipTracks": ["scale 0.6 > 1; position 0 40 0 > 0 70 0"],
                                             "clipDeactivateAtEnd": [True], "playAutomatically": False}}],
            [ui("TextKB", (170, 44), (0, 0), [text("", 18, (0.1, 0.1, 0.1, 1)),
                {"type": "Animation", "fields": {"clips": ["TextKBSolma"], "clipLengths": [2.0],
                                                 "clipTracks": ["alpha 1 > 0"], "playAutomatically": False}}])],
            active=False))
        kids.append(ui("SarjorDegistirBalonu", (180, 30), (0, 40), [image([0.1, 0.1, 0.1, 0.8])],
                       [ui("SarjorText", (170, 26), (0, 0), [text("", 16)])], active=False))
    kids.append(ui("Level_Full", (40, 16), (-80, 22), [image([1, 0.85, 0.2, 1])], active=False))
    return {"name": name, "layer": "UI",
            "components": [rect((200, 40)), {"type": "Canvas", "fields": {"renderMode": 2}}, bar_script()],
            "children": kids}


import savasci_silah
from savasci_silah import level_marks, pulse, slot_template, weapon_fields, weapon_screen, weapon_sounds
savasci_silah.H = sys.modules[__name__]
import savasci_ates
savasci_ates.H = sys.modules[__name__]
import savasci_seviye
from savasci_seviye import arc_template, level_fields, level_sounds
savasci_seviye.H = sys.modules[__name__]


def bar_script():
    """The bar's script: its status icons and what its death look switches off."""
    return {"type": "TepeBariGenel", "fields": {
        "DonmaIkon": {"ref": "Donma"}, "ZehirlenmeIkon": {"ref": "Zehirlenme"},
        "YavaslamaIkon": {"ref": "Yavaslama"}, "saglikArkaPlan": {"ref": "Slider", "component": "Image"},
        "seviyeGostergesi": {"ref": "saglikBariSeviyeMetin"}, "ustIkonlar": {"ref": "UstIkonlar"},
        "saglikMetin": {"ref": "saglikBariSaglikMetin"}, "fill": {"ref": "Fill"}}}


def floating_text():
    """A floating text over a fighter's bar: it rises about 0.6 m at the match camera's usual size
    (a bar unit is about 0.0106 m there), fades and switches itself off after 0.9 s."""
    return {"name": "tepeBariMetinOrnek", "layer": "UI",
            "components": [rect((220, 30)), text("", 20),
                           {"type": "Animation", "fields": {"clips": ["TepeBariMetinCik"], "clipLengths": [0.9],
                                                            "clipTracks": ["position 0 30 0 > 0 86 0; alpha 1 > 0"],
                                                            "clipDeactivateAtEnd": [True],
                                                            "playAutomatically": False}}]}


def grenade():
    """The hand grenade: its body and burning fuse, no collider (it finds obstacles by its line
    test), and the explosion it owns a copy of: particles spread over the 7 m blast, and its sound."""
    bomb = {"name": "bombaOrnek",
            "components": [{"type": "ElBombasi", "fields": {
                "firingAngle": 40, "gravity": 9.8, "yaratikBombasi": False,
                "efektOrnek": {"template": "BombaPatlamaEfekti"}, "renderers": ["BombaGovde"],
                "particle": {"ref": "BombaFitil", "component": "ParticleSystem"}}}],
            "children": [
                {"name": "BombaGovde", "scale": [0.22, 0.28, 0.22],
                 "components": [{"type": "MeshRenderer", "fields": {"shape": "sphere", "color": [0.25, 0.35, 0.2, 1]}}]},
                {"name": "BombaFitil", "position": [0, 0.18, 0],
                 "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": True, "loop": True,
                                                                      "startLifetime": 0.3}}]}]}
    blast = {"name": "BombaPatlamaEfekti", "scale": [7, 7, 7],
             "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": False, "loop": False,
                                                                  "duration": 0.6, "startLifetime": 0.8}},
                            {"type": "AudioSource", "fields": {"clip": "savasci_bomba_patlama", "playOnAwake": False}}]}
    return [bomb, blast]


def savasci():
    """The fighter: a copy of the shared character model with the fighter's own parts."""
    effects = lambda names: [{"name": n, "active": False,
                              "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": True}}]}
                             for n in names]
    beam = effects(["BeamUpCloudBlue", "BeamUpCloudGreen", "BeamUpCloudPurple", "BeamUpCloudYellow",
                    "BeamUpCloudRed"])
    power = effects(["RegenerateBlastGreenPowerUpLoot", "RegenerateBlastYellowPowerUpLoot",
                     "RegenerateBlastBluePowerUpLoot", "RegenerateBlastPurplePowerUpLoot", "BlueBuffPowerUpLoot"])
    sounds = [{"name": n, "components": [{"type": "AudioSource", "fields": {"clip": c, "playOnAwake": False}}]}
              for n, c in [("ErkekSevinme", "mac_efekt_0"), ("KadinSevinme", "mac_efekt_1")] + FIGHTER_SOUNDS + weapon_sounds() + level_sounds()]
    k = {
        "kendiAtesEdilecekNoktasi": {"ref": "AtesNoktasi"},
        "spine2Transform": {"ref": "Spine_02"},
        "kendiMeshGOlari": meshes,
        "saclarList": hair,
        "beamUpBlue": {"ref": "BeamUpCloudBlue"},
        "beamUpGreen": {"ref": "BeamUpCloudGreen"},
        "beamUpPurple": {"ref": "BeamUpCloudPurple"},
        "beamUpYellow": {"ref": "BeamUpCloudYellow"},
        "saglikAlmaEfekti": {"ref": "RegenerateBlastGreenPowerUpLoot"},
        "paraAlmaEfekti": {"ref": "RegenerateBlastYellowPowerUpLoot"},
        "xpAlmaEfekti": {"ref": "RegenerateBlastBluePowerUpLoot"},
        "kristalAlmaEfekti": {"ref": "RegenerateBlastPurplePowerUpLoot"},
        "seviyeAtlamaEfekti": {"ref": "BlueBuffPowerUpLoot"},
        "erkekSevinmeSesi": {"ref": "ErkekSevinme", "component": "AudioSource"},
        "kadinSevinmeSesi": {"ref": "KadinSevinme", "component": "AudioSource"},
        "tepebariOrnek": {"template": "tepebariOrnek"},
        "tepeBariCoopOyuncu": {"template": "tepeBariCoopOyuncu"},
        "tepeBariKirmiziFill": "tepe_bari_kirmizi",
        "mermiHizi": 20,
        "maximumSeviye": 20,
        "bombaOrnek": {"template": "bombaOrnek"},
        "eldekiBombaGO": {"ref": "EldekiBomba"},
        "bombaSavurSesleri": [{"ref": "BombaSavur%d" % i, "component": "AudioSource"} for i in range(3)],
        "erkekOlmeSesi": {"ref": "ErkekOlme", "component": "AudioSource"},
        "kadinOlmeSesi": {"ref": "KadinOlme", "component": "AudioSource"},
        "tepeBariMetinOrnek": {"template": "tepeBariMetinOrnek"},
        "zehirMateryalRenk": [0.55, 1, 0.45, 1],
        "buzMateryalRenk": [0.6, 0.85, 1, 1],
        "mermiBittiKonusmaRengi": [1, 90 / 255, 60 / 255, 1],
        # The dog and the chicken (scenes/Kopek.json, kopek_content.py).
        "kopekOrnek": {"template": "kopekOrnek"},
        "tabuk": {"template": "tabuk"},
        "tabukBeamUp": {"template": "tabukBeamUp"},
    }
    k.update(weapon_fields())
    k.update(savasci_ates.fighter_fields())
    k.update(level_fields())
    return {"instance": "KarakterModeli", "name": "Savasci", "tag": "Player", "layer": 3,
            "fields": {"Animator": {"controller": "Savasci"}},
            "components": [
                {"type": "KarakterKontrolcu", "fields": k},
                {"type": "CapsuleCollider", "fields": {"radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]}}],
            "children": [
                # The grenade in the right hand, shown from the throw's first event to its second;
                # beside "Root", so drawing the fighter leaves it off.
                {"name": "EldekiBomba", "position": [0.3, 1.3, 0.35], "scale": [0.22, 0.28, 0.22], "active": False,
                 "components": [{"type": "MeshRenderer",
                                 "fields": {"shape": "sphere", "color": [0.25, 0.35, 0.2, 1]}}]},
                {"name": "BeamUplar", "children": beam},
                {"name": "PowerUplar", "children": power},
                {"name": "SesNesneleri", "children": sounds}] + savasci_ates.fighter_children()}


def arayuz():
    """The fighter's part of the match screen: ammunition counters, experience, collected money and
    crystals, the level-up cards, the side counters, the weapon slots, the clock and the stick."""
    counters = []
    for i, (n, c) in enumerate([("Tabanca", [1, 0.8, 0.2, 1]), ("Tufek", [0.6, 0.8, 1, 1]),
                                ("Pompali", [1, 0.5, 0.3, 1]), ("ElBombasi", [0.5, 1, 0.5, 1])]):
        x = 90 + i * 110
        counters.append(ui(n + "MermiSayisiArka", (100, 40), (x, 30), [image([0.1, 0.1, 0.1, 0.7])],
                           [ui(n + "MermiSayisiText", (100, 40), (0, 0), [text("0", 24, c)])],
                           amin=(0, 0), amax=(0, 0)))
    parilti = [ui(n, (100, 40), (90 + i * 110, 30), [{"type": "ParticleSystem"}], active=False,
                  amin=(0, 0), amax=(0, 0))
               for i, n in enumerate(["MermiSlotParilti", "TufekSlotParilti", "PompaliSlotParilti",
                                      "ElBombasiSlotParilti"])]
    cards = savasci_seviye.cards()
    # The magazine widget goes under the ammunition panel; the rest of the weapon screen stays.
    magazine = [p for p in weapon_screen() if p["name"].startswith("Sarjor")]
    weapon_rest = [p for p in weapon_screen() if not p["name"].startswith("Sarjor")]
    knob = ui("Handle", (90, 90), (0, 0), [image([1, 1, 1, 0.9], "daire")])
    glows = [ui(n, (90, 90), p, [image([1, 1, 1, 0])]) for n, p in
             [("SolUstParlama", (-100, 100)), ("SolAltParlama", (-100, -100)),
              ("SagUstParlama", (100, 100)), ("SagAltParlama", (100, -100))]]
    base = ui("Background", (220, 220), (0, 0), [image([1, 1, 1, 0.6], "joystick_halka")], glows + [knob])
    stick = ui("Variable Joystick", (420, 420), (230, 230), [image([1, 1, 1, 0]),
               {"type": "JoystickParlama", "fields": {"background": {"ref": "Background", "component": "RectTransform"},
                                                       "handle": {"ref": "Handle",
                                                                  "component": "RectTransform"},
                                                       "joystickType": 0, "handleRange": 1}}],
               [base], amin=(0, 0), amax=(0, 0))
    return ui("SavasciArayuzu", (0, 0), amin=(0, 0), amax=(1, 1), children=[
        ui("SolFrameMermiSayilari", (480, 60), (20, 20), amin=(0, 0), amax=(0, 0), pivot=(0, 0), children=counters + parilti),
        ui("SeviyeXPGosterge", (500, 24), (0, -100), [image([0.15, 0.18, 0.25, 1]),
           {"type": "Slider", "fields": {"interactable": False, "value": 0, "fillRect": {"ref": "SeviyeXPGosterge/Dolgu"}}},
           pulse("XpAlma")],
           [ui("Dolgu", (0, 0), amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), comps=[image([0.3, 0.6, 1, 1])]),
            ui("SeviyeXPBariSeviyeMetin", (40, 24), (-270, 0), [text("1", 20)]),
            ui("seviyeXPBariXPMetin", (200, 24), (0, 0), [text("0/25", 18)])] + level_marks(),
           amin=(0.5, 1), amax=(0.5, 1)),
        ui("ParaGostergesi", (160, 40), (-100, -380), [image([0.1, 0.1, 0.1, 0.6]), pulse("ParaAlma")],
           [ui("ToplananParaText", (150, 36), (0, 0), [text("0", 24, (1, 0.85, 0.2, 1))])], amin=(1, 1), amax=(1, 1)),
        ui("KristalGostergesi", (160, 40), (-100, -430), [image([0.1, 0.1, 0.1, 0.6])],
           [ui("ToplananKristalText", (150, 36), (0, 0), [text("0", 24, (0.8, 0.5, 1, 1))])],
           amin=(1, 1), amax=(1, 1)),
        ui("SureGostergesi", (160, 40), (0, -40), [image([0.1, 0.1, 0.1, 0.6])], amin=(0.5, 1), amax=(0.5, 1)),
        ui("SilahSlotlari", (500, 90), (-300, 60), [{"type": "GridLayoutGroup", "fields": {
            "cellSize": [96, 90], "spacing": [4, 0]}}], amin=(1, 0), amax=(1, 0)),
    ] + [savasci_seviye.ammunition_panel(magazine)] + weapon_rest + [savasci_seviye.health_button(),
                                                                        savasci_ates.fire_button()] + [
        ui("OyuncuSiralamaPaneli", (360, 340), (-200, -300), amin=(1, 1), amax=(1, 1)),
        ui("SeviyeSecimi", (760, 520), (0, 0), [image([0, 0, 0, 0.6])],
           [ui("Text_Level", (400, 60), (0, 220), [text("", 36)])] + cards, active=False),
        ui("JoystickPaneli", (0, 0), amin=(0, 0), amax=(1, 1), children=[stick]),
    ])


karakter_modeli.yaz()
# The fighters' ground-weapon and ammunition templates are the ground equipment's own.
doc = {"include": ["scenes/KarakterModeli.json", "templates/Loot.json", "scenes/Kopek.json"],
       "templates": [bar("tepebariOrnek", True), bar("tepeBariCoopOyuncu", False), floating_text()] + grenade() +
                    savasci_ates.templates() + [savasci(), arayuz(), slot_template(), arc_template()]}
head = ("// Generated by tools/content/savasci_content.py: the fighter template \"Savasci\" (a copy of the\n"
        "// shared character model of scenes/KarakterModeli.json), the player's and the rivals'\n"
        "// overhead bars (world canvases of 200 x 40), the fighter's part of the match screen and the\n"
        "// weapon slot template \"slotOrnek\" (weapons, slots, magazines and worn things: savasci_silah.py).\n"
        "// Speed: the player's locomotion driver (added on its scene object) moves it at\n"
        "// \"InputMagnitude\" x 5.7 m/s, so its ground speed is yurumeHizKatsayisi x maximumHiz x joystickHizi\n"
        "// (7.2 m/s at full stick for a character speed of 60); strafing (\"IsStrafing\") takes the direction\n"
        "// from \"InputHorizontal\"/\"InputVertical\" in the body's frame; \"YurumeHizCarpani\" only paces the\n"
        "// run clip. Rivals have no driver: their navigation agent moves them.\n")
efekt_gorunum.uygula(doc["templates"], {"mermiOrnek" + k: c[:3] + [0.7] for k, _, c in savasci_ates.BULLETS})
out = os.path.join(ROOT, 'assets/scenes/Savasci.json')
with open(out, 'w') as fh:
    fh.write(head)
    json.dump(doc, fh, indent=1)
    fh.write('\n')
print(out)
