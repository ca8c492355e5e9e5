"""The rankings window and the rating window of the menu scene "Arayuz", imported by
arayuz_content.py: both windows, the rankings row template, the controller's fields for them and
their button bindings.

Each tab's page ("TopListScroll<i>") holds a scroll area: a clipped viewport ("TopListGorunum<i>")
whose content is the row container, laid out in one column, so a list of a hundred rows can be
dragged through. The own row, the loading text and the remaining time lie on the page outside
the scroll area. Labels the menu's language step writes carry the names it looks for.
"""
import gorevler_content

W = "toplistPencereGo/toplistPencereGoPanel/"
R = "ratePencereGO/ratePencereGOPanel/"
SEKMELER = ["topListGunlukTabBaslik", "topListHaftalikTabBaslik", "topListAylikTabBaslik"]
SATIR = (1080, 80)  # one ranked row


# The layout helpers of arayuz_content.py and the reference maker, shared with the quests window.
_a = gorevler_content._a
_ref = gorevler_content._ref


def _madalyalar(a, x):
    return [a.pic("AltinMadalya", (x, 0), (60, 60), "madalya_altin", active=False),
            a.pic("GumusMadalya", (x, 0), (60, 60), "madalya_gumus", active=False),
            a.pic("BronzMadalya", (x, 0), (60, 60), "madalya_bronz", active=False)]


def _sayfa(a, i):
    grid = {"type": "GridLayoutGroup", "fields": {"cellSize": list(SATIR), "spacing": [0, 6], "constraint": 1,
                                                  "constraintCount": 1, "childAlignment": 1,
                                                  "paddingTop": 4}}
    kaydirma = {"type": "ScrollRect", "fields": {"content": _ref("TopListListeKapsayici%d" % i), "vertical": True,
                                                 "horizontal": False}}
    gorunum = a.ui("TopListGorunum%d" % i, [a.rt((0, 55), (1100, 450)), a.image((1, 1, 1, 0.02)), kaydirma], [
        a.ui("TopListListeKapsayici%d" % i, [a.stretch(), grid])])
    kendi = a.ui("TopListOyuncuListeElemani%d" % i, [a.rt((0, -230), (1100, 90)), a.image((0.2, 0.3, 0.5, 1))],
                 _madalyalar(a, -480) + [
                     a.lbl("OyuncuSira", (-480, 0), (100, 60)),
                     a.pic("OyuncuBayrak", (-380, 0), (80, 54), a.BAYRAK_YOK),
                     a.markupsuz(a.lbl("OyuncuNick", (-100, 0), (400, 60))),
                     a.markupsuz(a.lbl("OyuncuKupaSayisi", (400, 0), (200, 60)))], active=False)
    yukleniyor = a.ui("TopListYukleniyor%d" % i, [a.rt((0, 55), (500, 70))], [
        a.label("topListYukleniyorMetin%d" % i, "Loading...", 30)])
    kalan = a.ui("TopListKalanSureMetinGO%d" % i, [a.rt((330, 0), (380, 50))], [
        a.label("TopListKalanSureMetin%d" % i, "", 24)])
    return a.ui("TopListScroll%d" % i, [a.rt((0, -60), (1100, 560))], [gorunum, yukleniyor, kendi, kalan],
                active=(i == 0))


def toplist():
    a = _a()
    tabs = []
    for i in range(3):
        tabs.append(a.button("TopListTab%d" % i, ((i - 1) * 320, 290), (300, 80), children=[
            a.label(SEKMELER[i], ["Daily", "Weekly", "Monthly"][i], 28),
            a.pic("TopListTabFokus%d" % i, (0, -45), (300, 10), active=(i == 0))]))
    sure = a.ui("topListKalanSureBaslik", [a.rt((100, 230), (380, 50))], [
        a.label("topListKalanSureBaslikMetin", "Time left:", 24)])
    return a.window("toplistPencereGo", [a.lbl("toplistPencereBaslik", (0, 360), (600, 60), "Rankings", fs=40)] +
                    tabs + [sure] + [_sayfa(a, i) for i in range(3)] +
                    [a.button("ToplistKapat", (540, 340), (90, 90), color=(0.9, 0.3, 0.3, 1), sprite=a.KAPAT)])


def toplist_satiri():
    a = _a()
    eleman = {"type": "TopListElemani", "fields": {"siralamaMetin": _ref("SiralamaMetin", "Text"),
                                                   "isimMetin": _ref("SatirNick", "Text"),
                                                   "puanMetin": _ref("SatirPuan", "Text")}}
    return a.ui("topListElemaniOrnek", [a.rt((0, 0), SATIR), a.image((0.15, 0.15, 0.22, 1)), eleman],
                _madalyalar(a, -480) + [
                    a.lbl("SiralamaMetin", (-480, 0), (100, 60)),
                    a.pic("Bayrak", (-380, 0), (80, 54), a.BAYRAK_YOK),
                    a.markupsuz(a.lbl("SatirNick", (-100, 0), (400, 60))),
                    a.markupsuz(a.lbl("SatirPuan", (400, 0), (200, 60)))])


def rate():
    a = _a()
    stars = [a.button("RateYildiz%d" % i, ((i - 2) * 130, 40), (110, 110), color=(1, 1, 1, 0.8235294))
             for i in range(5)]
    for s in stars:
        for c in s["components"]:
            if c["type"] == "Image":
                c["fields"]["sprite"] = "yildiz_bos"
    return a.window("ratePencereGO", [
        a.lbl("rateMavimetin", (0, 230), (800, 70), fs=40),
        a.lbl("rateBeyazMetin", (0, 150), (800, 60), fs=30)] + stars + [
        a.ui("rateButton", [a.rt((0, -160), (320, 100))], [
            a.button("rewiewEvetButonu", (0, 0), (320, 100), children=[a.label("rateEvetButonMetin", "", 30)])],
            active=False),
        a.button("RateKapat", (440, 240), (90, 90), color=(0.9, 0.3, 0.3, 1), sprite=a.KAPAT),
    ], size=(1000, 620), blocks=True)


def pencereler():
    """The window files: (file, templates, placed on the canvas)."""
    return [("Toplist", [toplist(), toplist_satiri()], True), ("Rate", [rate()], True)]


def controller_fields(c):
    s = c + W + "TopListScroll%d"
    return {
        "toplistPencereGo": _ref(c + "toplistPencereGo"),
        "topListScroll": [_ref(s % i) for i in range(3)],
        "topListListeKapsayici": [_ref((s + "/TopListGorunum%d/TopListListeKapsayici%d") % (i, i, i))
                                  for i in range(3)],
        "topListYukleniyorGO": [_ref((s + "/TopListYukleniyor%d") % (i, i)) for i in range(3)],
        "topListOyuncuListeElemani": [_ref((s + "/TopListOyuncuListeElemani%d") % (i, i)) for i in range(3)],
        "topListTabMetinler": [_ref(c + W + "TopListTab%d/%s" % (i, SEKMELER[i]), "Text") for i in range(3)],
        "topListTabFokuslar": [_ref(c + W + "TopListTab%d/TopListTabFokus%d" % (i, i)) for i in range(3)],
        "topListKalanSureMetinler": [_ref((s + "/TopListKalanSureMetinGO%d/TopListKalanSureMetin%d") % (i, i, i),
                                          "Text") for i in range(3)],
        "topListKalanSureMetinGOlar": [_ref((s + "/TopListKalanSureMetinGO%d") % (i, i)) for i in range(3)],
        "topListElemaniOrnek": {"template": "topListElemaniOrnek"},
        "ratePencereGO": _ref(c + "ratePencereGO"),
        "rateYildizImageleri": [_ref(c + R + "RateYildiz%d" % i, "Image") for i in range(5)],
        "rateDoluYildiz": "yildiz_dolu",
        "rateBosYildiz": "yildiz_bos",
        "rateButton": _ref(c + R + "rateButton"),
        "rewiewEvetButonu": _ref(c + R + "rateButton/rewiewEvetButonu"),
    }


def baglantilar(bindings):
    """The rankings button of the lobby and both windows' buttons (paths below each window)."""
    bindings["Lobby"]["ToplistOrta"] = "ToplistTiklandi"
    w, r = W.split("/", 1)[1], R.split("/", 1)[1]
    b = {w + "TopListTab%d" % i: "TopListTabiTiklandi(%d)" % i for i in range(3)}
    b[w + "ToplistKapat"] = "ToplistPencereKapat"
    bindings["toplistPencereGo"] = b
    y = {r + "RateYildiz%d" % i: "RateYildizTiklandi(%d)" % i for i in range(5)}
    y[r + "rateButton/rewiewEvetButonu"] = "RateGonderTiklandi"
    y[r + "RateKapat"] = "RewiewKapat"
    bindings["ratePencereGO"] = y
