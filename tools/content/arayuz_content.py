#!/usr/bin/env python3
"""Writes the menu scene "Arayuz": one template file per window under assets/scenes/arayuz/, the
scene file assets/scenes/Arayuz.json that places them and binds the controller's fields, and the
menu's sound clips in assets/audio/clips.json (entries named menu_*).

Run from the repository root: python3 tools/content/arayuz_content.py

Layout is for a 1920 x 1080 reference canvas (scaled, so 1280 x 720 reads the same). Every object
the controller points at is named after its field; objects code looks up by name carry the name
it looks for, and no earlier object in a depth-first walk of the canvas contains that name.
"""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "assets", "scenes")
WINDOWS = os.path.join(SCENES, "arayuz")
CLIPS = os.path.join(ROOT, "assets", "audio", "clips.json")

SES_SAYISI = 76  # menu sounds 0 to 75; 47 to 73 are the merge sounds


def rt(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None):
    f = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def image(color=(1, 1, 1, 1), sprite=None):
    f = {"color": list(color)}
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(t="", size=30, color=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": 4, "color": list(color)}}


def ui(name, comps=None, children=None, active=True):
    o = {"name": name, "layer": "UI"}
    if not active:
        o["active"] = False
    o["components"] = comps or [stretch()]
    if children:
        o["children"] = children
    return o


def label(name, t="", size=30, color=(1, 1, 1, 1)):
    return ui(name, [stretch(), text(t, size, color)])


def button(name, pos, size, caption=None, caption_name=None, color=(0.2, 0.4, 0.8, 1), children=None, active=True,
           anchor=(0.5, 0.5)):
    kids = []
    if caption_name:
        kids.append(label(caption_name, caption or "", 30))
    kids += children or []
    return ui(name, [rt(pos, size, anchor), image(color), {"type": "Button"}], kids, active)


def box(name, pos, size, color=(0.1, 0.1, 0.15, 0.9), children=None, active=True, anchor=(0.5, 0.5)):
    return ui(name, [rt(pos, size, anchor), image(color)], children, active)


def window(name, children, active=False, color=(0.08, 0.08, 0.12, 0.95), size=(1200, 800), blocks=False):
    """A window centred on the canvas; `blocks` lays a full-screen pane behind it that takes the pointer."""
    kids = []
    if blocks:
        kids.append(ui(name + "Perde", [stretch(), image((0, 0, 0, 0.6))]))
    kids.append(box(name + "Panel", (0, 0), size, color, children))
    return ui(name, [stretch()], kids, active)


def badge(name, text_name, pos):
    return box(name, pos, (44, 44), (0.9, 0.15, 0.15, 1), [label(text_name, "0", 24)], active=False,
               anchor=(1, 1))


# ---------------------------------------------------------------------------------------------
# Windows


def lobby():
    side = ui("SideSubMenu", [rt((-120, 0), (200, 560), (1, 0.5))], [
        button("Button_Gorevler", (0, 190), (180, 160), "Missions", "Text_Missions", children=[
            badge("YeniGorevler", "Text_YeniGorevler", (-10, -10))]),
        button("Button_Carkifelek", (0, 0), (180, 160), children=[
            badge("CarkifelekAlram", "Text_AlramCarkiFelek", (-10, -10))]),
        button("Button_Yetenekler", (0, -190), (180, 160), children=[
            badge("YeteneklerAlram", "Text_AlramYetenekler", (-10, -10))]),
    ])
    return ui("Lobby", [stretch()], [
        ui("sagMenuGO", [rt((-120, 0), (240, 700), (1, 0.5))], [side]),
        button("Button_Battle", (0, 90), (420, 130), "Battle", "Text_Battle", (0.9, 0.55, 0.1, 1), anchor=(0.5, 0)),
        button("Button_Tutorial", (0, 90), (420, 130), "Tutorial", "Text_Tutorial", (0.9, 0.55, 0.1, 1),
               active=False, anchor=(0.5, 0)),
        button("Button_Shop", (160, 200), (240, 120), "Shop", "Text_Shop", anchor=(0, 0)),
        button("Button_Envanter", (420, 200), (240, 120), "Inventory", "Text_Envanter", anchor=(0, 0)),
        button("Button_Avatar", (160, 70), (240, 120), "Avatar", "Text_Avatar", anchor=(0, 0)),
        button("Button_OyunModu", (-420, 90), (260, 130), "Mode", "Text_Mod", anchor=(1, 0), children=[
            ui("arayuzModResim", [rt((0, 20), (80, 80)), image()])]),
        button("Button_Zorluk", (-150, 90), (260, 130), "Difficulty", "Text_Zorluk", anchor=(1, 0), children=[
            ui("arayuzZorlukResim", [rt((0, 20), (80, 80)), image()])]),
        ui("arayuzModResim2", [rt((-420, 260), (90, 90), (1, 0)), image()]),
        ui("arayuzZorlukResim2", [rt((-150, 260), (90, 90), (1, 0)), image()]),
        button("Button_KarakterOrta", (0, 0), (360, 600), color=(1, 1, 1, 0)),
        button("ToplistOrta", (160, -200), (240, 120), "Rankings", "Text_Toplist", anchor=(0, 1)),
        button("AyarlarButon", (60, -60), (90, 90), anchor=(0, 1)),
        button("OyundanCikButon", (-60, -60), (90, 90), anchor=(1, 1), color=(0.7, 0.15, 0.15, 1)),
        # Tutorial arrows, hidden until the tutorial gating shows them.
        ui("girisOkGO", [rt((0, 260), (90, 90), (0.5, 0)), image((1, 0.9, 0.2, 1), "ok_asagi")], active=False),
        ui("karakterButonuOk", [rt((280, 330), (90, 90), (0, 0)), image((1, 0.9, 0.2, 1), "ok_asagi")], active=False),
    ])


def stats_gold():
    return ui("Stats_Gold", [rt((0, -60), (300, 80), (0.5, 1)), image((0.1, 0.1, 0.12, 0.8))], [
        ui("Image_Gold", [rt((-110, 0), (60, 60)), image((1, 0.85, 0.2, 1), "altin")]),
        label("Text_Para", "0", 36, (1, 0.85, 0.2, 1)),
    ])


def kara_tahta():
    # The message board: the server's text, shown as it came (no markup).
    return ui("KaraTahta", [rt((40, 0), (520, 360), (0, 0.5), (0, 0.5)), image((0.12, 0.16, 0.12, 0.9))], [
        ui("KaraTahtaMetin", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                   "sizeDelta": [-40, -40]}},
                              {"type": "Text", "fields": {"text": "", "fontSize": 26, "supportRichText": False}}]),
    ], active=False)


def mod_arayuz():
    return ui("ModArayuz", [stretch()], [
        ui("Mod2SecmeButon", [rt((0, 0), (300, 90)), image(), {"type": "Button"}], [
            ui("mod2TamamlandiMetinGO", [stretch()], active=False)]),
    ], active=False)


def mesaj_kutusu():
    return window("mesajKutusuPurpleGO", [
        ui("Text_Title", [rt((0, 140), (760, 80)), text("", 44)]),
        ui("Text_Aciklama", [rt((0, 0), (760, 200)), text("", 30)]),
        button("MesajKutusuTamam", (0, -150), (240, 90), "OK", "Text_MesajTamam"),
    ], size=(840, 460), blocks=True)


def parmak():
    return ui("parmakGO", [rt((0, 0), (90, 110)), image((1, 1, 1, 1), "parmak"), ], active=False)


def level_up():
    return window("yeniSeviyePencere", [
        ui("Image_LevelUp", [rt((0, 220), (300, 300)), image((1, 0.85, 0.2, 1), "seviye_yildiz"),
                             {"type": "Animation", "fields": {"clips": ["SeviyeAtlama"], "clipLengths": [0.6],
                                                              "clipTracks": ["scale 0.6 > 1"],
                                                              "playAutomatically": False}}],
           [ui("levelupMetin", [stretch(), text("1", 110, (0.2, 0.1, 0, 1))])]),
        ui("Text_LevelUp!", [rt((0, 40), (800, 80)), text("", 56)]),
        ui("Text_Rewards", [rt((0, -50), (800, 60)), text("", 36)]),
        box("Odul_Para", (0, -140), (300, 80), (0.15, 0.15, 0.2, 1), [
            ui("Image_LVL_Para", [rt((-100, 0), (60, 60)), image((1, 0.85, 0.2, 1), "altin")]),
            ui("Text_Value_LVL_Para", [rt((40, 0), (180, 60)), text("0", 36, (1, 0.85, 0.2, 1))]),
        ]),
        button("Button_Continue_LVL", (0, -290), (320, 100), active=False, children=[
            label("Text_Continue", "", 34)]),
    ], size=(1000, 760), blocks=True)


def network_hatasi():
    return window("networkHatasiPencereGO", [
        ui("NetworkHatasiMesaj1", [rt((0, 110), (760, 80)), text("", 40)]),
        ui("NetworkHatasiMesaj2", [rt((0, 0), (760, 120)), text("", 30)]),
        button("NetworkHatasiButon", (0, -140), (260, 90), "OK", "NetworkHatasiButonText"),
    ], size=(840, 440), blocks=True)


def ana_menu_sandik():
    # The chest hint: the normal chest can be bought; its button leads to the chest purchase.
    return button("anaMenuSandikGO", (-420, 300), (200, 200), anchor=(1, 0), color=(0.55, 0.35, 0.15, 1),
                  active=False, children=[label("Text_AnaMenuSandik", "", 26)])


def envanter():
    # The inventory window; its slots come with the inventory's code.
    return window("EnvanterPencere", [
        button("envanterGeriButonGO", (-520, 330), (110, 90), color=(0.6, 0.2, 0.2, 1)),
    ])


def avatar_penceresi():
    return window("KarakterAvatarSecimPenceresi", [
        button("karakterAvatarSecimPenceresiTamamButon", (0, -330), (300, 100), "OK", "Text_AvatarTamam",
               active=False),
    ])


def sandik_karti():
    return ui("SandikKarti", [rt((0, 0), (420, 560)), image((0.2, 0.15, 0.1, 1))], [
        ui("SandikKartiResim", [rt((0, 80), (260, 260)), image((1, 1, 1, 1), "sandik_0")]),
        label("SandikKartiMetin", "", 30),
    ])


WINDOW_FILES = [
    # file, templates, placed on the canvas (in this order)
    ("Lobby", [lobby()], True),
    ("StatsGold", [stats_gold()], True),
    ("KaraTahta", [kara_tahta()], True),
    ("ModArayuz", [mod_arayuz()], True),
    ("Envanter", [envanter()], True),
    ("AvatarPenceresi", [avatar_penceresi()], True),
    ("AnaMenuSandik", [ana_menu_sandik()], True),
    ("SandikKarti", [sandik_karti()], False),
    ("LevelUp", [level_up()], True),
    ("MesajKutusu", [mesaj_kutusu()], True),
    ("NetworkHatasi", [network_hatasi()], True),
    ("Parmak", [parmak()], True),
]


# ---------------------------------------------------------------------------------------------
# Stage and sounds


def mesh(name, pos, scale, color, shape="box", children=None, active=True):
    o = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshRenderer", "fields": {"shape": shape, "color": list(color)}}]}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def stage():
    return [
        {"name": "kameraGO", "position": [0, 1.6, -6], "components": [
            {"type": "Camera", "fields": {"fieldOfView": 40, "farClipPlane": 200}}, {"type": "AudioListener"}],
         "children": [
             # Where the camera looks from while a rival is searched for.
             {"name": "RakipAramaKameraKonumu", "position": [0, 0.6, 2.5]}]},
        {"name": "Isik", "rotation": [50, -30, 0], "components": [
            {"type": "Light", "fields": {"type": 0, "intensity": 1.0, "color": [1, 0.96, 0.9, 1]}}]},
        mesh("Zemin", (0, -0.05, 0), (30, 0.1, 30), (0.35, 0.55, 0.3, 1)),
        mesh("agacGO", (3, 1.5, 3), (0.6, 3, 0.6), (0.45, 0.3, 0.15, 1), active=False,
             children=[mesh("AgacYapraklar", (0, 0.7, 0), (4, 0.5, 4), (0.2, 0.6, 0.2, 1), "sphere")]),
        {"name": "karakterAvatarGO", "position": [0, 0, 0], "rotation": [0, 180, 0]},
        {"name": "kopekAvatarGO", "position": [1.2, 0, 0.4], "rotation": [0, 200, 0]},
        {"name": "TavukAvatarGO", "position": [-1.4, 0, 0.8], "rotation": [0, 160, 0]},
    ]


def sounds():
    kids = [{"name": "Ses_%d" % i, "components": [
        {"type": "AudioSource", "fields": {"clip": ses_klibi(i), "playOnAwake": False, "loop": False}}]}
        for i in range(SES_SAYISI)]
    return [
        {"name": "ArayuzMuzik", "components": [
            {"type": "AudioSource", "fields": {"clip": "menu_muzik", "playOnAwake": False, "loop": True,
                                               "volume": 0.6}}]},
        {"name": "LevelUpMusic", "components": [
            {"type": "AudioSource", "fields": {"clip": "menu_seviye_muzik", "playOnAwake": False, "loop": False}}]},
        {"name": "YuklemeMuzik", "components": [
            {"type": "AudioSource", "fields": {"clip": "menu_yukleme_muzik", "playOnAwake": False, "loop": True}}]},
        {"name": "Sesler", "children": kids},
    ]


def ses_klibi(i):
    return "menu_merge_%d" % i if 47 <= i <= 73 else "menu_efekt_%d" % i


def clip_entries():
    out = [{"name": "menu_muzik", "length": 140.0}, {"name": "menu_seviye_muzik", "length": 3.0},
           {"name": "menu_yukleme_muzik", "length": 60.0}]
    for i in range(SES_SAYISI):
        out.append({"name": ses_klibi(i), "length": 0.9 if 47 <= i <= 73 else 0.4})
    return out


# ---------------------------------------------------------------------------------------------
# The controller and the scene


CALL = "ArayuzYonetim."


def ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["component"] = comp
    return r


def controller_fields(flags):
    c = "Canvas/"
    return {
        "environment": "production",
        "canvasGO": ref("Canvas"),
        "paraMetin": ref(c + "Stats_Gold/Text_Para"),
        "ustParaKutusuGO": ref(c + "Stats_Gold"),
        "mod2SecmeButon": ref(c + "ModArayuz/Mod2SecmeButon"),
        "mod2TamamlandiMetinGO": ref(c + "ModArayuz/Mod2SecmeButon/mod2TamamlandiMetinGO"),
        "karaTahtaMetin": ref(c + "KaraTahta/KaraTahtaMetin"),
        "sesKaynaklari": [ref("Sesler/Ses_%d" % i) for i in range(SES_SAYISI)],
        "kameraGO": ref("kameraGO"),
        "kameraIlkPozisyon": [0, 1.6, -6],
        "karakterAvatarGO": ref("karakterAvatarGO"),
        "kopekAvatarGO": ref("kopekAvatarGO"),
        "SandikKarti": {"template": "SandikKarti"},
        "mesajKutusuPurpleGO": ref(c + "mesajKutusuPurpleGO"),
        "parmakGO": ref(c + "parmakGO"),
        "yeniSeviyePencere": ref(c + "yeniSeviyePencere"),
        "levelupMetin": ref(c + "yeniSeviyePencere/yeniSeviyePencerePanel/Image_LevelUp/levelupMetin"),
        "anaMenuSandikGO": ref(c + "anaMenuSandikGO"),
        "girisOkGO": ref(c + "Lobby/girisOkGO"),
        "sagMenuGO": ref(c + "Lobby/sagMenuGO"),
        "agacGO": ref("agacGO"),
        "karakterButonuOk": ref(c + "Lobby/karakterButonuOk"),
        "envanterGeriButonGO": ref(c + "EnvanterPencere/EnvanterPencerePanel/envanterGeriButonGO"),
        "arayuzZorlukResim": ref(c + "Lobby/Button_Zorluk/arayuzZorlukResim"),
        "arayuzZorlukResim2": ref(c + "Lobby/arayuzZorlukResim2"),
        "arayuzModResim": ref(c + "Lobby/Button_OyunModu/arayuzModResim"),
        "arayuzModResim2": ref(c + "Lobby/arayuzModResim2"),
        "zorlukSpriteleri": ["zorluk_%d" % i for i in range(5)],
        "modSpriteleri": ["mod_%d" % i for i in range(3)],
        "karakterAvatarSecimPenceresiTamamButon": ref(
            c + "KarakterAvatarSecimPenceresi/KarakterAvatarSecimPenceresiPanel/karakterAvatarSecimPenceresiTamamButon"),
        "networkHatasiPencereGO": ref(c + "networkHatasiPencereGO"),
        "sandikFiyatlari": [750],
        "ulkeBayraklari": flags,
    }


def bind(call):
    return {"fields": {"Button": {"onClickTargets": [ref("ArayuzYonetim")], "onClickCalls": [CALL + call]}}}


# Buttons bound to the controller, by window: the path below the window as its template names it.
BINDINGS = {
    "Lobby": {"OyundanCikButon": "OyundanCikButonuTiklandi"},
    "yeniSeviyePencere": {"yeniSeviyePencerePanel/Button_Continue_LVL": "LevelUpTamamButonuTiklandi"},
    "mesajKutusuPurpleGO": {"mesajKutusuPurpleGOPanel/MesajKutusuTamam": "MesajKutusuKapat"},
    "networkHatasiPencereGO": {"networkHatasiPencereGOPanel/NetworkHatasiButon": "BaglantiHatasiOkTiklandi"},
}


def existing_flags():
    with open(os.path.join(SCENES, "Arayuz.json")) as f:
        src = f.read()
    m = re.search(r'"ulkeBayraklari":\s*\[(.*?)\]', src, re.S)
    return re.findall(r'"([a-z]+)"', m.group(1))


def dump(path, doc, header):
    body = json.dumps(doc, indent=1, ensure_ascii=False)
    with open(path, "w") as f:
        f.write("// " + header + "\n// Generated by tools/content/arayuz_content.py.\n" + body + "\n")


def main():
    flags = existing_flags()
    os.makedirs(WINDOWS, exist_ok=True)
    includes, placed = [], []
    for fname, templates, on_canvas in WINDOW_FILES:
        dump(os.path.join(WINDOWS, fname + ".json"), {"templates": templates}, "Menu window " + fname + ".")
        includes.append("scenes/arayuz/" + fname + ".json")
        if on_canvas:
            for t in templates:
                inst = {"instance": t["name"]}
                b = BINDINGS.get(t["name"])
                if b:
                    inst["overrides"] = {p: bind(call) for p, call in b.items()}
                placed.append(inst)
    canvas = {"name": "Canvas", "layer": "UI",
              "components": [{"type": "RectTransform"},
                             {"type": "Canvas", "fields": {"scaleMode": 1, "referenceResolution": [1920, 1080],
                                                           "matchWidthOrHeight": 0.5}}],
              "children": placed}
    # The sounds wake before the controller, which starts the music in its start-up.
    objects = sounds() + [{"name": "ArayuzYonetim",
                "components": [{"type": "ArayuzYonetim", "fields": controller_fields(flags)},
                               {"type": "DilDosyasi"}]},
               canvas] + stage()
    dump(os.path.join(SCENES, "Arayuz.json"), {"include": includes, "objects": objects},
         "The menu scene: the controller (with the phrase table holder), the windows on the canvas, the stage "
         "and the menu's sounds.")

    with open(CLIPS) as f:
        src = f.read()
    lines = [l for l in src.splitlines() if '"menu_' not in l]
    text = re.sub(r",\s*\]", "]", "\n".join(lines))
    doc = json.loads(text)
    doc["clips"] += clip_entries()
    with open(CLIPS, "w") as f:
        f.write("{\n  \"clips\": [\n")
        f.write(",\n".join("    " + json.dumps(c) for c in doc["clips"]))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
