"""The menu's windows for leaving it and for its settings: the settings window and the flag picker,
the mode and difficulty windows, the boss window, the loading screen with its rival search, the
start positions window with the bar, and the tutorial's loading screen; their buttons bound to the
controller and the controller's fields that point at them.

arayuz_content.py calls uygula() once: it puts these windows in place of its own stand-ins, adds
the bindings and returns the controller fields to merge.
"""

SIRALAMA_KUTUSU = 4
BOSS_SAYISI = 4
# Frames of the start-positions boxes: a rival in mode 0, a rival in mode 1, the player.
CERCEVELER = ["cerceve_rakip_pve", "cerceve_rakip_pvp", "cerceve_oyuncu"]
# By the bosses beaten so far, 0 to 3: the pictures of the next boss, 1 to 4.
BOSS_ODULLERI = ["boss_odul_%d" % (i + 1) for i in range(BOSS_SAYISI)]
BOSS_RESIMLERI = ["boss_tam_%d" % (i + 1) for i in range(BOSS_SAYISI)]
# The picture of each card of the mode and difficulty windows, by card number.
SECIM_RESIMLERI = {"OyunModu": "mod_%d", "Zorluk": "zorluk_%d"}
KAFA_FOTOLARI = ["kafa_foto_%d" % i for i in range(15)]
# Where the camera looks at the four loading avatars while rivals are searched: they stand in a
# row 1.5 in front of the menu avatar.
KAMERA_ARAMA = [0, 1.5, -4.6]

KOK = "Canvas/"


def _toggle_bagla(c, call):
    return {"fields": {"Toggle": {"onValueChangedTargets": [c.ref("ArayuzYonetim")],
                                  "onValueChangedCalls": [c.CALL + call + "(*)"]}}}


def ayarlar(c):
    return c.window("ayarlarPencereGO", [
        c.lbl("AyarlarBaslikMetin", (0, 340), (600, 70), fs=44),
        c.lbl("DilBaslikText", (-300, 230)),
        c.box("BayraklarGrid", (-300, 150), (300, 100), (0, 0, 0, 0), [
            c.button("DilBayragiTr", (-70, 0), (110, 80), color=(1, 1, 1, 1), children=[
                c.pic("DilBayragiTrResim", (0, 0), (100, 70), "tr"),
                c.pic("Icon_checkTr", (40, -30), (40, 40), "onay", active=False)]),
            c.button("DilBayragiEng", (70, 0), (110, 80), color=(1, 1, 1, 1), children=[
                c.pic("DilBayragiEngResim", (0, 0), (100, 70), "gb"),
                c.pic("Icon_checkEng", (40, -30), (40, 40), "onay", active=False)]),
        ]),
        c.lbl("EfeklerMetin", (180, 230), (300, 60)), c.toggle("Toggle_Efektler", (420, 230)),
        c.lbl("MuziklerMetin", (180, 140), (300, 60)), c.toggle("Toggle_Muzikler", (420, 140)),
        c.lbl("AdaptifCamMetin", (180, 50), (300, 60)), c.toggle("Toggle_AdaptifCam", (420, 50)),
        c.button("AyarlarBayrakSecimButonu", (-300, 20), (160, 110), children=[
            c.pic("BayrakGorseli", (0, 0), (120, 80), c.BAYRAK_YOK),
            c.lbl("ayarlarBayrakDegistirEtiketMetin", (0, -75), (300, 40), fs=24)]),
        c.button("AvatarDegistirButon", (-300, -150), (320, 90), children=[c.label("AvatarDegistirButonEtiket", "", 28)]),
        # The wipe button stays hidden: it is for maintenance.
        c.button("silmeButonu", (300, -150), (320, 90), color=(0.6, 0.2, 0.2, 1), active=False,
                 children=[c.label("SilmeButonuMetin", "", 28)]),
        c.button("AyarlarKapatButon", (540, 340), (90, 90), color=(0.9, 0.3, 0.3, 1), sprite=c.KAPAT),
        c.jenerik(),
    ], blocks=True)


def bayrak_secim(c):
    return c.window("bayrakSecimPencere", [
        c.lbl("bayrakDegistirPencereBaslikMetin", (0, 350), (700, 60), fs=40),
        c.ui("bayrakSecimiList", [c.rt((0, -40), (1100, 640)),
                                  {"type": "GridLayoutGroup", "fields": {"cellSize": [160, 130], "spacing": [12, 12]}}]),
        c.button("BayrakSecimKapat", (540, 340), (90, 90), color=(0.9, 0.3, 0.3, 1), sprite=c.KAPAT),
    ], blocks=True)


def bayrak_karti(c):
    return c.ui("bayrakKartiOrnek", [
        c.rt((0, 0), (160, 130)), c.image((0.2, 0.2, 0.25, 1)),
        {"type": "Button", "fields": {"onClickTargets": [c.ref("bayrakKartiOrnek")],
                                      "onClickCalls": ["BayrakKarti.KartTiklandi"]}},
        {"type": "BayrakKarti"}], [
        c.pic("BayrakGorsel", (0, 15), (120, 80), c.BAYRAK_YOK), c.lbl("BayrakIsim", (0, -45), (150, 36), fs=24)])


def secim_penceresi(c, pencere, name, ana_baslik, metin, cerceve, n, basliklar, kart_adlari=None):
    """The mode or difficulty window: one card per choice with its frame, title and description."""
    kids = [c.lbl(ana_baslik, (0, 350), (700, 60), fs=40), c.lbl(metin, (0, 290), (900, 50), fs=28)]
    for i in range(n):
        x = (i - (n - 1) / 2) * 220
        kart = (kart_adlari or {}).get(i, "%sSecim%d" % (name, i))
        extra = [c.ui("mod2TamamlandiMetinGO", [c.rt((0, -150), (200, 40)), c.text("", 22)], active=False)] \
            if kart == "Mod2SecmeButon" else []
        ust = [c.lbl("%sBaslik%d" % (name, i), (0, 105), (190, 40), fs=24)] if basliklar else []
        kids.append(c.button(kart, (x, 0), (200, 260), children=[
            c.pic("%s%d" % (cerceve, i), (0, 0), (210, 270), color=(1, 0.85, 0.2, 1), active=False)] + ust + [
            c.pic("%sResim%d" % (name, i), (0, 30), (120, 120), SECIM_RESIMLERI[name] % i),
            c.lbl("%sAciklama%d" % (name, i), (0, -90), (190, 60), fs=22)] + extra))
    kids.append(c.button(name + "Tamam", (0, -330), (300, 90), "OK", name + "TamamMetin"))
    return c.window(pencere, kids, blocks=True)


def boss(c):
    kids = [c.lbl("BossBaslikMetin", (0, 340), (600, 70), fs=44),
            c.pic("bossPenceresiBossFoto", (-300, 60), (420, 420), BOSS_RESIMLERI[0]),
            c.lbl("bossPenceresiBossIsimMetin", (-300, -190), (520, 60), fs=30),
            c.lbl("bossPenceresiOdulBaslikMetin", (280, 250), (520, 50), fs=30),
            c.pic("bossPenceresiOdulGorseli", (280, 120), (180, 180), BOSS_ODULLERI[0]),
            c.lbl("bossPenceresiOdulAciklamaMetin", (280, -20), (520, 80), fs=24),
            c.lbl("bossPenceresiOldurmeOdulleriBaslikMetin", (280, -110), (520, 50), fs=26)]
    for i in range(BOSS_SAYISI):
        kids.append(c.box("BossKarti%d" % i, ((i - 1.5) * 110 + 280, -190), (100, 100), (0.15, 0.15, 0.22, 1), [
            c.pic("BossResim%d" % i, (0, 0), (80, 80), BOSS_RESIMLERI[i])]))
    kids += [c.button("bossPenceresiButonu", (0, -330), (320, 100), children=[
                 c.label("bossPenceresiButonMetin", "", 30)]),
             c.ui("BossPenceresiLoadingBar", [c.rt((0, -250), (700, 36)), c.image((0.15, 0.18, 0.25, 1)),
                                              {"type": "Slider", "fields": {
                                                  "interactable": False, "value": 0,
                                                  "fillRect": c.ref("Dolgu")}}],
                  [c.ui("Dolgu", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                                                       "pivot": [0, 0.5], "sizeDelta": [0, 0]}},
                                  c.image((0.35, 0.85, 0.35, 1))]),
                   c.label("BossPenceresiLoadingBarMetin", "", 24)], active=False),
             c.button("BossKapat", (540, 340), (90, 90), color=(0.9, 0.3, 0.3, 1), sprite=c.KAPAT)]
    return c.window("bossPenceresi", kids, blocks=True)


def yukleme(c):
    """The rival search: a thin pane over the stage, so the four avatars show through it, with the
    search text above them. It takes the pointer while it is up."""
    return c.ui("yuklemeEkraniGO", [c.stretch(), c.image((0.02, 0.02, 0.05, 0.35))], [
        c.box("rakiplerAraniyorGO", (0, -90), (900, 90), (0.05, 0.05, 0.08, 0.85), [
            c.label("RakiplerAraniyorMetin", "", 40)], anchor=(0.5, 1), active=False)], active=False)


def siralama_kutusu(c, i):
    x = (i - 1.5) * 300
    return c.ui("SiralamaKutusu%d" % i, [c.rt((x, 40), (260, 360)), c.image((1, 1, 1, 1)),
                                         {"type": "Animation", "fields": {
                                             "clips": ["KutuNabiz"], "clipLengths": [0.6],
                                             "clipTracks": ["scale 1.15 > 1"], "playAutomatically": False}}], [
        c.pic("OyuncuFoto", (0, 60), (180, 180), "kafa_foto_0"),
        c.pic("IsimlikBayrak", (-85, -100), (60, 40), c.BAYRAK_YOK),
        c.markupsuz(c.lbl("IsimlikMetin", (25, -100), (180, 44), fs=24))])


def pozisyonlar(c):
    return c.window("baslangicPozisyonlariPencere", [
        c.lbl("baslangicPozisyonlariMetin", (0, 330), (1100, 70), fs=36)] +
        [siralama_kutusu(c, i) for i in range(SIRALAMA_KUTUSU)] + [
        c.ui("yuklemeBari", [c.rt((0, -300), (1000, 44)), c.image((0.15, 0.18, 0.25, 1)),
                             {"type": "Slider", "fields": {"interactable": False, "value": 0,
                                                           "fillRect": c.ref("Dolgu")}}],
             [c.ui("Dolgu", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                                                  "pivot": [0, 0.5], "sizeDelta": [0, 0]}},
                             c.image((0.35, 0.85, 0.35, 1))]),
              c.label("yuklemeBariMetin", "0%", 28)], active=False),
    ], size=(1400, 820), blocks=True)


def tutorial_yukleme(c):
    return c.ui("tutorialYuklemeEkrani", [c.stretch(), c.image((0.05, 0.05, 0.08, 1))], [
        c.lbl("TutorialYuklemeMetin", (0, -420), (800, 60), t="...")], active=False)


def pencereler(c):
    """File name and templates of each window, in the order they lie on the canvas."""
    return {
        "Ayarlar": [ayarlar(c), bayrak_karti(c)],
        "BayrakSecim": [bayrak_secim(c)],
        "OyunModu": [secim_penceresi(c, "modModArayuz", "OyunModu", "oyunModuAnaBaslik", "modArayuzMetin", "ModCerceve",
                                     3, False, {2: "Mod2SecmeButon"})],
        "Zorluk": [secim_penceresi(c, "zorlukModArayuz", "Zorluk", "oyunZorlukAnaBaslik", "zorlukArayuzMetin",
                                   "ZorlukCerceve", 5, True)],
        "Boss": [boss(c)],
        "Yukleme": [yukleme(c)],
        "Pozisyonlar": [pozisyonlar(c)],
        "TutorialYukleme": [tutorial_yukleme(c)],
    }


def baglantilar(c):
    """Buttons bound to the controller, by window (the path below the window)."""
    mod = "modModArayuzPanel/"
    zor = "zorlukModArayuzPanel/"
    ay = "ayarlarPencereGOPanel/"
    b = {
        "modModArayuz": {mod + ("Mod2SecmeButon" if i == 2 else "OyunModuSecim%d" % i): "OyunModuDegistir(%d)" % i
                         for i in range(3)} | {mod + "OyunModuTamam": "ModDegistirTamamButonuTiklandi"},
        "zorlukModArayuz": {zor + "ZorlukSecim%d" % i: "ZorlukDegistir(%d)" % i for i in range(5)} |
                           {zor + "ZorlukTamam": "ZorlukDegistirTamamButonuTiklandi"},
        "ayarlarPencereGO": {
            ay + "BayraklarGrid/DilBayragiTr": "DilBayragiTiklandi(0)",
            ay + "BayraklarGrid/DilBayragiEng": "DilBayragiTiklandi(1)",
            ay + "AyarlarBayrakSecimButonu": "AyarlarBayrakSecimButonuTiklandi",
            ay + "AvatarDegistirButon": "AvatarSecimPenceresiAc",
            ay + "silmeButonu": "SilmeButonuTiklandi",
            ay + "AyarlarKapatButon": "AyarlarPenceresiKapatTiklandi",
            ay + "Toggle_Efektler": _toggle_bagla(c, "SesEfektleriniDegistir"),
            ay + "Toggle_Muzikler": _toggle_bagla(c, "MuzikleriDegistir"),
            ay + "Toggle_AdaptifCam": _toggle_bagla(c, "AdaptifKameraDegistir")},
        "bayrakSecimPencere": {"bayrakSecimPencerePanel/BayrakSecimKapat": "BayrakSecimPencereGeriTiklandi"},
        "bossPenceresi": {"bossPenceresiPanel/bossPenceresiButonu": "BossSaldirButonuTiklandi",
                          "bossPenceresiPanel/BossKapat": "BossPenceresiGeriTiklandi"},
    }
    lobi = {"Button_Battle": "BaslaButonuTiklandi(0)", "Button_Tutorial": "OgreticiButonuTiklandi",
            "Button_OyunModu": "ModDegistirButonuTiklandi", "Button_Zorluk": "ZorlukDegistirButonuTiklandi",
            "AyarlarButon": "AyarlarButonuTiklandi"}
    return b, lobi


def controller_fields(c):
    k = KOK
    poz = k + "baslangicPozisyonlariPencere/baslangicPozisyonlariPencerePanel/"
    bp = k + "bossPenceresi/bossPenceresiPanel/"
    zor = k + "zorlukModArayuz/zorlukModArayuzPanel/"
    mod = k + "modModArayuz/modModArayuzPanel/"
    return {
        "yuklemeSahneGO": c.ref(k + "yuklemeEkraniGO"),
        "rakiplerAraniyorGO": c.ref(k + "yuklemeEkraniGO/rakiplerAraniyorGO"),
        "yuklemeSahnesiAvatarlari": [c.ref("YuklemeAvatar%d" % i) for i in range(4)],
        "yuklemeSahnesiKopekleri": [c.ref("YuklemeKopek%d" % i) for i in range(4)],
        "yuklemeIsimlikleriGO": [c.ref("YuklemeAvatar%d/YuklemeIsimlik" % i) for i in range(4)],
        "yuklemeBayraklari": [c.ref("YuklemeAvatar%d/YuklemeIsimlik/IsimlikBayrak" % i, "Image") for i in range(4)],
        "pozisyonlarPencereGO": c.ref(k + "baslangicPozisyonlariPencere"),
        "siralamaKutulari": [c.ref(poz + "SiralamaKutusu%d" % i) for i in range(SIRALAMA_KUTUSU)],
        "kafaFotolari": KAFA_FOTOLARI,
        "pozisyonCerceveleri": CERCEVELER,
        "yuklemeBari": c.ref(poz + "yuklemeBari", "Slider"),
        "yuklemeBariMetin": c.ref(poz + "yuklemeBari/yuklemeBariMetin", "Text"),
        "egitimYukleniyorEkrani": c.ref(k + "tutorialYuklemeEkrani"),
        "kameraOyuncularAraniyorPozisyon": KAMERA_ARAMA,
        "bossPenceresiOdulGorseli": c.ref(bp + "bossPenceresiOdulGorseli", "Image"),
        "bossOdulGorselleri": BOSS_ODULLERI,
        "bossPenceresiBossFoto": c.ref(bp + "bossPenceresiBossFoto", "Image"),
        "bosTamBoyGorseller": BOSS_RESIMLERI,
        "bossPenceresiButonu": c.ref(bp + "bossPenceresiButonu"),
        "BossPenceresiLoadingBarSlider": c.ref(bp + "BossPenceresiLoadingBar", "Slider"),
        "BossPenceresiLoadingBarMetin": c.ref(bp + "BossPenceresiLoadingBar/BossPenceresiLoadingBarMetin", "Text"),
        "oyunZorlukBasliklari": [c.ref(zor + "ZorlukSecim%d/ZorlukBaslik%d" % (i, i), "Text") for i in range(5)],
        "oyunZorlukAciklamalari": [c.ref(zor + "ZorlukSecim%d/ZorlukAciklama%d" % (i, i), "Text") for i in range(5)],
        "oyunModuAciklamalari": [c.ref(mod + ("Mod2SecmeButon" if i == 2 else "OyunModuSecim%d" % i) +
                                      "/OyunModuAciklama%d" % i, "Text") for i in range(3)],
    }


def uygula(c):
    """Puts this module's windows and bindings into the menu generator `c` (its module); returns
    the controller fields to add."""
    yeni = pencereler(c)
    c.WINDOW_FILES[:] = [(f, yeni.get(f, t), on) for f, t, on in c.WINDOW_FILES]
    b, lobi = baglantilar(c)
    for pencere, cagrilar in b.items():
        c.BINDINGS.setdefault(pencere, {}).update(cagrilar)
    c.BINDINGS["Lobby"].update(lobi)
    return controller_fields(c)
