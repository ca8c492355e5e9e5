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
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import karakter_modeli  # noqa: E402
import gorevler_content  # noqa: E402
import arayuz_baslangic  # noqa: E402
import arayuz_toplist  # noqa: E402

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
           anchor=(0.5, 0.5), sprite=None):
    """A button; `sprite` draws its face as that picture, tinted `color`."""
    kids = []
    if caption_name:
        kids.append(label(caption_name, caption or "", 30))
    kids += children or []
    return ui(name, [rt(pos, size, anchor), image(color, sprite), {"type": "Button"}], kids, active)


# The pictures of the windows' close and back buttons.
KAPAT = "kapat"
GERI = "geri"
# The picture a flag slot shows until the game puts a country's flag in it.
BAYRAK_YOK = "bayrak_yok"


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
    o = box(name, pos, (44, 44), (0.9, 0.15, 0.15, 1), [label(text_name, "0", 24)], active=False, anchor=(1, 1))
    o["components"][1]["fields"]["sprite"] = "daire"  # a round red badge
    return o


# ---------------------------------------------------------------------------------------------
# Windows


def lobby():
    side = ui("SideSubMenu", [rt((-120, 0), (200, 560), (1, 0.5))], [
        button("Button_Gorevler", (0, 190), (180, 160), "Missions", "Text_Missions", children=[
            badge("YeniGorevler", "Text_YeniGorevler", (-10, -10)),
            badge("anaMenuGorevlerAlram", "anaMenuGorevlerAlramText", (-10, -60))]),
        button("Button_Carkifelek", (0, 0), (180, 160), sprite="cark", children=[
            badge("CarkifelekAlram", "Text_AlramCarkiFelek", (-10, -10))]),
        button("Button_Yetenekler", (0, -190), (180, 160), sprite="seviye_yildiz", children=[
            badge("YeteneklerAlram", "Text_AlramYetenekler", (-10, -10))]),
    ])
    return ui("Lobby", [stretch()], [
        ui("sagMenuGO", [rt((-120, 0), (240, 700), (1, 0.5))], [side]),
        button("Button_Battle", (0, 90), (420, 130), "Battle", "Text_Battle", (0.9, 0.55, 0.1, 1), anchor=(0.5, 0)),
        button("Button_Tutorial", (0, 90), (420, 130), "Tutorial", "ogreticiButonMetin", (0.9, 0.55, 0.1, 1),
               active=False, anchor=(0.5, 0)),
        button("Button_Shop", (160, 200), (240, 120), "Shop", "Text_Shop", anchor=(0, 0)),
        button("Button_Envanter", (420, 200), (240, 120), "Inventory", "Text_Envanter", anchor=(0, 0)),
        button("Button_Avatar", (160, 70), (240, 120), "Avatar", "Text_Avatar", anchor=(0, 0), children=[
            ui("anaMenuKopeklerMetin", [rt((0, -75), (240, 30)), text("", 20)])]),
        button("Button_OyunModu", (-420, 90), (260, 130), "Mode", "Text_Mod", anchor=(1, 0), children=[
            ui("arayuzModResim", [rt((-95, 0), (60, 60)), image(sprite="mod_0")])]),
        button("Button_Zorluk", (-150, 90), (260, 130), "Difficulty", "Text_Zorluk", anchor=(1, 0), children=[
            ui("arayuzZorlukResim", [rt((-95, 0), (60, 60)), image(sprite="zorluk_0")])]),
        ui("arayuzModResim2", [rt((-420, 260), (90, 90), (1, 0)), image(sprite="mod_0")]),
        ui("arayuzZorlukResim2", [rt((-150, 260), (90, 90), (1, 0)), image(sprite="zorluk_0")]),
        button("Button_KarakterOrta", (0, 0), (360, 600), color=(1, 1, 1, 0)),
        button("ToplistOrta", (160, -200), (240, 120), "Rankings", "topListAnaMenuMetin", anchor=(0, 1)),
        button("AyarlarButon", (60, -60), (90, 90), anchor=(0, 1), sprite="ayarlar_carki"),
        button("OyundanCikButon", (-60, -60), (90, 90), anchor=(1, 1), color=(0.9, 0.3, 0.3, 1), sprite="cikis_kapisi",
               children=[lbl("oyundanCikMetin", (0, -65), (160, 30), fs=20)]),
        # Tutorial arrows, hidden until the tutorial gating shows them.
        ui("girisOkGO", [rt((0, 260), (90, 90), (0.5, 0)), image((1, 0.9, 0.2, 1), "ok_asagi")], active=False),
        ui("karakterButonuOk", [rt((280, 330), (90, 90), (0, 0)), image((1, 0.9, 0.2, 1), "ok_asagi")], active=False),
    ])


def stats_gold():
    return ui("Stats_Gold", [rt((0, -60), (300, 80), (0.5, 1)), image((0.1, 0.1, 0.12, 0.8))], [
        ui("Image_Gold", [rt((-110, 0), (60, 60)), image((1, 0.85, 0.2, 1), "altin")]),
        label("Text_Para", "0", 36, (1, 0.85, 0.2, 1)),
        button("ParaArtiButon", (120, 0), (50, 50), "+", "ParaArtiMetin", (0.2, 0.7, 0.3, 1), sprite="daire"),
    ])


def kara_tahta():
    # The message board: the server's text, shown as it came (no markup).
    return ui("KaraTahta", [rt((40, 0), (520, 360), (0, 0.5), (0, 0.5)), image((0.12, 0.16, 0.12, 0.9))], [
        lbl("karaTahtaBaslik", (0, 205), (520, 44), fs=28),
        ui("KaraTahtaMetin", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                   "sizeDelta": [-40, -40]}},
                              {"type": "Text", "fields": {"text": "", "fontSize": 26, "supportRichText": False}}]),
    ], active=False)


def mesaj_kutusu():
    return window("mesajKutusuPurpleGO", [
        ui("Text_Title", [rt((0, 140), (760, 80)), text("", 44)]),
        ui("Text_Aciklama", [rt((0, 0), (760, 200)), text("", 30)]),
        button("MesajKutusuTamam", (0, -150), (240, 90), "OK", "Text_MesajTamam"),
    ], size=(840, 460), blocks=True)


def parmak():
    # The hint finger moves over what it points at and must never take the press meant for it.
    finger = image((1, 1, 1, 1), "parmak")
    finger["fields"]["raycastTarget"] = False
    return ui("parmakGO", [rt((0, 0), (90, 110)), finger], active=False)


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
    return button("anaMenuSandikGO", (-420, 300), (200, 200), anchor=(1, 0), color=(0.85, 0.6, 0.3, 1), sprite="sandik_0",
                  active=False, children=[label("Text_AnaMenuSandik", "", 26)])


def secim_satiri(isim, metin, y):
    """One row of the avatar window: the down arrow, the label, the up arrow."""
    return box(isim + "Satiri", (-640, y), (460, 100), (0.1, 0.1, 0.15, 0.85), [
        button(isim + "Geri", (-180, 0), (80, 80), "", isim + "GeriMetin", (0.4, 0.6, 1, 1), sprite="onceki"),
        ui(metin, [rt((0, 0), (280, 80)), text("", 28)]),
        button(isim + "Ileri", (180, 0), (80, 80), "", isim + "IleriMetin", (0.4, 0.6, 1, 1), sprite="sonraki"),
    ])


def avatar_penceresi():
    """The avatar window: the avatar stays visible in the middle, where dragging turns it; the
    character, outfit and skin rows on the left, the nickname on the right."""
    isim_alani = ui("InputField_NickName", [
        rt((0, 40), (400, 70)), image((1, 1, 1, 0.95)),
        {"type": "InputField", "fields": {
            "characterLimit": 20,
            "textComponent": {"ref": "InputField_NickName/Text", "component": "Text"},
            "placeholder": {"ref": "InputField_NickName/Placeholder", "component": "Text"}}}], [
        ui("Text", [stretch(), {"type": "Text", "fields": {"text": "", "fontSize": 30, "alignment": 4,
                                                          "color": [0.1, 0.1, 0.1, 1], "supportRichText": False}}]),
        ui("Placeholder", [stretch(), text("Nickname", 28, (0.5, 0.5, 0.5, 1))]),
    ])
    return window("KarakterAvatarSecimPenceresi", [
        lbl("avatarPenceresiBaslikMetin", (0, 380), (700, 60), fs=40),
        ui("KarakterSwipeAlani", [rt((0, 20), (420, 680)), image((1, 1, 1, 0)), {"type": "KarakterSwipe"}]),
        ui("KarakterKarti", [rt((-640, 180), (460, 70)), image((0.2, 0.2, 0.3, 0.85)),
                             {"type": "KarakterKarti", "fields": {"karakterNo": 0}}],
           [label("KarakterKartiMetin", "Character", 28)]),
        secim_satiri("AvatarKarakter", "avatarPenceresiAvatarMetin", 60),
        secim_satiri("AvatarKiyafet", "avatarPenceresiKiyafetMetin", -70),
        secim_satiri("AvatarTenRengi", "avatarPenceresiTenRengiMetin", -200),
        ui("KopekKarti", [rt((330, -200), (160, 160)), image((1, 1, 1, 0)),
                          {"type": "KopekKarti", "fields": {"kopekNo": 0}}]),
        box("IsimKutusu", (640, 200), (480, 240), (0.1, 0.1, 0.15, 0.85), [
            lbl("IsimText", (0, 95), (440, 40), fs=24),
            isim_alani,
            button("KalemButon", (-120, -60), (120, 70), "Edit", "KalemButonMetin"),
            button("IsimTamamButon", (100, -60), (180, 70), "OK", "IsimTamamButonMetin"),
        ]),
        button("karakterAvatarSecimPenceresiTamamButon", (0, -330), (300, 100), "OK", "avatarPenceresiTamamButonMetin",
               active=False),
    ], color=(0, 0, 0, 0))


def sandik_karti():
    # Its animator raises it ("Cik") and tells the menu at the end of the rise.
    return ui("SandikKarti", [rt((0, 0), (420, 560)), image((0.2, 0.15, 0.1, 1)),
                              {"type": "Animator", "fields": {"controller": "sandikkarti"}},
                              {"type": "SandikKartiAnim"}], [
        ui("Icon", [rt((0, 80), (260, 260)), image((1, 1, 1, 1), "sandik_0")]),
        label("KartAciklamaMetin", "", 30),
    ])


# ---------------------------------------------------------------------------------------------
# The other windows: every name their code looks up stands, so their behaviour lands on widgets
# that are already there. Objects a controller field points at are named after the field.


def lbl(name, pos, size=(400, 60), t="", fs=30):
    return ui(name, [rt(pos, size), text(t, fs)])


def markupsuz(o):
    """A label that shows a nickname: the player's or the server's text, shown without markup."""
    for c in o["components"]:
        if c["type"] == "Text":
            c["fields"]["supportRichText"] = False
    return o


def pic(name, pos, size=(80, 80), sprite=None, active=True, color=(1, 1, 1, 1)):
    return ui(name, [rt(pos, size), image(color, sprite)], active=active)


def toggle(name, pos):
    return ui(name, [rt(pos, (120, 60)), image((0.3, 0.3, 0.35, 1)), {"type": "Toggle"}],
              [ui(name + "Isaret", [stretch(), image((0.2, 0.8, 0.3, 1))])])


def jenerik():
    """The credit the icons' licence asks for, at the foot of the settings window."""
    return lbl("IkonJenerikMetin", (0, -300), (1100, 50), fs=22,
               t="Icons: game-icons.net, by Lorc, Delapouite and contributors (CC BY 3.0)")


def market():
    return window("marketArayuzGO", [
        lbl("dukkanArayuzBaslik", (0, 350), (600, 70), fs=44),
        lbl("dukkanSandiklarBaslik", (-250, 260), (500, 60)),
        box("DukkanSandiklar", (-250, 60), (640, 300), (0.12, 0.12, 0.18, 1), [
            button("DukkanNormalSandik", (-210, 0), (190, 260), children=[
                lbl("dukkanNormalSandikMetin", (0, 90), (180, 40), fs=24), lbl("NormalSandikFiyat", (0, -100), (180, 40), "750", 26),
                pic("DukkanNormalSandikResim", (0, 0), (130, 130), "sandik_0")]),
            button("DukkanEpikSandik", (0, 0), (190, 260), children=[
                lbl("dukkanEpikSandikMetin", (0, 90), (180, 40), fs=24), lbl("EpikSandikFiyat", (0, -100), (180, 40), "2000", 26),
                pic("DukkanEpikSandikResim", (0, 0), (130, 130), "sandik_1")]),
            button("DukkanTitanSandik", (210, 0), (190, 260), children=[
                lbl("dukkanTitanSandikMetin", (0, 90), (180, 40), fs=24), lbl("TitanSandikFiyat", (0, -100), (180, 40), "4500", 26),
                pic("DukkanTitanSandikResim", (0, 0), (130, 130), "sandik_2")]),
        ]),
        lbl("CesitliBaslik", (330, 260), (400, 60)),
        button("KitapSatinAlButon", (330, 120), (300, 160), children=[
            lbl("KitapMetin", (0, 40), (280, 50)), lbl("DukkanKitapFiyatMetin", (0, -40), (280, 50))]),
        button("YoncaSatinAlButon", (330, -80), (300, 160), children=[
            lbl("DukkanYoncaMetin", (0, 40), (280, 50)), lbl("DukkanYoncaFiyatMetin", (0, -40), (280, 50))]),
        button("MarketGeriButon", (-540, 340), (110, 90), color=(0.9, 0.4, 0.4, 1), sprite=GERI),
    ])


def slot(name, worn, pos=(0, 0)):
    """An inventory slot: a worn slot's child 0 is its plus icon; a bag slot has no child until an
    item is made in it."""
    kids = [pic(name + "ArtiIkonu", (0, 0), (50, 50), "arti")] if worn else []
    fields = {"karakterSlotu": worn}
    if worn:
        fields["artiIkonu"] = {"ref": name + "ArtiIkonu"}
    return ui(name, [rt(pos, (ENV_HUCRE, ENV_HUCRE)), image((0.5, 0.55, 0.7, 1), "slot_cerceve"),
                     {"type": "EnvanterSlot", "fields": fields}], kids)


# The inventory window. The bag's grid lays its slots out in cells of ENV_HUCRE; the worn slots and
# the two level placeholders take the same size on the first frames.
ENV_HUCRE = 110
ENV_CANTA_SLOTU = 20
# Worn slots 4 and 5 open at player levels 5 and 10; until then their placeholders stand there.
ENV_KILITLI = {4: ("envanter5PasifSlot", 5), 5: ("envanter10PasifSlot", 10)}


def nabiz(name):
    return {"type": "Animation", "fields": {"clips": [name], "clipLengths": [0.8], "clipTracks": ["scale 1 > 1.12"],
                                            "clipLoops": [True], "playAutomatically": False}}


def envanter_tam():
    w = envanter_pencere()
    # The delete box takes the whole screen's pointer while it asks: it lies over the window.
    w["children"].append(
        ui("envanterSilinmeKutusuGO", [stretch(), image((0, 0, 0, 0.6))], [box("EnvanterSilPanel", (0, 0), (700, 420), children=[
            pic("envanterSilinmeKutusuGorsel", (0, 130), (120, 120), "item_0"),
            lbl("envanterSilinmeKutusuBaslikText", (0, 40), (640, 60), fs=36),
            lbl("envanterSilinmeKutusuAciklamaText", (0, -30), (640, 60)),
            button("EnvanterSilEvet", (-150, -140), (220, 80), "Yes", "envanterSilinmeKutusuEvetText"),
            button("EnvanterSilHayir", (150, -140), (220, 80), "No", "envanterSilinmeKutusuHayirText")])],
           active=False))
    return w


def envanter_pencere():
    worn, kilitli = [], []
    for i in range(6):
        pos = (-500 + (i % 2) * (ENV_HUCRE + 20), 230 - (i // 2) * (ENV_HUCRE + 20))
        o = slot("GiyilmisSlot%d" % i, True, pos)
        if i in ENV_KILITLI:
            o["active"] = False
            isim, seviye = ENV_KILITLI[i]
            kilitli.append(ui(isim, [rt(pos, (ENV_HUCRE, ENV_HUCRE)), image((0.12, 0.12, 0.15, 1))], [
                pic(isim + "Kilit", (0, 10), (50, 50), "kilit"), lbl(isim + "Seviye", (0, -35), (100, 30), "Lv %d" % seviye, 22)]))
        worn.append(o)
    bag = [slot("CantaSlot%d" % i, False) for i in range(ENV_CANTA_SLOTU)]
    grid = {"type": "GridLayoutGroup", "fields": {"cellSize": [ENV_HUCRE, ENV_HUCRE], "spacing": [10, 10],
                                                  "constraint": 1, "constraintCount": 5}}
    # Stats: the four starting ammunition counts in a row, then speed and armour with their headings.
    stats = [lbl(n, (300 + i * 90, -260), (80, 40), "0", 26)
             for i, n in enumerate(["cephaneTabancaText", "cephanePompaliText", "cephaneTufekText", "cephaneBombaText"])]
    stats += [lbl("envanterStatsBasliklariHiz", (300, -320), (90, 40), "Speed", 22),
              lbl("envanterStatsDegerleriHiz", (390, -320), (80, 40), "0", 26),
              lbl("envanterStatsBasliklariZirh", (480, -320), (90, 40), "Armour", 22),
              lbl("envanterStatsDegerleriZirh", (570, -320), (80, 40), "0", 26)]
    geri = button("envanterGeriButonGO", (-540, 340), (110, 90), color=(0.9, 0.4, 0.4, 1), sprite=GERI)
    geri["components"].append(nabiz("GeriButonNabiz"))
    sandik = button("EnvanterSandikButon", (-200, -320), (160, 110), color=(0.55, 0.35, 0.15, 1), children=[
        lbl("envanterSandikFiyatMetin", (0, -40), (150, 40), fs=24)])
    sandik["components"].append(nabiz("SandikButonNabiz"))
    return window("envanterPencere", [
        geri,
        ui("GiyilmisSlotlar", [rt((0, 0), (1200, 800))], kilitli + worn),
        # The drop area over the avatar; it lets the avatar show through.
        ui("EnvanterKarakterDropAlani", [rt((-210, 40), (240, 520)), image((1, 1, 1, 0.05)),
                                         {"type": "EnvanterKarakterDrop"}]),
        ui("CantaSlotlari", [rt((250, 60), (5 * ENV_HUCRE + 40, 4 * ENV_HUCRE + 30)), grid], bag),
        ui("EnvanterCopKutusu", [rt((-500, -320), (110, 110)), image((0.5, 0.5, 0.5, 1), "cop_kutusu"),
                                 {"type": "EnvanterCopKutusu"}]),
        ui("EnvanterInfoAlani", [rt((-370, -320), (110, 110)), image((0.3, 0.5, 0.8, 1), "bilgi"),
                                 {"type": "EnvanterInfo"}]),
        sandik,
        ui("sandikAcOkGO", [rt((-200, -200), (80, 80)), image((1, 0.9, 0.2, 1), "ok_asagi")], active=False),
        ui("birlestirilebilirUyarisiGO", [rt((40, -320), (300, 50)), image((0.15, 0.5, 0.2, 0.9))], [
            label("birlestirilebilirUyarisiMetin", "Identical items can be merged.", 24)], active=False),
        lbl("envanterBaslikMetin", (0, 350), (600, 70), "Inventory", 44),
        box("StatsPanel", (435, -290), (380, 130), (0.12, 0.12, 0.18, 1)),
    ] + stats + [
    ])


def envanter_info():
    """The info box: an item's name and text, or the full-bag notice of a chest request. It lies
    over the inventory, the shop, the quests and the wheel, which all show it."""
    return box("envanterInfoKutusuGO", (0, 0), (700, 460), active=False, children=[
        pic("envanterInfoKutusuGorsel", (0, 150), (120, 120), "item_0"),
        lbl("envanterInfoKutusuBaslikText", (0, 60), (640, 60), fs=36),
        lbl("envanterInfoKutusuAciklamaText", (0, -40), (640, 160)),
        button("EnvanterInfoKapat", (0, -180), (220, 80), "OK", "EnvanterInfoKapatMetin")])


def _ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["component"] = comp
    return r


def envanter_item():
    return ui("envanterItemOrnek", [rt((0, 0), (100, 100)), image((1, 1, 1, 0)), {"type": "CanvasGroup"},
                                    {"type": "EnvanterItem", "fields": {
                                        "itemGorseli": _ref("ItemGorsel", "Image"),
                                        "itemGorseliRectTransform": _ref("ItemGorsel", "RectTransform"),
                                        "itemSayisiGO": _ref("ItemSayisiGO"), "maxYazisi": _ref("MaxYazisi"),
                                        "efektGO": _ref("EfektGO"), "particleEfekt": _ref("EfektGO", "ParticleSystem"),
                                        "canvasGrubu": _ref("envanterItemOrnek", "CanvasGroup"),
                                        "kendiRectTransform": _ref("envanterItemOrnek", "RectTransform")}}], [
        ui("EfektGO", [stretch(), image((1, 0.9, 0.4, 0.35)),
                       {"type": "ParticleSystem", "fields": {"playOnAwake": False, "loop": False}}], active=False),
        ui("ItemGorsel", [stretch(), image(sprite="item_0")]),
        ui("ItemSayisiGO", [rt((28, -34), (50, 30))], [label("ItemSayisiMetin", "", 22)], active=False),
        ui("MaxYazisi", [rt((0, 38), (70, 26)), text("MAX", 20, (1, 0.85, 0.2, 1))], active=False),
    ])


def envanter_alanlari(c):
    """The controller's inventory fields: the window's slots and widgets, the item template, the
    icons and the outfit materials."""
    p = c + ENV
    return {
        "envanterKarakterSlotlari": [ref(p + "GiyilmisSlotlar/GiyilmisSlot%d" % i) for i in range(6)],
        "envanterSlotlari": [ref(p + "CantaSlotlari/CantaSlot%d" % i) for i in range(ENV_CANTA_SLOTU)],
        "envanter5AktifSlot": ref(p + "GiyilmisSlotlar/GiyilmisSlot4"),
        "envanter10AktifSlot": ref(p + "GiyilmisSlotlar/GiyilmisSlot5"),
        "envanter5PasifSlot": ref(p + "GiyilmisSlotlar/envanter5PasifSlot"),
        "envanter10PasifSlot": ref(p + "GiyilmisSlotlar/envanter10PasifSlot"),
        "envanterItemOrnegi": {"template": "envanterItemOrnek"},
        "envanterItemleri": ["item_%d" % i for i in range(58)],
        "birlestirilebilirUyarisiGO": ref(p + "birlestirilebilirUyarisiGO"),
        "sandikAcOkGO": ref(p + "sandikAcOkGO"),
        "envanterSandikButton": ref(p + "EnvanterSandikButon"),
        "envanterSandikButonRectTransform": ref(p + "EnvanterSandikButon", "RectTransform"),
        "envanterSandikAlButonAnim": ref(p + "EnvanterSandikButon", "Animation"),
        "envanterInfoKutusuGO": ref(c + "envanterInfoKutusuGO"),
        "envanterInfoKutusuBaslikText": ref(c + "envanterInfoKutusuGO/envanterInfoKutusuBaslikText", "Text"),
        "envanterInfoKutusuAciklamaText": ref(c + "envanterInfoKutusuGO/envanterInfoKutusuAciklamaText", "Text"),
        "envanterInfoKutusuGorsel": ref(c + "envanterInfoKutusuGO/envanterInfoKutusuGorsel", "Image"),
        "karakterSecimEkrani": ref(c + "KarakterAvatarSecimPenceresi"),
        "envanterSilinmeKutusuGO": ref(c + "envanterPencere/envanterSilinmeKutusuGO"),
        "envanterSilinmeKutusuBaslikText": ref(c + "envanterPencere/envanterSilinmeKutusuGO/EnvanterSilPanel/envanterSilinmeKutusuBaslikText", "Text"),
        "envanterSilinmeKutusuAciklamaText": ref(c + "envanterPencere/envanterSilinmeKutusuGO/EnvanterSilPanel/envanterSilinmeKutusuAciklamaText", "Text"),
        "envanterSilinmeKutusuEvetText": ref(c + "envanterPencere/envanterSilinmeKutusuGO/EnvanterSilPanel/EnvanterSilEvet/envanterSilinmeKutusuEvetText", "Text"),
        "envanterSilinmeKutusuHayirText": ref(c + "envanterPencere/envanterSilinmeKutusuGO/EnvanterSilPanel/EnvanterSilHayir/envanterSilinmeKutusuHayirText", "Text"),
        "envanterSilinmeKutusuGorsel": ref(c + "envanterPencere/envanterSilinmeKutusuGO/EnvanterSilPanel/envanterSilinmeKutusuGorsel", "Image"),
        "cephaneTabancaText": ref(p + "cephaneTabancaText", "Text"),
        "cephanePompaliText": ref(p + "cephanePompaliText", "Text"),
        "cephaneTufekText": ref(p + "cephaneTufekText", "Text"),
        "cephaneBombaText": ref(p + "cephaneBombaText", "Text"),
        "envanterStatsDegerleriHiz": ref(p + "envanterStatsDegerleriHiz", "Text"),
        "envanterStatsDegerleriZirh": ref(p + "envanterStatsDegerleriZirh", "Text"),
    }


def sandiklar():
    """The chest scene: one full-screen chest per kind (its backdrop shows with it), each with the
    animated chest "Animli" (its animator opens it on "Ac" and tells the menu at the end) and the
    card holder "KartTutucu"; the glows; the open and take buttons."""
    kids = []
    for i, ad in enumerate(["Normal", "Epik", "Titan"]):
        kids.append(ui("%sSandik" % ad, [stretch(), image((0, 0, 0, 0.75))], [
            ui("Animli", [rt((0, -60), (360, 360)), image((0.55, 0.35, 0.15, 1), "sandik_%d" % i),
                          {"type": "Animator", "fields": {"controller": "sandik"}}, {"type": "SandikAnimScript"}]),
            ui("KartTutucu", [rt((0, 120), (420, 560))]),
        ], active=False))
        kids.append(pic("%sSandikParlama" % ad, (0, -60), (480, 480), "parlama", active=False))
    kids += [button("SandikAcButon", (0, -380), (320, 100), "Open", "sandikAcMetin", active=False),
             button("SandikAlButon", (0, -380), (320, 100), "Take", "sandikAlMetin", active=False)]
    return ui("SandikAcmaEkrani", [stretch()], kids)


# The quests window lives in tools/content/gorevler_content.py.


# The wheel's segments in the order of their angle: segment k stands under the pointer (at the
# top) when the wheel's angle is 45k degrees, so it is drawn 45k degrees behind the pointer.
CARK_DILIMLERI = ["ItemBuyukPara", "ItemKSandik", "ItemCiftKitap", "ItemBSandik", "ItemKucukPara", "ItemOSandik",
                  "ItemTekKitap", "ItemYonca"]
# What each segment of the wheel shows: gold, the three chests, books and a clover.
CARK_RESIMLERI = {"ItemBuyukPara": "altin", "ItemKucukPara": "altin", "ItemKSandik": "sandik_0", "ItemOSandik": "sandik_1",
                  "ItemBSandik": "sandik_2", "ItemCiftKitap": "kitap", "ItemTekKitap": "kitap", "ItemYonca": "yonca"}


def pop_clip(name, length):
    """A legacy clip player with one clip that pops its object from larger back to its size."""
    return {"type": "Animation", "fields": {"clips": [name], "clipLengths": [length], "clipTracks": ["scale 1.5 > 1"],
                                            "playAutomatically": False}}


def particles(loop):
    return {"type": "ParticleSystem", "fields": {"playOnAwake": False, "loop": loop, "duration": 1.0,
                                                 "startLifetime": 0.6}}


def carkifelek():
    import math
    kids = []
    for k, n in enumerate(CARK_DILIMLERI):
        a = math.radians(90 - 45 * k)
        ic = [pic(n + "Resim", (0, 0), (90, 90), CARK_RESIMLERI[n])]
        if n == "ItemBuyukPara":
            ic.append(lbl("CarkiFelekBuyukParaText", (0, -50), (120, 36), fs=22))
        if n == "ItemKucukPara":
            ic.append(lbl("CarkiFelekKucukParaText", (0, -50), (120, 36), fs=22))
        # A segment's prize pops when it is paid: 0.8 s to 1.2 s by segment.
        kids.append(ui(n, [rt((round(230 * math.cos(a)), round(230 * math.sin(a))), (120, 120)),
                           pop_clip("Kazandin", 0.8 + 0.4 * (k % 2))],
                       ic))
    swipe = ui("CarkifelekSwipe", [rt((0, 0), (600, 600)), image((1, 1, 1, 0)),
                                   {"type": "CarkifelekSwipe",
                                    "fields": {"ortaButonImage": _ref("CarkifelekOrtaButon", "Image")}}], [
        ui("CarkifelekOrtaButon", [rt((0, 0), (130, 130)), image((0.95, 0.8, 0.2, 1), "cark_orta")])])
    return window("carkifelekPencereGO", [
        lbl("CarkiFelekBaslikMetin", (0, 350), (600, 70), fs=44),
        ui("CarkifelekDonenKisim", [rt((0, 0), (600, 600)), image((0.3, 0.2, 0.45, 1), "cark")], kids),
        ui("carkifelekEfekt1Go", [rt((0, 0), (640, 640)), particles(True)]),
        # The drag area lies over the wheel; the pointer over both shows the reading position.
        swipe,
        ui("CarkifelekOk", [rt((0, 310), (60, 60)), {"type": "Image", "fields": {
            "color": [1, 0.9, 0.2, 1], "sprite": "ok_asagi", "raycastTarget": False}}]),
        button("carkifelekCevirButonu", (0, -350), (300, 90), children=[label("CarkifelekCevirMetin", "", 30)]),
        ui("kalanYoncaAnim", [rt((420, -340), (70, 70)), image((0.3, 0.8, 0.3, 1), "yonca"),
                              {"type": "Animation", "fields": {"clips": ["YoncaHarca"], "clipLengths": [0.4],
                                                               "clipTracks": ["scale 1.4 > 1"],
                                                               "playAutomatically": False}}]),
        lbl("KalanYoncaMetin", (500, -340), (120, 60)),
        box("yoncaYokMesajKutusu", (0, 0), (640, 300), active=False, children=[
            lbl("yoncaYokMetin", (0, 40), (600, 140)),
            button("YoncaUyariKapat", (0, -100), (220, 80), "OK", "YoncaUyariKapatMetin")]),
        button("CarkifelekKapat", (540, 340), (90, 90), color=(0.9, 0.3, 0.3, 1), sprite=KAPAT),
    ])


def yetenekler():
    boxes = []
    for i in range(16):
        boxes.append(ui("YetenekKutusu%d" % i, [
            rt((-420 + (i % 4) * 280, 200 - (i // 4) * 150), (260, 130)),
            # A passing highlight and the chosen box.
            {"type": "Animation", "fields": {"clips": ["YetenekKutusu", "SecilenYetenekKutusu"],
                                             "clipLengths": [0.2, 1.0],
                                             "clipTracks": ["scale 1.08 > 1", "scale 1.25 > 1"],
                                             "playAutomatically": False}}], [
            pic("ArkaPlan", (0, 0), (260, 130), color=(0.2, 0.2, 0.3, 1)),
            pic("ArkaKilitliPlan", (0, 0), (260, 130), color=(0.1, 0.1, 0.1, 1), active=False),
            # The highlight: a glow over the box that leaves its picture and texts readable.
            pic("Cerceve", (0, 0), (266, 136), color=(1, 0.85, 0.2, 0.45), active=False),
            pic("Icon", (-80, 0), (80, 80), "yetenek_%d" % i),
            pic("SoruIsareti", (-80, 0), (80, 80), "soru", active=False),
            lbl("YetenekMetin", (40, 20), (170, 40), fs=22), lbl("BonusMetin", (40, -25), (170, 40), fs=22),
            ui("YetenekEfekti", [stretch(), particles(False)])]))
    return window("yeteneklerPenceresiGO", [
        lbl("GenelYeteneklerBaslikMetin", (0, 350), (600, 70), fs=44),
        lbl("KalanKitapMetin", (450, 350), (200, 60)),
        ui("yetenekKutulariList", [rt((0, 0), (1200, 800))], boxes),
        button("CevirButonn", (0, -340), (300, 90), children=[label("genelYetenekCevirButonMetin", "", 30)]),
        button("genelYetenekKapatButon", (0, -340), (300, 90), active=False, children=[
            label("genelYetenekKapatButonMetin", "", 30)]),
        button("GeriButonn", (-540, 340), (110, 90), color=(0.9, 0.4, 0.4, 1), sprite=GERI),
    ])




WINDOW_FILES = [
    # file, templates, placed on the canvas (in this order); None: the templates come from a module below
    ("Lobby", [lobby()], True),
    ("StatsGold", [stats_gold()], True),
    ("KaraTahta", [kara_tahta()], True),
    # The chest hint belongs to the lobby: the windows lie over it.
    ("AnaMenuSandik", [ana_menu_sandik()], True),
    ("Envanter", [envanter_tam(), envanter_item()], True),
    ("AvatarPenceresi", [avatar_penceresi()], True),
    ("SandikKarti", [sandik_karti()], False),
    ("Sandiklar", [sandiklar()], True),
    # The shop comes before the skills window: its "KitapMetin" is the first of that name.
    ("Market", [market()], True),
    ("Gorevler", gorevler_content.sablonlar(), True),
    ("Carkifelek", [carkifelek()], True),
    ("Yetenekler", [yetenekler()], True),
    ("EnvanterInfo", [envanter_info()], True),
    *arayuz_toplist.pencereler(),
    ("Ayarlar", None, True),
    ("BayrakSecim", None, True),
    ("OyunModu", None, True),
    ("Zorluk", None, True),
    ("Boss", None, True),
    ("Yukleme", None, True),
    ("Pozisyonlar", None, True),
    ("TutorialYukleme", None, True),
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
    ] + avatar_sahnesi()


def kopek_sesleri():
    """Under the menu dog: "Kopek0" to "Kopek11" in order, dog n with (n % 3) + 1 barks and one dig."""
    kids = []
    for n in range(12):
        sesler = [{"name": "Hav%d" % (i + 1), "components": [
            {"type": "AudioSource", "fields": {"clip": "menu_kopek_hav_%d" % i, "playOnAwake": False}}]}
            for i in range(n % 3 + 1)]
        sesler.append({"name": "Kazma1", "components": [
            {"type": "AudioSource", "fields": {"clip": "menu_kopek_kazma", "playOnAwake": False}}]})
        kids.append({"name": "Kopek%d" % n, "children": sesler})
    return {"name": "Sesler", "children": kids}


def tavuk():
    import kopek_figur  # the chicken's figure, shared with the match's chicken
    gidak = [{"name": "Gidak%d" % i, "components": [
        {"type": "AudioSource", "fields": {"clip": "menu_tavuk_gidak_%d" % i, "playOnAwake": False}}]}
        for i in range(3)]
    return {"name": "TavukAvatarGO", "position": [-1.4, 0, 0.8], "rotation": [0, 160, 0],
            "components": [{"type": "Animator", "fields": {"controller": "Tavuk"}},
                           {"type": "TabukArayuz", "fields": {
                               "gidaklamalar": [ref("TavukAvatarGO/Gidak%d" % i, "AudioSource") for i in range(3)]}}],
            "children": kopek_figur.tabuk_parcalari("Tavuk") + gidak}


def yukleme_avatari(i):
    """A loading screen avatar with its name plate (the text first, then the flag)."""
    plaka = {"name": "YuklemeIsimlik", "layer": "UI", "position": [0, 2.3, 0], "scale": [0.01, 0.01, 0.01],
             "components": [{"type": "RectTransform", "fields": {"sizeDelta": [220, 44]}},
                            {"type": "Canvas", "fields": {"renderMode": 2}}],
             "children": [ui("IsimText", [rt((20, 0), (170, 40)), {"type": "Text", "fields": {
                              "text": "", "fontSize": 22, "alignment": 4, "supportRichText": False}}]),
                          ui("IsimlikBayrak", [rt((-90, 0), (36, 26)), image(sprite=BAYRAK_YOK)])]}
    return {"instance": "KarakterModeli", "name": "YuklemeAvatar%d" % i, "active": False,
            "position": [(i - 1.5) * 1.6, 0, 1.5], "rotation": [0, 180, 0], "children": [plaka]}


def avatar_sahnesi():
    """The menu's avatar, dog and chicken; the loading screen's four avatars and four dogs."""
    return ([{"instance": "KarakterModeli", "name": "karakterAvatarGO", "position": [0, 0, 0], "rotation": [0, 180, 0]},
             {"instance": "KopekModeli", "name": "kopekAvatarGO", "position": [1.2, 0, 0.4], "rotation": [0, 200, 0],
              "fields": {"KopekArayuz": {"asKopek": True}}, "children": [kopek_sesleri()]},
             tavuk()] +
            [yukleme_avatari(i) for i in range(4)] +
            [{"instance": "KopekModeli", "name": "YuklemeKopek%d" % i, "active": False,
              "position": [(i - 1.5) * 1.6 + 0.6, 0, 1.2], "rotation": [0, 200, 0]} for i in range(4)])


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
        {"name": "MenuSesleri", "children": kids},
        gorevler_content.sesler(),
    ]


def ses_klibi(i):
    return "menu_merge_%d" % i if 47 <= i <= 73 else "menu_efekt_%d" % i


# Sounds are synthesised here: short tones for the effects, rising chirps for the merges, an
# arpeggio for the level-up and two short loops for the menu and the loading screen. 8-bit mono
# at 16 kHz keeps them small.
RATE = 16000
AUDIO = os.path.join(ROOT, "assets", "audio", "menu")


def nota(f, sure, ses=0.5, sonum=6.0):
    import math
    n = int(RATE * sure)
    return [ses * math.exp(-sonum * i / RATE) * math.sin(2 * math.pi * f * i / RATE) for i in range(n)]


def kaydir(f0, f1, sure, ses=0.5):
    import math
    n, faz, out = int(RATE * sure), 0.0, []
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        faz += 2 * math.pi * f / RATE
        out.append(ses * (1 - i / n) * math.sin(faz))
    return out


def melodi(notalar, adim, ses=0.35):
    """Notes of `adim` seconds each (0 a rest); each note fades out over its last 12 ms, so no
    note is cut off with a click."""
    out = []
    son = int(RATE * 0.012)
    for f in notalar:
        n = nota(f, adim, ses, 3.0) if f else [0.0] * int(RATE * adim)
        for i in range(1, min(son, len(n)) + 1):
            n[-i] *= (i - 1) / son
        out += n
    return out


def wav_yaz(isim, ornekler):
    import struct
    import wave
    os.makedirs(AUDIO, exist_ok=True)
    with wave.open(os.path.join(AUDIO, isim + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 127 * x))) for x in ornekler))
    return {"name": isim, "length": round(len(ornekler) / RATE, 3), "file": "audio/menu/" + isim + ".wav"}


def hayvan_klipleri():
    """The menu dog's barks and dig, the chicken's clucks."""
    import random
    r = random.Random(7)
    out = [wav_yaz("menu_kopek_hav_%d" % i, kaydir(520 - 60 * i, 260 - 30 * i, 0.16 + 0.03 * i, 0.6)) for i in range(3)]
    kazma = []
    for _ in range(3):
        kazma += [0.4 * (r.random() * 2 - 1) * (1 - k / 1600) for k in range(1600)] + [0.0] * 800
    out.append(wav_yaz("menu_kopek_kazma", kazma))
    out += [wav_yaz("menu_tavuk_gidak_%d" % i, kaydir(900 + 80 * i, 600, 0.09, 0.45) + [0.0] * 480 +
                    kaydir(1000 + 80 * i, 700, 0.07, 0.4)) for i in range(3)]
    return out


def clip_entries():
    C, E, G, A, C2 = 262, 330, 392, 440, 523
    out = [wav_yaz("menu_muzik", melodi([C, E, G, E, A, G, E, 0, C, E, G, C2, G, E, C, 0], 0.5)),
           wav_yaz("menu_seviye_muzik", melodi([C, E, G, C2, 0, C2, G, C2], 0.375, 0.5)),
           wav_yaz("menu_yukleme_muzik", melodi([A, 0, E, 0, G, 0, E, 0], 0.5, 0.25))]
    out += hayvan_klipleri()
    out += [wav_yaz(isim, ornekler) for isim, ornekler in gorevler_content.ses_ornekleri(nota, kaydir)]
    # The numbered effects the menu plays are synthesised from their parameters in the "menu"
    # section of tools/content/mac_sesleri.json; numbers no window plays stay a short tone.
    import mac_sesleri
    menu, every, _ = mac_sesleri.load_effects(("menu",))
    for i in range(SES_SAYISI):
        if ses_klibi(i) in menu:
            out.append(mac_sesleri.write_wav(ses_klibi(i), mac_sesleri.synthesise(ses_klibi(i), menu[ses_klibi(i)], every),
                                             folder="menu"))
        elif 47 <= i <= 73:
            k = i - 47
            out.append(wav_yaz(ses_klibi(i), kaydir(300 + 25 * k, 700 + 40 * k, 0.5)))
        else:
            out.append(wav_yaz(ses_klibi(i), nota(320 + (i * 53) % 880, 0.25)))
    return out


# ---------------------------------------------------------------------------------------------
# The controller and the scene


CALL = "ArayuzYonetim."
MOD = "modModArayuz/modModArayuzPanel/"
MARKET = "marketArayuzGO/marketArayuzGOPanel/"
SANDIKLAR = ["Normal", "Epik", "Titan"]
ENV = "envanterPencere/envanterPencerePanel/"
CARK = "carkifelekPencereGO/carkifelekPencereGOPanel/"
YET = "yeteneklerPenceresiGO/yeteneklerPenceresiGOPanel/"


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
        "mod2SecmeButon": ref(c + MOD + "Mod2SecmeButon"),
        "mod2TamamlandiMetinGO": ref(c + MOD + "Mod2SecmeButon/mod2TamamlandiMetinGO"),
        "modModArayuz": ref(c + "modModArayuz"),
        "zorlukModArayuz": ref(c + "zorlukModArayuz"),
        "modCerceveleri": [ref(c + MOD + ("Mod2SecmeButon" if i == 2 else "OyunModuSecim%d" % i) + "/ModCerceve%d" % i)
                           for i in range(3)],
        "zorlukCerceveleri": [ref(c + "zorlukModArayuz/zorlukModArayuzPanel/ZorlukSecim%d/ZorlukCerceve%d" % (i, i))
                              for i in range(5)],
        "silmeButonu": ref(c + "ayarlarPencereGO/ayarlarPencereGOPanel/silmeButonu"),
        "bossPenceresi": ref(c + "bossPenceresi"),
        "dukkanArayuzBaslik": ref(c + MARKET + "dukkanArayuzBaslik"),
        "dukkanSandiklarBaslik": ref(c + MARKET + "dukkanSandiklarBaslik"),
        "dukkanNormalSandikMetin": ref(c + MARKET + "DukkanSandiklar/DukkanNormalSandik/dukkanNormalSandikMetin"),
        "dukkanEpikSandikMetin": ref(c + MARKET + "DukkanSandiklar/DukkanEpikSandik/dukkanEpikSandikMetin"),
        "dukkanTitanSandikMetin": ref(c + MARKET + "DukkanSandiklar/DukkanTitanSandik/dukkanTitanSandikMetin"),
        "anaMenuKopeklerMetin": ref(c + "Lobby/Button_Avatar/anaMenuKopeklerMetin"),
        "modArayuzMetin": ref(c + MOD + "modArayuzMetin"),
        "zorlukArayuzMetin": ref(c + "zorlukModArayuz/zorlukModArayuzPanel/zorlukArayuzMetin"),
        "genelYetenekCevirButonMetin": ref(c + YET + "CevirButonn/genelYetenekCevirButonMetin"),
        "genelYetenekKapatButonMetin": ref(c + YET + "genelYetenekKapatButon/genelYetenekKapatButonMetin"),
        "baslangicPozisyonlariMetin": ref(c + "baslangicPozisyonlariPencere/baslangicPozisyonlariPencerePanel/baslangicPozisyonlariMetin"),
        "karaTahtaMetin": ref(c + "KaraTahta/KaraTahtaMetin"),
        "sesKaynaklari": [ref("MenuSesleri/Ses_%d" % i) for i in range(SES_SAYISI)],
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
        "envanterGeriButonGO": ref(c + "envanterPencere/envanterPencerePanel/envanterGeriButonGO"),
        "arayuzZorlukResim": ref(c + "Lobby/Button_Zorluk/arayuzZorlukResim"),
        "arayuzZorlukResim2": ref(c + "Lobby/arayuzZorlukResim2"),
        "arayuzModResim": ref(c + "Lobby/Button_OyunModu/arayuzModResim"),
        "arayuzModResim2": ref(c + "Lobby/arayuzModResim2"),
        "zorlukSpriteleri": ["zorluk_%d" % i for i in range(5)],
        "modSpriteleri": ["mod_%d" % i for i in range(3)],
        "karakterAvatarSecimPenceresiTamamButon": ref(
            c + "KarakterAvatarSecimPenceresi/KarakterAvatarSecimPenceresiPanel/karakterAvatarSecimPenceresiTamamButon"),
        "networkHatasiPencereGO": ref(c + "networkHatasiPencereGO"),
        # The normal chest's price follows the chests opened; an epic item lies one to two merges
        # above a normal one, a titan two to three, and their prices follow that.
        "sandikFiyatlari": [750, 2000, 4500],
        "lobiArayuzGO": ref(c + "Lobby"),
        "lobiKapsayici": ref(c + "Lobby"),
        "marketArayuzGO": ref(c + "marketArayuzGO"),
        "gorevlerPencereGO": ref(c + "gorevlerPencereGO"),
        "envanterPencere": ref(c + "envanterPencere"),
        "ayarlarPencereGO": ref(c + "ayarlarPencereGO"),
        "bayrakSecimPencere": ref(c + "bayrakSecimPencere"),
        "bayrakSecimiList": ref(c + "bayrakSecimPencere/bayrakSecimPencerePanel/bayrakSecimiList"),
        "bayrakKartiOrnek": {"template": "bayrakKartiOrnek"},
        "sandiklarGOList": [ref(c + "SandikAcmaEkrani/%sSandik" % k) for k in SANDIKLAR],
        "sandikParlamalarGOList": [ref(c + "SandikAcmaEkrani/%sSandikParlama" % k) for k in SANDIKLAR],
        "SandikAcButon": ref(c + "SandikAcmaEkrani/SandikAcButon"),
        "SandikAlButon": ref(c + "SandikAcmaEkrani/SandikAlButon"),
        "envanterSandikFiyatMetin": ref(c + ENV + "EnvanterSandikButon/envanterSandikFiyatMetin"),
        "copKutusu": "cop_kutusu",
        "carkifelekPencereGO": ref(c + "carkifelekPencereGO"),
        "CarkifelekDonenKisim": ref(c + CARK + "CarkifelekDonenKisim"),
        "carkifelekEfekt1Go": ref(c + CARK + "carkifelekEfekt1Go"),
        "carkifelekCevirButonu": ref(c + CARK + "carkifelekCevirButonu"),
        "kalanYoncaAnim": ref(c + CARK + "kalanYoncaAnim"),
        "carkifelekScript": ref(c + CARK + "CarkifelekSwipe", "CarkifelekSwipe"),
        "yoncaYokMesajKutusu": ref(c + CARK + "yoncaYokMesajKutusu"),
        "yeteneklerPenceresiGO": ref(c + "yeteneklerPenceresiGO"),
        "yetenekKutulariList": [ref(c + YET + "yetenekKutulariList/YetenekKutusu%d" % i) for i in range(16)],
        "genelYetenekCevirButon": ref(c + YET + "CevirButonn"),
        "genelYetenekKapatButon": ref(c + YET + "genelYetenekKapatButon"),
        "ulkeBayraklari": flags,
        **avatar_alanlari(),
        **envanter_alanlari(c),
        **gorevler_content.controller_fields(c),
        **BASLANGIC_ALANLARI,
        **arayuz_toplist.controller_fields(c),
    }


def avatar_alanlari():
    c = "Canvas/KarakterAvatarSecimPenceresi/"
    p = c + "KarakterAvatarSecimPenceresiPanel/"
    return {
        "karakterAvatarSecimPenceresi": ref(c[:-1]),
        "avatarPenceresiAvatarMetin": ref(p + "AvatarKarakterSatiri/avatarPenceresiAvatarMetin", "Text"),
        "avatarPenceresiKiyafetMetin": ref(p + "AvatarKiyafetSatiri/avatarPenceresiKiyafetMetin", "Text"),
        "avatarPenceresiTenRengiMetin": ref(p + "AvatarTenRengiSatiri/avatarPenceresiTenRengiMetin", "Text"),
        "battleRoyaleGenelMateryalleri": karakter_modeli.materyal_tablosu("BattleRoyale"),
        "vantorApocalypseGenelMateryalleri": karakter_modeli.materyal_tablosu("VantorApocalypse"),
    }


def bind(call):
    return {"fields": {"Button": {"onClickTargets": [ref("ArayuzYonetim")], "onClickCalls": [CALL + call]}}}


MARKET_PANEL = "marketArayuzGOPanel/"
# Buttons that are a window's own root, bound to the controller.
ROOT_BINDINGS = {"anaMenuSandikGO": 'DukkanSandikTiklandi("0:AnaMenu")'}
# Buttons bound to the controller, by window: the path below the window as its template names it.
BINDINGS = {
    "Lobby": {"OyundanCikButon": "OyundanCikButonuTiklandi", "Button_Envanter": "AnaMenuEnvanterTiklandi",
              "Button_Shop": "MarketButonuTiklandi",
              "sagMenuGO/SideSubMenu/Button_Gorevler": "AnaMenuGorevlerTiklandi",
              "sagMenuGO/SideSubMenu/Button_Carkifelek": "CarkiFelekPencereAc",
              "sagMenuGO/SideSubMenu/Button_Yetenekler": "YeteneklerPenceresiAc"},
    "gorevlerPencereGO": gorevler_content.BINDINGS,
    # The spin button turns the wheel clockwise.
    "carkifelekPencereGO": {"carkifelekPencereGOPanel/carkifelekCevirButonu": "CarkifelekDondur(-1)",
                            "carkifelekPencereGOPanel/CarkifelekKapat": "CarkiFelekPencereKapat",
                            "carkifelekPencereGOPanel/yoncaYokMesajKutusu/YoncaUyariKapat": "YoncaUyariKapat"},
    "yeteneklerPenceresiGO": {"yeteneklerPenceresiGOPanel/CevirButonn": "YetenekKazanButonuTiklandi",
                              "yeteneklerPenceresiGOPanel/genelYetenekKapatButon": "YeteneklerPenceresiKapat",
                              "yeteneklerPenceresiGOPanel/GeriButonn": "YeteneklerPenceresiKapat"},
    "Stats_Gold": {"ParaArtiButon": "ParaArtiTiklandi"},
    "marketArayuzGO": {MARKET_PANEL + "DukkanSandiklar/Dukkan%sSandik" % k: 'DukkanSandikTiklandi("%d:Market")' % i
                       for i, k in enumerate(SANDIKLAR)} | {
        MARKET_PANEL + "KitapSatinAlButon": "KitapSatinAlTiklandi",
        MARKET_PANEL + "YoncaSatinAlButon": "YoncaSatinAlTiklandi",
        MARKET_PANEL + "MarketGeriButon": "MarketGeriButonTiklandi"},
    "SandikAcmaEkrani": {"SandikAcButon": "SandikAcButonTiklandi", "SandikAlButon": "SandikKartiAlButonTiklandi"},
    "envanterInfoKutusuGO": {"EnvanterInfoKapat": "EnvanterInfoKapat"},
    "envanterPencere": {"envanterPencerePanel/envanterGeriButonGO": "EnvanterGeriTiklandi",
                        "envanterPencerePanel/EnvanterSandikButon": 'DukkanSandikTiklandi("0:Envanter")',
                        "envanterSilinmeKutusuGO/EnvanterSilPanel/EnvanterSilEvet": "EnvanterSilEvetTiklandi",
                        "envanterSilinmeKutusuGO/EnvanterSilPanel/EnvanterSilHayir": "EnvanterSilHayirTiklandi"},
    "yeniSeviyePencere": {"yeniSeviyePencerePanel/Button_Continue_LVL": "LevelUpTamamButonuTiklandi"},
    "mesajKutusuPurpleGO": {"mesajKutusuPurpleGOPanel/MesajKutusuTamam": "MesajKutusuKapat"},
    "networkHatasiPencereGO": {"networkHatasiPencereGOPanel/NetworkHatasiButon": "BaglantiHatasiOkTiklandi"},
}


def avatar_baglantilari():
    """The avatar button of the lobby and the avatar window's buttons and drag area."""
    BINDINGS["Lobby"]["Button_Avatar"] = "AvatarSecimPenceresiAc"
    p = "KarakterAvatarSecimPenceresiPanel/"
    b = {p + "karakterAvatarSecimPenceresiTamamButon": "AvatarSecimTamamButonuTiklandi",
         p + "IsimKutusu/KalemButon": "AvatarPenceresiKalemButonTiklandi",
         p + "IsimKutusu/IsimTamamButon": "IsimDegistirTamamButonuTiklandi",
         p + "KarakterSwipeAlani": {"fields": {"KarakterSwipe": {"oyuncuKarakterGO": ref("karakterAvatarGO")}}}}
    for satir, cagri in [("AvatarKarakter", "AvatarKarakterSecimiButonTiklandi"),
                         ("AvatarKiyafet", "AvatarKiyafetSecimiButonTiklandi"),
                         ("AvatarTenRengi", "AvatarTenRengiSecimiButonTiklandi")]:
        b[p + satir + "Satiri/" + satir + "Geri"] = cagri + "(false)"
        b[p + satir + "Satiri/" + satir + "Ileri"] = cagri + "(true)"
    BINDINGS["KarakterAvatarSecimPenceresi"] = b


avatar_baglantilari()
# The settings, mode, difficulty, boss and loading windows.
BASLANGIC_ALANLARI = arayuz_baslangic.uygula(sys.modules[__name__])
arayuz_toplist.baglantilar(BINDINGS)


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
    karakter_modeli.yaz()
    includes, placed = ["scenes/KarakterModeli.json"], []
    for fname, templates, on_canvas in WINDOW_FILES:
        dump(os.path.join(WINDOWS, fname + ".json"), {"templates": templates}, "Menu window " + fname + ".")
        includes.append("scenes/arayuz/" + fname + ".json")
        if on_canvas:
            for t in templates[:1]:
                inst = {"instance": t["name"]}
                b = BINDINGS.get(t["name"])
                if b:
                    inst["overrides"] = {p: bind(call) if isinstance(call, str) else call for p, call in b.items()}
                if t["name"] in ROOT_BINDINGS:
                    inst["fields"] = bind(ROOT_BINDINGS[t["name"]])["fields"]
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

    gorevler_content.resimleri_yaz(ROOT)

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
