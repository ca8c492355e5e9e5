#!/usr/bin/env python3
"""Writes assets/scenes/MacBitisEkranlari.json: the match's end screen and boss victory screen, one
template that scenes/MacOrtak.json places last under the match "Canvas" (so the screens lie over
everything else and take the pointer). Every object starts switched off; the match controller's
routines switch them on in stages. The controller's fields name these objects by their names."""
import json, os, re, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sahne_ortak import rect, ui

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, 'assets/scenes/MacBitisEkranlari.json')

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.84, 0.25, 1]


def image(color, sprite=None):
    f = {"color": list(color)}
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(t="", size=36, color=WHITE, align=4):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": align, "color": list(color)}}


def label(name, pos, size=(500, 60), t="", fs=36, color=WHITE):
    return ui(name, size, pos, [text(t, fs, color)])


def anim(clip, track, length=0.4):
    # Played once from its start by the screen; a short pulse of the object's scale.
    return {"type": "Animation",
            "fields": {"clips": [clip], "clipLengths": [length], "clipTracks": [track], "playAutomatically": False}}


# The buttons are bound where the template is placed (scenes/MacOrtak.json), beside the controller:
# a template's references reach only its own tree.
def button(name, pos, size, caption_name, color=(0.2, 0.6, 0.25, 1)):
    return ui(name, size, pos, [
        image(color),
        {"type": "Button"},
    ], [label(caption_name, (0, 0), size, "", 40)], active=False)


def slider(name, pos, size):
    return ui(name, size, pos, [
        image((0.15, 0.18, 0.25, 1)),
        {"type": "Slider", "fields": {"interactable": False, "value": 0, "fillRect": {"ref": name + "/Dolgu"}}},
    ], [ui("Dolgu", (0, 0), amin=(0, 0), amax=(1, 1), comps=[image((0.3, 0.8, 0.35, 1))])])


def reward_box(name, pos, value_name, caption_name, anim_clip, color):
    return ui(name, (300, 200), pos, [image((0.12, 0.14, 0.2, 0.95)), anim(anim_clip, "scale 1.2 > 1")], [
        label(value_name, (0, 30), (280, 80), "0", 56, color),
        label(caption_name, (0, -60), (280, 50), "", 30),
    ])


def end_screen():
    # One effect per result: first, second, third, fourth in modes 0 and 1; mode 2 by its verdict.
    effects = [ui("OyunSonuEfekt%d" % i, (900, 160), (0, 380), [image(c)], active=False)
               for i, c in enumerate([GOLD, (0.8, 0.82, 0.88, 1), (0.8, 0.5, 0.25, 1), (0.45, 0.45, 0.5, 1)])]
    title = ui("oyunSonuLabel", (900, 140), (0, 380), [], [label("Text_Clear", (0, 0), (900, 140), "", 64)],
               active=False)
    # The game puts the player's character in the portrait when the screen opens.
    photo = ui("oyunSonuKarakterFoto", (260, 260), (-620, 120), [image(WHITE, "kafa_foto_0")], active=False)
    level = ui("oyunSonuSeviye", (900, 120), (0, 200), [], [
        ui("OyunSonuSeviyeIkonGo", (110, 110), (-400, 0), [image(GOLD, "seviye_yildiz"), anim("SeviyeAtladi", "scale 1.4 > 1", 0.5)],
           [label("oyunSonuSeviyeMetin", (0, 0), (110, 110), "1", 48, (0.1, 0.1, 0.1, 1))]),
        slider("oyunSonuSeviyeSlider", (60, 0), (700, 44)),
        label("oyunSonuXPMetin", (60, 0), (700, 44), "0/100", 30),
    ])
    rewards = ui("oyunSonuOduller", (1100, 330), (0, -70), [image((0.06, 0.07, 0.1, 0.9))], [
        label("rewardBaslik", (0, 130), (600, 60), "", 44, GOLD),
        reward_box("oyunSonuParaKutusu", (-360, -40), "oyunSonuToplananParaText", "oyunSonuToplananParaAltMetin",
                   "ParaSayildi", GOLD),
        reward_box("oyunSonuSiralamaParaKutusu", (0, -40), "oyunSonuSiralamaParasiText",
                   "oyunSonuSiralamaParasiAltMetin", "SiralamaParasiSayildi", GOLD),
        ui("oyunSonuKupaPaneli", (300, 200), (360, -40), [image((0.12, 0.14, 0.2, 0.95))], [
            ui("oyunSonuKupaKutusu", (300, 200), (0, 0), [anim("KupaSayildi", "scale 1.2 > 1")], [
                label("oyunSonuKazanilanKupaText", (0, 30), (280, 80), "0", 56, (0.55, 0.85, 1, 1)),
            ]),
        ]),
    ], active=False)
    buttons = [
        button("oyunSonuUcKatAl", (0, -400), (520, 120), "oyunSonuUcKatAlMetin", (0.9, 0.55, 0.1, 1)),
        button("oyunSonuTamamButonu", (0, -400), (420, 120), "oyunSonuTamamButonMetin"),
    ]
    return ui("bitisEkrani", (0, 0), amin=(0, 0), amax=(1, 1), comps=[image((0.02, 0.03, 0.06, 0.92))],
              children=effects + [title, photo, level, rewards] + buttons, active=False)


def boss_screen():
    return ui("BossBitisEkrani", (0, 0), amin=(0, 0), amax=(1, 1), comps=[image((0.02, 0.03, 0.06, 0.92))], children=[
        ui("bossPenceresiBossGorseli", (360, 360), (-420, 120), [image(WHITE, "boss_foto_1")]),
        ui("BossBitisEkraniCarpi", (380, 380), (-420, 120), [image((0.9, 0.1, 0.1, 0.8), "olum_carpi")], active=False),
        ui("BossBitisEkraniOduller", (760, 520), (300, 80), [image((0.06, 0.07, 0.1, 0.9))], [
            label("bossPenceresiOdulBaslikMetin", (0, 210), (700, 70), "", 48, GOLD),
            ui("bossPenceresiOdulGorseli", (200, 200), (0, 60), [image(WHITE, "boss_odul_1")]),
            label("bossPenceresiOdulAciklamaMetin", (0, -90), (700, 90), "", 30),
            label("bossPenceresiOldurmeOdulleriBaslikMetin", (0, -200), (700, 60), "", 36, GOLD),
        ], active=False),
        button("BossBitisekraniButon", (0, -400), (460, 120), "bossPenceresiButonMetin", (0.9, 0.55, 0.1, 1)),
    ], active=False)


def main():
    root = ui("MacBitisEkranlari", (0, 0), amin=(0, 0), amax=(1, 1), children=[end_screen(), boss_screen()])
    scene = {"templates": [root]}
    head = ("// Generated by tools/content/mac_bitis_ekrani.py: do not edit by hand.\n"
            "// The match's end screen and boss victory screen, placed under the match \"Canvas\".\n")
    with open(OUT, 'w') as f:
        body = json.dumps(scene, indent=1)
        # Number lists (colours, sizes, positions) on one line each.
        body = re.sub(r'\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]', lambda m: '[' + re.sub(r'\s+', ' ', m.group(1)) + ']', body)
        f.write(head + body + "\n")


if __name__ == '__main__':
    main()
