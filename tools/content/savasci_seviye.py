"""The fighter's levels and boss perks, for savasci_content.py: the level-up cards with their
ability pictures, the panel and pick sounds, the health button, the ammunition panel that the
offer hides, and the electric arc's template (a lightning effect between a start and an end
point that switches itself off a moment after it shows).

H is the generator's module (its ui, image and text helpers), set before use."""

H = None

# Sound objects under "SesNesneleri": (object, clip).
SOUNDS = [("LevelUpPanelSes0", "savasci_seviye_panel_0"), ("LevelUpPanelSes1", "savasci_seviye_panel_1"),
          ("LevelUpPanelSes2", "savasci_seviye_panel_2"), ("LevelSecimTamamSes", "savasci_seviye_secim"),
          ("ElektrikArkiSes", "savasci_elektrik_ark")]

# One picture per ability row (row 17 is never offered).
ABILITY_PICTURES = ["mac_yetenek_%d" % i for i in range(18)]


def sound(name):
    return {"ref": name, "component": "AudioSource"}


def level_sounds():
    return SOUNDS


def level_fields():
    return {
        "yetenekGorselleri": ABILITY_PICTURES,
        "levelUpPanelSesleri": [sound("LevelUpPanelSes%d" % i) for i in range(3)],
        "levelSecimTamamSes": sound("LevelSecimTamamSes"),
        "elektrikArkiSes": sound("ElektrikArkiSes"),
        "elektrikArki": {"template": "ElektrikArkiOrnek"},
        "atesEtmeHizKatsayisi": 1,
        "paraDusurmeMiktari": 0,
    }


def arc_template():
    """The lightning between the fighter (its start point is carried 1.3 above the fighter) and
    the target's aim point (the end point is hung there while it strikes)."""
    return {"name": "ElektrikArkiOrnek",
            "components": [{"type": "LightningEffect", "fields": {
                "startPoint": {"ref": "ArkBaslangic"}, "endPoint": {"ref": "ArkBitis"},
                "segments": 10, "color": [0.55, 0.8, 1, 1], "width": 0.12}},
                {"type": "ElektrikArki"}],
            "children": [{"name": "ArkBaslangic"}, {"name": "ArkBitis"}]}


def cards():
    """The two cards of the level-up panel: each a button with its picture and name."""
    out = []
    for i in range(2):
        name = "YetenekSecimButonu%d" % i
        out.append(H.ui(name, (300, 360), (-170 + 340 * i, 0),
                        [H.image([0.15, 0.15, 0.2, 0.95]),
                         {"type": "Button", "fields": {"onClickTargets": [{"ref": name}],
                                                       "onClickCalls": ["YetenekSecimButonu.tiklandi"]}},
                         {"type": "YetenekSecimButonu"}],
                        [H.ui("YetenekGorseli%d" % i, (160, 160), (0, 60), [H.image([1, 1, 1, 1], ABILITY_PICTURES[0])]),
                         H.ui("YetenekMetni%d" % i, (280, 80), (0, -100), [H.text("", 26)])]))
    return out


def ammunition_panel(pieces):
    """The magazine widget's pieces gathered in one screen-wide panel, hidden while the cards show."""
    return H.ui("MermiSayisiPaneli", (0, 0), amin=(0, 0), amax=(1, 1), children=pieces)


def health_button():
    """The one-shot health button of a fighter that beat four bosses; off until the match shows it.
    Left of the fire button; the fighter binds its click when it finds the button."""
    return H.ui("SaglikButonu", (110, 110), (-300, 330), [H.image([0.35, 0.85, 0.3, 0.95], "daire"), {"type": "Button"}],
                [H.ui("SaglikButonuArti", (60, 60), (0, 0), [H.text("+", 56)])],
                amin=(1, 0), amax=(1, 0), active=False)
