"""The quests window of the menu scene "Arayuz", imported by arayuz_content.py: the window with its
two tabs, lists and bonus containers, the three box templates, the controller's quest fields, the
claim sounds and the quest pictures (sprite set assets/sprites/gorevler.json with its PNGs).

The boxes are made by code from the templates: each names its children as the code looks for them.
A claim button binds its click to GorevlerOdulAlButon.tiklandi and its press to basildi (0 small
sound, 1 big sound) on itself.
"""
import os
import struct
import zlib

W = "gorevlerPencereGO/gorevlerPencereGOPanel/"
GUN = W + "GunlukGorevlerAnaKapsayici/"
HAF = W + "HaftalikGorevlerAnaKapsayici/"

GOREV_TURU = 19       # quest types 0 to 18
YARATIK_SAYISI = 47   # creature kinds 0 to 46
ODUL_SAYISI = 6       # gold, normal, epic and titan chest, clover, book
KUTU = (1100, 110)    # one quest box; the list lays them out in one column


def _a():
    """The layout helpers of arayuz_content.py, which imports this module while it defines them."""
    import sys
    m = sys.modules.get("arayuz_content")
    return m if m is not None and hasattr(m, "ui") else sys.modules["__main__"]


def _ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["component"] = comp
    return r


# ---------------------------------------------------------------------------------------------
# Window


def _liste(name):
    a = _a()
    grid = {"type": "GridLayoutGroup", "fields": {"cellSize": list(KUTU), "spacing": [0, 8], "constraint": 1,
                                                  "constraintCount": 1, "childAlignment": 1}}
    return a.ui(name, [a.rt((0, 60), (1100, 470)), grid])


def _hepsi_kapsayici(name, onek):
    a = _a()
    # Child 0 the frame, child 1 the placeholder the first bonus box replaces.
    return a.ui(name, [a.rt((0, -255), KUTU)], [
        a.box(onek + "HepsiCerceve", (0, 0), (KUTU[0] + 12, KUTU[1] + 12), (0.9, 0.75, 0.2, 1)),
        a.ui(onek + "HepsiYerTutucu", [a.rt((0, 0), KUTU)]),
    ])


def _tab(name, pos, baslik, odak, odak_acik):
    a = _a()
    # The captions until the language is applied to the menu.
    return a.ui(name, [a.rt(pos, (300, 80)), a.text(baslik, 34), {"type": "Button"}], [
        a.pic(odak, (0, -45), (300, 8), active=odak_acik, color=(0.9, 0.75, 0.2, 1))])


def pencere():
    a = _a()
    return a.window("gorevlerPencereGO", [
        a.lbl("GorevlerBaslikMetin", (0, 350), (600, 70), "MISSIONS", fs=44),
        _tab("gorevlerGunlukTabiGO", (-200, 270), "DAILY", "GunlukFocus", True),
        a.badge("gunlukGorevlerTabiAlram", "gunlukGorevlerTabiAlramText", (-0, 0)) | {
            "components": [a.rt((-60, 300), (44, 44)), a.image((0.9, 0.15, 0.15, 1))]},
        _tab("gorevlerHaftalikTabiGO", (200, 270), "WEEKLY", "HaftalikFocus", False),
        a.badge("haftalikGorevlerTabiAlram", "haftalikGorevlerTabiAlramText", (0, 0)) | {
            "components": [a.rt((340, 300), (44, 44)), a.image((0.9, 0.15, 0.15, 1))]},
        a.ui("GunlukGorevlerAnaKapsayici", [a.rt((0, -70), (1150, 620))], [
            _liste("gorevlerGunlukListeGO"),
            _hepsi_kapsayici("gunlukGorevHepsiTamamlanmisKapsayiciGO", "Gunluk")]),
        a.ui("HaftalikGorevlerAnaKapsayici", [a.rt((0, -70), (1150, 620))], [
            _liste("gorevlerHaftalikListeGo") | {"active": False},
            _hepsi_kapsayici("haftalikGorevHepsiTamamlanmisKapsayiciGO", "Haftalik") | {"active": False}]),
        a.button("GorevlerGeriButon", (-540, 340), (110, 90), color=(0.9, 0.4, 0.4, 1), sprite=a.GERI),
    ])


# Buttons of the window bound to the controller, by their path below the window.
BINDINGS = {
    "gorevlerPencereGOPanel/gorevlerGunlukTabiGO": "GorevlerGunlukTabiTiklandi",
    "gorevlerPencereGOPanel/gorevlerHaftalikTabiGO": "GorevlerHaftalikTabiTiklandi",
    "gorevlerPencereGOPanel/GorevlerGeriButon": "AnaMenuGorevlerGeriTiklandi",
}


# ---------------------------------------------------------------------------------------------
# Box templates


def _odul_butonu(name, metin, buyukluk, color):
    """A claim button: its click pays, its press plays the claim sound."""
    a = _a()
    me = _ref(name)
    return a.ui(name, [a.rt((440, 0), (170, 80)), a.image(color),
                       {"type": "Button", "fields": {"onClickTargets": [me],
                                                     "onClickCalls": ["GorevlerOdulAlButon.tiklandi"]}},
                       {"type": "EventTrigger", "fields": {"onPointerDownTargets": [me],
                                                           "onPointerDownCalls": ["GorevlerOdulAlButon.basildi(%d)"
                                                                                  % buyukluk]}},
                       {"type": "GorevlerOdulAlButon"}],
                [a.label(metin, "", 26)], active=False)


def _alindi_etiketi():
    a = _a()
    return a.ui("OdulAlindiEtiket", [a.rt((440, 0), (170, 80)), a.image((0.3, 0.3, 0.3, 1))],
                [a.label("OdulAlindiEtiketText", "", 26)], active=False)


def _ortak(ikon=True):
    a = _a()
    kids = []
    # Without an icon (the bonus box) the texts keep left of its three reward pictures.
    x, w = (-130, 560) if ikon else (-250, 440)
    if ikon:
        # The code sizes the icon's longer side to 180; its holder shows it at half that.
        kids.append(a.ui("IkonTutucu", [a.rt((-480, 0), (180, 180))], [a.pic("GorevIkon", (0, 0), (180, 180), "gorev_0")])
                    | {"scale": 0.5})
    kids += [a.lbl("GorevBaslik", (x, 28), (w, 44), fs=30), a.lbl("GorevAciklama", (x, -10), (w, 34), fs=22),
             a.pic("OdulGorseli", (250, 8), (64, 64), "gorev_odul_0"), a.lbl("OdulMetni", (250, -38), (130, 28), fs=22)]
    return kids


def tamamlanmamis():
    a = _a()
    slider = a.ui("SliderFill", [a.rt((-130, -40), (560, 18)), a.image((0.1, 0.1, 0.1, 1)),
                                 {"type": "Slider", "fields": {"interactable": False, "fillRect": _ref(
                                     "SliderDolgu", "RectTransform"), "minValue": 0, "maxValue": 1}}],
                  [a.ui("SliderDolgu", [a.stretch(), a.image((0.2, 0.8, 0.3, 1))]),
                   a.lbl("SliderMetin", (0, 0), (200, 18), fs=16)])
    return a.ui("tamamlanmamisGorevOrnek", [a.rt((0, 0), KUTU), a.image((0.15, 0.15, 0.22, 1))], _ortak() + [slider])


def tamamlanmis():
    a = _a()
    return a.ui("tamamlanmisGorevOrnek", [a.rt((0, 0), KUTU), a.image((0.17, 0.24, 0.17, 1))], _ortak() + [
        _odul_butonu("Button_Claim_Green", "OduluAlButonuMetni", 0, (0.2, 0.7, 0.3, 1)) | {"active": True},
        _alindi_etiketi()])


def komple():
    a = _a()
    kids = _ortak(ikon=False) + [
        a.pic("OdulYoncaGorseli", (60, 8), (64, 64), "yonca"), a.lbl("OdulYoncaMiktari", (60, -38), (100, 28), "x3", fs=22),
        a.pic("OdulKitapGorseli", (150, 8), (64, 64), "kitap"), a.lbl("OdulKitapMiktari", (150, -38), (100, 28), "x3", fs=22),
        a.lbl("KalanSureBaslik", (-330, -42), (260, 26), fs=18), a.lbl("KalanZamanMetin", (-120, -42), (200, 26), fs=18),
        _odul_butonu("Button_Claim_Yellow", "OdulAlButonText", 1, (0.9, 0.75, 0.2, 1)),
        _alindi_etiketi()]
    return a.ui("kompleTamamlamaOrnek", [a.rt((0, 0), KUTU), a.image((0.25, 0.2, 0.1, 1))], kids)


def sablonlar():
    """The window first (placed on the canvas), then the three box templates."""
    return [pencere(), tamamlanmamis(), tamamlanmis(), komple()]


# ---------------------------------------------------------------------------------------------
# Controller fields


def controller_fields(c):
    a = _a()
    lobby_btn = c + "Lobby/sagMenuGO/SideSubMenu/Button_Gorevler/"
    return {
        "anaMenuGorevlerAlram": _ref(lobby_btn + "anaMenuGorevlerAlram"),
        "anaMenuGorevlerAlramText": _ref(lobby_btn + "anaMenuGorevlerAlram/anaMenuGorevlerAlramText", "Text"),
        "gunlukGorevlerTabiAlram": _ref(c + W + "gunlukGorevlerTabiAlram"),
        "gunlukGorevlerTabiAlramText": _ref(c + W + "gunlukGorevlerTabiAlram/gunlukGorevlerTabiAlramText", "Text"),
        "haftalikGorevlerTabiAlram": _ref(c + W + "haftalikGorevlerTabiAlram"),
        "haftalikGorevlerTabiAlramText": _ref(c + W + "haftalikGorevlerTabiAlram/haftalikGorevlerTabiAlramText",
                                               "Text"),
        "gorevlerGunlukListeGO": _ref(c + GUN + "gorevlerGunlukListeGO"),
        "gorevlerHaftalikListeGo": _ref(c + HAF + "gorevlerHaftalikListeGo"),
        "gunlukGorevHepsiTamamlanmisKapsayiciGO": _ref(c + GUN + "gunlukGorevHepsiTamamlanmisKapsayiciGO"),
        "haftalikGorevHepsiTamamlanmisKapsayiciGO": _ref(c + HAF + "haftalikGorevHepsiTamamlanmisKapsayiciGO"),
        "GunlukGorevlerAnaKapsayici": _ref(c + W + "GunlukGorevlerAnaKapsayici"),
        "HaftalikGorevlerAnaKapsayici": _ref(c + W + "HaftalikGorevlerAnaKapsayici"),
        "gorevlerGunlukTabiGO": _ref(c + W + "gorevlerGunlukTabiGO"),
        "gorevlerHaftalikTabiGO": _ref(c + W + "gorevlerHaftalikTabiGO"),
        "pasifGorevTabiRenk": [150, 150, 150, 255],
        "tamamlanmamisGorevOrnek": {"template": "tamamlanmamisGorevOrnek"},
        "tamamlanmisGorevOrnek": {"template": "tamamlanmisGorevOrnek"},
        "kompleTamamlamaOrnek": {"template": "kompleTamamlamaOrnek"},
        "gorevGorselleriList": ["gorev_%d" % i for i in range(GOREV_TURU)],
        "yaratikGorselleriList": ["yaratik_%d" % i for i in range(YARATIK_SAYISI)],
        "gorevOdulGorselleriList": ["gorev_odul_%d" % i for i in range(ODUL_SAYISI)],
    }


# ---------------------------------------------------------------------------------------------
# Sounds


def sesler():
    def kaynak(name, clip):
        return {"name": name, "components": [
            {"type": "AudioSource", "fields": {"clip": clip, "playOnAwake": False, "loop": False}}]}
    return {"name": "Sesler_Muzikler", "children": [kaynak("GorevAlBuyuk", "menu_gorev_al_buyuk"),
                                                    kaynak("GorevAlKucuk", "menu_gorev_al_kucuk")]}


def ses_ornekleri(nota, kaydir):
    """The claim sounds: a short rising chirp, and a longer one ending on a chord for a bonus."""
    buyuk = kaydir(400, 900, 0.35, 0.5) + [x + y for x, y in zip(nota(784, 0.5, 0.3, 4.0), nota(988, 0.5, 0.3, 4.0))]
    return [("menu_gorev_al_kucuk", kaydir(500, 800, 0.18, 0.45)), ("menu_gorev_al_buyuk", buyuk)]


# ---------------------------------------------------------------------------------------------
# Pictures: flat-coloured cards of the sizes the icons really have (wide, tall and square), so the
# window's aspect-keeping sizing shows.


def _boyut(i, cesit):
    return [(300, 150), (100, 200), (160, 160), (240, 180), (150, 225)][(i * 7 + cesit) % 5]


def _renk(i, taban):
    return tuple(int(40 + (taban[k] * 37 + i * (53 + 31 * k)) % 200) for k in range(3))


def _png(path, w, h, rgb):
    """A solid card with a darker frame, 8-bit RGB."""
    ic = bytes(rgb)
    kenar = bytes(c // 2 for c in rgb)
    b = max(2, min(w, h) // 16)
    satirlar = []
    for y in range(h):
        if y < b or y >= h - b:
            satirlar.append(b"\x00" + kenar * w)
        else:
            satirlar.append(b"\x00" + kenar * b + ic * (w - 2 * b) + kenar * b)
    veri = zlib.compress(b"".join(satirlar), 9)

    def parca(tur, icerik):
        return struct.pack(">I", len(icerik)) + tur + icerik + struct.pack(">I", zlib.crc32(tur + icerik) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + parca(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                parca(b"IDAT", veri) + parca(b"IEND", b""))


def resimleri_yaz(root):
    import json
    klasor = os.path.join(root, "assets", "sprites", "gorevler")
    os.makedirs(klasor, exist_ok=True)
    girdiler = []
    for onek, sayi, cesit, taban in (("gorev_", GOREV_TURU, 0, (3, 5, 7)), ("yaratik_", YARATIK_SAYISI, 2, (6, 2, 4)),
                                     ("gorev_odul_", ODUL_SAYISI, 4, (9, 8, 1))):
        for i in range(sayi):
            isim = onek + str(i)
            w, h = _boyut(i, cesit)
            _png(os.path.join(klasor, isim + ".png"), w, h, _renk(i, taban))
            girdiler.append({"name": isim, "file": "sprites/gorevler/%s.png" % isim})
    with open(os.path.join(root, "assets", "sprites", "gorevler.json"), "w") as f:
        f.write("{\n  \"sprites\": [\n")
        f.write(",\n".join("    " + json.dumps(g) for g in girdiler))
        f.write("\n  ]\n}\n")
