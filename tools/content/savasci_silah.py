"""The fighter's weapons, slots, magazines and worn things, for savasci_content.py: the held
models, the worn bags, hats, armour and hair under a hat, the weapon and pickup sounds, the slot
template, the magazine widget and armour bar of the match screen.

Names are the contract with the code: held models and ground pieces carry the weapon names,
worn bags contain the bag items' names and hats are named as the hat items; every worn thing
carries "_Attach_" and every held model "_Wep_", so drawing a character leaves them off; no object
name contains another name the fighter searches for. H is the generator's module (its ui, image
and text helpers), set before use."""

H = None

# The eight held models in the fighter's list order; firearms have a muzzle at the barrel's end.
HELD = [("SM_Wep_Pistol_Revolver_01", 0.3), ("SM_Wep_Pistol_Heavy_01", 0.32), ("SM_Wep_Revolver_Snub_01", 0.24),
        ("SM_Wep_Rifle_Assault_01", 0.8), ("SM_Wep_Grenade_01", 0), ("SM_Wep_Shotgun_01", 0.85),
        ("SM_Wep_Sniper_01", 1.0), ("SM_Wep_Fireaxe_01", 0)]

WORN = {
    "AvatarCanta": ["Sirt_Attach_SM_PickUp_Bag_%02d" % i for i in range(1, 4)],
    "AvatarSapka": ["SM_Chr_Attach_Hat_Cap_01", "SM_Chr_Attach_Hat_Football_01", "SM_Char_Attach_Hat_Helmet_02_A"],
    "AvatarZirhErkek": ["Chr_Attach_Zirh_Erkek_%02d" % i for i in range(1, 4)],
    "AvatarZirhKadin": ["Chr_Attach_Zirh_Kadin_%02d" % i for i in range(1, 4)],
}
HAIR_UNDER_HAT = ["Chr_Attach_SacSapkaAlti_Erkek", "Chr_Attach_SacSapkaAlti_KadinNormal",
                  "Chr_Attach_SacSapkaAlti_KadinYesil"]

# Sound objects under "SesNesneleri": (object, clip).
SOUNDS = [
    ("TabancaSlotSes0", "savasci_slot_tabanca"), ("TabancaSlotSes1", "savasci_slot_tabanca"),
    ("TabancaSlotSes2", "savasci_slot_tabanca"), ("TufekSlotSes", "savasci_slot_tufek"),
    ("BombaSlotSes", "savasci_slot_bomba"), ("SniperSlotSes", "savasci_slot_sniper"),
    ("BaltaSlotSes", "savasci_slot_balta"), ("PompaliSlotSes", "savasci_slot_pompali"),
    ("SarjorTabancaSes", "savasci_sarjor_tabanca"), ("SarjorPompaliSes", "savasci_sarjor_pompali"),
    ("SarjorTufekSes", "savasci_sarjor_tufek"),
    ("TabancaMermisiToplaSes", "savasci_topla_mermi"), ("TufekMermisiToplaSes", "savasci_topla_mermi"),
    ("PompaliMermisiToplaSes", "savasci_topla_mermi"), ("CantaToplaSes", "savasci_topla_esya"),
    ("ZirhToplaSes", "savasci_topla_esya"), ("SapkaToplaSes", "savasci_topla_esya"),
    ("SaglikAlSes", "savasci_topla_saglik"), ("LevelAtlaSes", "savasci_seviye_atla"),
    ("XpToplaSes0", "savasci_topla_xp"), ("XpToplaSes1", "savasci_topla_xp_2"), ("ParaToplaSes0", "savasci_topla_para"),
    ("ParaToplaSes1", "savasci_topla_para_2"), ("KristalToplaSes0", "savasci_topla_kristal"),
    ("KristalToplaSes1", "savasci_topla_kristal_2"),
]

MAGAZINE = [("SarjorTabancaMermi", 8), ("SarjorTufekMermi", 13), ("SarjorPompaliMermi", 8)]


# The inventory item whose picture each weapon number shows: 0 sniper rifle, 1 assault rifle,
# 2 axe, 3 grenade, 5 shotgun, 6 revolver, 7 heavy pistol, 8 snub revolver.
WEAPON_ITEM_PICTURES = {0: 32, 1: 31, 2: 26, 3: 21, 5: 30, 6: 28, 7: 29, 8: 27}


def held_weapons(hand_position):
    """The right hand (at `hand_position` from its bone) with the held models, each off until
    taken into the hand; a model draws through its parts (savasci_figur.py)."""
    from savasci_figur import weapon_parts
    models = []
    for name, barrel in HELD:
        # The muzzle (at the barrel's end) comes first, then the model's parts.
        parts = weapon_parts(name, barrel)
        if barrel:
            parts.insert(0, {"name": "MermiCikis", "position": [0, 0, barrel], "children": [
                {"name": "AtesParlamasi", "active": False, "components": [{"type": "ParticleSystem"}]}]})
        m = {"name": name, "active": False,
             "components": [{"type": "MeshRenderer", "fields": {"shape": "none", "color": [0.25, 0.25, 0.28, 1]}}],
             "children": parts}
        models.append(m)
    return {"name": "El_R", "position": list(hand_position), "children": models}


def weapon_sounds():
    return SOUNDS


def sound(name):
    return {"ref": name, "component": "AudioSource"}


def weapon_fields():
    # A weapon's slot shows the inventory's picture of the same weapon.
    icons = [""] * 21
    for no, item in WEAPON_ITEM_PICTURES.items():
        icons[no] = "item_%d" % item
    f = {
        "kendindekiSilahGOlari": [n for n, _ in HELD],
        "lootSilahOrnekleri": [{"template": t} for t in [
            "LootBalta", "LootTabanca0", "LootTabanca1", "LootTabanca2", "LootPompali", "LootMakinaliTufek",
            "LootKeskinNisanciTufegi", "LootElbombasi"]],
        "lootMermiOrnekleri": [{"template": t} for t in ["LootMermiTabanca", "LootMermiPompali", "LootMermiTufek"]],
        "silahIkonlari": icons,
        "slotOrnek": {"template": "slotOrnek"},
        "sarjorDegistirmeSesleri": [sound("SarjorTabancaSes"), sound("SarjorPompaliSes"), sound("SarjorTufekSes")],
        "xpToplaSes": [sound("XpToplaSes0"), sound("XpToplaSes1")],
        "paraToplaSes": [sound("ParaToplaSes0"), sound("ParaToplaSes1")],
        "kristalToplaSes": [sound("KristalToplaSes0"), sound("KristalToplaSes1")],
        "erkekSapkaAltiSacNormal": {"ref": HAIR_UNDER_HAT[0]},
        "kadinSapkaAltiSacNormal": {"ref": HAIR_UNDER_HAT[1]},
        "kadinSapkaAltiSacYesil": {"ref": HAIR_UNDER_HAT[2]},
    }
    for n, _ in SOUNDS:
        if n.startswith(("Xp", "Para", "Kristal", "Sarjor")):  # lists above
            continue
        f[n[0].lower() + n[1:]] = sound(n)
    for i in range(3):
        f["erkekZirh%d" % (i + 1)] = {"ref": WORN["AvatarZirhErkek"][i]}
        f["kadinZirh%d" % (i + 1)] = {"ref": WORN["AvatarZirhKadin"][i]}
        f["sapka%d" % (i + 1)] = {"ref": WORN["AvatarSapka"][i]}
    return f


def pulse(name):
    """A short swell of a display piece, played from the start on every gain."""
    return {"type": "Animation", "fields": {"clips": [name], "clipLengths": [0.4], "clipTracks": ["scale 1.25 > 1"],
                                            "playAutomatically": False}}


def level_marks():
    return [H.ui("Slider07_Icon1", (30, 30), (-290, 0), [H.image([1, 0.85, 0.2, 1], "seviye_yildiz")], active=False),
            H.ui("Slider07_Icon2", (30, 30), (-290, 0), [H.image([0.6, 0.7, 0.9, 1], "seviye_yildiz")]),
            H.ui("FullSeviyeMetin", (60, 24), (290, 0), [H.text("", 20, (1, 0.85, 0.2, 1))], active=False)]


def weapon_screen():
    """The magazine widget (cartridges in a grid, its background and the reload button with its
    arrow) and the armour bar."""
    shells = []
    for prefix, n in MAGAZINE:
        shells += [H.ui("%s%d" % (prefix, i), (18, 64), comps=[H.image([1, 1, 1, 1], "mermi_tane")], active=False) for i in range(n)]
    arrow = H.ui("SarjorDegistirOk", (50, 50), (0, 0), [H.image([1, 1, 1, 0.9], "sarjor_degistir"), {
        "type": "Animation", "fields": {"clips": ["SarjorOk"], "clipLengths": [0.6], "clipTracks": ["scale 1 > 1.3"],
                                        "playAutomatically": False}}])
    return [
        H.ui("SarjorArkaPlan", (330, 90), (-300, 170), [H.image([0.05, 0.05, 0.05, 0.6])], amin=(1, 0), amax=(1, 0),
             active=False),
        H.ui("SarjorKapsayici", (320, 80), (-300, 170), [{"type": "GridLayoutGroup", "fields": {
            "cellSize": [18, 64], "spacing": [2, 0]}}], shells, amin=(1, 0), amax=(1, 0), active=False),
        H.ui("SarjorDegistirButon", (70, 70), (-90, 170), [H.image([0.2, 0.2, 0.2, 0.8], "daire"), {"type": "Button"},
                                                           {"type": "KeyShortcut", "fields": {"key": "R"}}],
             [arrow], amin=(1, 0), amax=(1, 0), active=False),
        H.ui("ZirhSlider", (300, 16), (0, -130), [H.image([0.1, 0.1, 0.15, 0.8]), {
            "type": "Slider", "fields": {"interactable": False, "value": 0, "fillRect": {"ref": "ZirhSlider/ZirhDolgu"}}}],
             [H.ui("ZirhDolgu", (0, 0), amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), comps=[H.image([0.2, 0.65, 1, 1])]),
              H.ui("ZirhParticle", (300, 16), (0, 0), [{"type": "ParticleSystem"}])], amin=(0.5, 1), amax=(0.5, 1)),
    ]


def slot_template():
    """One weapon slot of the player's row: its button, icon, count, remove button, selection
    frame and glow."""
    def bind(target, call):
        return {"type": "Button", "fields": {"onClickTargets": [{"ref": target}], "onClickCalls": [call]}}

    def see_through(graphic):
        """A decoration over the slot's button: presses go through it to the button."""
        graphic["fields"]["raycastTarget"] = False
        return graphic
    return H.ui("slotOrnek", (96, 90), children=[
        H.ui("SilahSlotu", (90, 86), (0, 0), [H.image([1, 1, 1, 230 / 255], "slot_cerceve"), bind("SilahSlotu", "SilahSlotu.Tiklandi"),
                                              {"type": "SilahSlotu"}]),
        H.ui("Icon", (64, 64), (0, 4), [see_through(H.image([1, 1, 1, 1], "item_%d" % WEAPON_ITEM_PICTURES[6]))], active=False),
        H.ui("Text_Value", (60, 22), (0, -32), [see_through(H.text("0", 18))], active=False),
        H.ui("Frame_ItemFrame03_f", (96, 90), (0, 0), [see_through(H.image([1, 0.85, 0.2, 0.9]))], active=False),
        H.ui("SilahSlotParilti", (90, 86), (0, 0), [{"type": "ParticleSystem"}]),
        H.ui("Button_Close", (28, 28), (34, 32), [H.image([0.85, 0.2, 0.2, 1], "kapat"),
                                                 bind("Button_Close", "SilahSlotuCikar.cikar"),
                                                 {"type": "SilahSlotuCikar"}], active=False),
    ])
