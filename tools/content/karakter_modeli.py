#!/usr/bin/env python3
"""The character and dog models every scene shares, written to assets/scenes/KarakterModeli.json:
the character model "KarakterModeli" (the menu's avatar, the loading screen's avatars and the
match's fighter template all copy it), the dog model "KopekModeli" (the menu's dog and the
loading screen's dogs), the dog's one-shot effects, the 24 character materials and the avatar's
and dog's animator graphs. Body, accessory and dog names follow the catalogues in
src/game/menu/ArayuzYonetimKataloglar.cpp.

Run from the repository root: python3 tools/content/karakter_modeli.py (savasci_content.py and
arayuz_content.py import it and write it too).

Naming contract of the character model: under "Root" every object that is not a bone carries
"_Attach_" or "_Wep_" in its name (bags also "_Bag_"), the markers both the menu's and the
match's drawing keep off; what lies under a held model (its muzzle and flash) shows only with it
(choosing the weapon switches the muzzle's children off); the bodies lie beside "Root", each a
renderer that draws nothing but holds the character's material, with its figure's parts ("Figur...",
savasci_figur.py) below it; no other object's name contains "Root", a body name, an accessory name
or another searched name.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import savasci_silah  # noqa: E402
import efekt_gorunum  # noqa: E402
import savasci_figur  # noqa: E402
from savasci_figur import worn_transform  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "scenes", "KarakterModeli.json")
ANIMATORS = os.path.join(ROOT, "assets", "animators")


def _catalogue_source():
    with open(os.path.join(ROOT, "src/game/menu/ArayuzYonetimKataloglar.cpp")) as f:
        return f.read()


def karakterler():
    """[(number, body, [accessories], male, has_hair, material_group)] in catalogue order."""
    src = _catalogue_source()
    i = src.index("void ArayuzYonetim::KarakterOzellikleriniAta")
    body = src[i:src.index("\n}\n", i)]
    rows = re.findall(r'KarakterYap\((\d+),\s*"[^"]*",\s*"([^"]+)",\s*\{([^}]*)\},\s*(true|false),\s*(true|false),'
                      r'\s*(\d+)', body)
    return [(int(n), m, re.findall(r'"([^"]+)"', a), e == "true", s == "true", int(g)) for n, m, a, e, s, g in rows]


def kopekler():
    """[(number, model, size, armour)] in catalogue order."""
    src = _catalogue_source()
    rows = re.findall(r'KopekYap\((\d+),\s*"[^"]*",\s*\d+,\s*\d+,\s*\d+,\s*"([^"]+)",\s*([\d.]+)f,\s*(\d+)\)', src)
    return [(int(n), m, float(b), int(z)) for n, m, b, z in rows]


def meshes():
    return [k[1] for k in karakterler()]


def aksesuarlar():
    out = []
    for k in karakterler():
        for a in k[2]:
            if a not in out:
                out.append(a)
    return out


def saclar():
    """Every hair object: the first accessory of each character with hair."""
    out = []
    for k in karakterler():
        if k[4] and k[2] and k[2][0] not in out:
            out.append(k[2][0])
    return out


# ---------------------------------------------------------------------------------------------
# Materials: outfit by hue, skin tone by shade (lighter to darker). The second group (the
# characters of the other art set) has its own, earthier outfits.

KIYAFETLER = {
    "BattleRoyale": [(0.85, 0.3, 0.25), (0.8, 0.65, 0.2), (0.2, 0.5, 0.9), (0.25, 0.7, 0.35)],
    "VantorApocalypse": [(0.45, 0.4, 0.3), (0.35, 0.45, 0.25), (0.55, 0.3, 0.45), (0.3, 0.4, 0.5)],
}
TEN_CARPANI = [1.0, 0.82, 0.62]
# The skin tones the figures' skin parts wear ("_SkinColor"), lighter to darker; trousers
# ("_LegColor") a darker shade of the outfit, shoes ("_ShoeColor") near black.
TEN_RENKLERI = [(0.96, 0.8, 0.66), (0.78, 0.56, 0.4), (0.45, 0.3, 0.2)]
PANTOLON_CARPANI = 0.72
AYAKKABI_RENGI = (0.12, 0.1, 0.09)


def materyal_adi(grup, ten, kiyafet):
    return "%s_Ten%d_Kiyafet%d" % (grup, ten, kiyafet)


def materyal_tablosu(grup):
    """Twelve names, index skin + 3 x outfit."""
    return [materyal_adi(grup, i % 3, i // 3) for i in range(12)]


def _renk(c, carpan=1.0):
    return [round(c[0] * carpan, 3), round(c[1] * carpan, 3), round(c[2] * carpan, 3), 1]


def materyaller():
    """The main colour is the outfit shaded by the skin tone (worn things and bags take it whole);
    the figures' skin, trousers and shoes read their own colours from it."""
    out = {}
    for grup, renkler in KIYAFETLER.items():
        for i in range(12):
            ten, kiyafet = i % 3, i // 3
            kumas = renkler[kiyafet]
            out[materyal_adi(grup, ten, kiyafet)] = {
                "color": _renk(kumas, 0.85 + 0.15 * TEN_CARPANI[ten]),
                "colors": {"_SkinColor": _renk(TEN_RENKLERI[ten]), "_LegColor": _renk(kumas, PANTOLON_CARPANI),
                           "_ShoeColor": _renk(AYAKKABI_RENGI)}}
    return out


# ---------------------------------------------------------------------------------------------
# The character model


def parca(name, pos, scale, color, shape="box", skinned=False, children=None):
    o = {"name": name, "active": False, "position": list(pos), "scale": list(scale),
         "components": [{"type": "SkinnedMeshRenderer" if skinned else "MeshRenderer",
                         "fields": {"shape": shape, "color": list(color)}}]}
    if children:
        o["children"] = children
    return o


SAC_RENKLERI = {"Pigtails": (0.2, 0.75, 0.3, 1), "Criminal": (0.15, 0.12, 0.1, 1), "Female": (0.55, 0.35, 0.15, 1)}

# The worn and held things carry the names the fighter's weapon and pickup code searches for
# (savasci_silah.py): held models by the weapon names, bags containing "SM_PickUp_Bag_01" to "_03",
# hats by the hat items, bags, armour and the hair under a hat with "_Attach_".
_HELD = dict(savasci_silah.HELD)
# Held weapons: 0 the axe, 1 to 6 the weapons of items 27 to 32, 7 the grenade.
SILAHLAR = ["SM_Wep_Fireaxe_01", "SM_Wep_Revolver_Snub_01", "SM_Wep_Pistol_Revolver_01", "SM_Wep_Pistol_Heavy_01",
            "SM_Wep_Shotgun_01", "SM_Wep_Rifle_Assault_01", "SM_Wep_Sniper_01", "SM_Wep_Grenade_01"]
assert sorted(SILAHLAR) == sorted(_HELD)
SAPKALAR = savasci_silah.WORN["AvatarSapka"]
SAPKA_ALTI = savasci_silah.HAIR_UNDER_HAT
CANTALAR = savasci_silah.WORN["AvatarCanta"]
ZIRH_ERKEK = savasci_silah.WORN["AvatarZirhErkek"]
ZIRH_KADIN = savasci_silah.WORN["AvatarZirhKadin"]

# World heights of the bones the worn things hang on (Root stands at the model's origin).
SPINE_02_Y = 0.95 + 0.1 + 0.2
HEAD_Y = SPINE_02_Y + 0.45


def giyilen(kind, i, name, bone_y, skinned=False):
    """Worn thing `i` (1 to 3) of `kind` where savasci_figur.py places it, relative to its bone."""
    shape, pos, scale = worn_transform(kind, i)
    return parca(name, (pos[0], round(pos[1] - bone_y, 3), pos[2]), scale, (0.6, 0.6, 0.6, 1), shape, skinned)


def sac_rengi(isim):
    for k, c in SAC_RENKLERI.items():
        if k in isim:
            return c
    return (0.3, 0.2, 0.1, 1)


def kafa_nesneleri():
    out = []
    sac = saclar()
    for a in aksesuarlar():
        if a in sac and "Female" in a:  # long hair down the back of the head
            out.append(parca(a, (0, 0.05, -0.05), (0.28, 0.34, 0.26), sac_rengi(a), "sphere"))
        elif a in sac:
            out.append(parca(a, (0, 0.13, -0.02), (0.27, 0.16, 0.28), sac_rengi(a), "sphere"))
        elif "Glasses" in a:
            out.append(parca(a, (0, 0.05, 0.12), (0.2, 0.05, 0.04), (0.05, 0.05, 0.05, 1)))
        elif "GasMask" in a:
            out.append(parca(a, (0, -0.04, 0.11), (0.16, 0.13, 0.08), (0.2, 0.25, 0.2, 1)))
        elif "Earmuffs" in a:
            out.append(parca(a, (0, 0.05, 0), (0.3, 0.1, 0.1), (0.1, 0.4, 0.2, 1)))
        else:  # beard
            out.append(parca(a, (0, -0.05, 0.09), (0.17, 0.1, 0.07), (0.2, 0.15, 0.1, 1)))
    for i, n in enumerate(SAPKALAR):
        out.append(giyilen("AvatarSapka", i + 1, n, HEAD_Y, skinned=(i == 2)))
    for n, renk in zip(SAPKA_ALTI, [(0.3, 0.2, 0.1, 1), (0.55, 0.35, 0.15, 1), (0.2, 0.75, 0.3, 1)]):
        out.append(parca(n, (0, 0.07, -0.05), (0.26, 0.12, 0.24), renk, "sphere"))
    return out


def el_nesneleri():
    """The right hand with the held models (savasci_silah.py), each off until taken into the hand."""
    x, y, z = savasci_figur.HAND_R
    return savasci_silah.held_weapons((x, round(y - SPINE_02_Y, 3), z))


def karakter_modeli():
    govdeler = [savasci_figur.body(i, m, i == 0) for i, m in enumerate(meshes())]
    zirhlar = [giyilen("AvatarZirhErkek", i + 1, n, SPINE_02_Y, skinned=True) for i, n in enumerate(ZIRH_ERKEK)] + \
              [giyilen("AvatarZirhKadin", i + 1, n, SPINE_02_Y, skinned=True) for i, n in enumerate(ZIRH_KADIN)]
    cantalar = [giyilen("AvatarCanta", i + 1, n, SPINE_02_Y) for i, n in enumerate(CANTALAR)]
    kok = {"name": "Root", "children": [
        {"name": "Pelvis", "position": [0, 0.95, 0], "children": [
            {"name": "Spine_01", "position": [0, 0.1, 0], "children": [
                {"name": "Spine_02", "position": [0, 0.2, 0], "children": zirhlar + cantalar + [
                    {"name": "Head", "position": [0, 0.45, 0], "children": kafa_nesneleri()},
                    el_nesneleri()]}]}]},
        {"name": "AtesNoktasi", "position": [0, 1.2, 0]}]}
    alanlar = {
        "AvatarSilahlari": SILAHLAR,
        "AvatarSapkalari": SAPKALAR,
        "AvatarSaclari": saclar(),
        "AvatarCantalari": CANTALAR,
        "AvatarZirhlariErkek": ZIRH_ERKEK,
        "AvatarZirhlariKadin": ZIRH_KADIN,
        "erkekSapkaAltiSacNormal": {"ref": SAPKA_ALTI[0]},
        "kadinSapkaAltiSacNormal": {"ref": SAPKA_ALTI[1]},
        "kadinSapkaAltiSacYesil": {"ref": SAPKA_ALTI[2]},
    }
    return {"name": "KarakterModeli",
            "components": [{"type": "OyuncuArayuz", "fields": alanlar},
                           {"type": "Animator", "fields": {"controller": "Avatar"}}],
            "children": [kok] + govdeler}


# ---------------------------------------------------------------------------------------------
# The dog model

KOPEK_RENKLERI = [(0.85, 0.45, 0.15), (0.65, 0.55, 0.4), (0.95, 0.95, 0.95), (0.6, 0.6, 0.65), (0.9, 0.75, 0.4),
                  (0.85, 0.55, 0.25), (0.55, 0.6, 0.7), (0.45, 0.3, 0.15), (0.15, 0.12, 0.1), (0.45, 0.45, 0.5),
                  (0.6, 0.65, 0.75), (0.35, 0.08, 0.05)]


def efekt(name, child=None):
    ps = {"type": "ParticleSystem", "fields": {"playOnAwake": True, "loop": False, "duration": 1.2,
                                               "startLifetime": 0.8, "destroyWhenFinished": True}}
    o = {"name": name, "components": [ps]}
    if child:
        o["children"] = [{"name": child, "components": [
            {"type": "ParticleSystem", "fields": {"playOnAwake": True, "loop": False, "duration": 1.2,
                                                  "startLifetime": 0.8}}]}]
    return o


def kopek_modeli():
    import kopek_figur  # the dogs' figures, shared with the match's dog
    govdeler = [kopek_figur.kopek_govdesi(m, n, c, n == 0) for (n, m, _, _), c in zip(kopekler(), KOPEK_RENKLERI)]
    kasklar = [parca(p["name"], p["position"], p["scale"], p["colour"]) for p in map(kopek_figur.kopek_kaski, range(4))]
    zirhlar = [parca(p["name"], p["position"], p["scale"], p["colour"]) for p in map(kopek_figur.kopek_zirhi, range(4))]
    kontrol = {"DisplayUI": False, "peeFX": {"template": "KopekCisEfekti"}, "poopFX": {"template": "KopekKakaEfekti"},
               "waterFX": {"template": "KopekSuEfekti"}, "fxTransform": {"ref": "FxNoktasi"},
               "fxTail": {"ref": "FxKuyruk"}}
    return {"name": "KopekModeli",
            "components": [
                {"type": "Animator", "fields": {"controller": "Kopek"}},
                {"type": "VANTOR_DogAnimationController", "fields": kontrol},
                {"type": "KopekArayuz", "fields": {"meshler": [k[1] for k in kopekler()],
                                                   "basliklar": ["KopekKaski%d" % i for i in range(4)],
                                                   "zirhlar": ["KopekZirhi%d" % i for i in range(4)]}}],
            "children": govdeler + kasklar + zirhlar + [
                {"name": "FxNoktasi", "position": [0, 0, -0.35]},
                {"name": "FxKuyruk", "position": [0, 0.4, -0.4]}]}


# ---------------------------------------------------------------------------------------------
# Animator graphs


def durum(isim, boy, olaylar=(), loop=True):
    s = {"name": isim, "length": boy, "loop": loop}
    if olaylar:
        s["events"] = [{"function": f, "time": t} for f, t in olaylar]
    return s


def gecis(a, b, *kosullar):
    return {"from": a, "to": b, "conditions": [dict(zip(("parameter", "mode", "threshold"), k)) for k in kosullar]}


def avatar_graf():
    return {"parameters": [{"name": "Tufek", "type": "bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Dur",
                        "states": [durum("Dur", 2.0), durum("TufekliDur", 2.0)],
                        "transitions": [gecis("Dur", "TufekliDur", ("Tufek", "true")),
                                        gecis("TufekliDur", "Dur", ("Tufek", "false"))]}]}


def kopek_graf():
    """Bark, dig and howl clips call the dog's sound events; an action lasts as long as its
    "ActionType_int" stays set."""
    p = [("ActionType_int", "int"), ("AttackReady_b", "bool"), ("AttackType_int", "int"), ("TurnAngle_int", "int"),
         ("Jump_tr", "trigger"), ("Sit_b", "bool"), ("Sleep_b", "bool"), ("Death_b", "bool"), ("Blink_tr", "trigger"),
         ("Movement_f", "float")]
    a = "ActionType_int"
    return {"parameters": [{"name": n, "type": t} for n, t in p],
            "layers": [{"name": "Base Layer", "defaultState": "Bekle",
                        "states": [durum("Bekle", 2.0), durum("Havla", 0.9, [("KopekHavla", 0.25)]),
                                   durum("Kaz", 1.0, [("KopekKazma", 0.3)]), durum("Ulu", 1.0, [("KopekUluma", 0.2)]),
                                   durum("Aksiyon", 1.0), durum("Otur", 1.5), durum("Uyu", 2.5),
                                   durum("Olum", 1.2, loop=False)],
                        "transitions": [
                            gecis("Any State", "Olum", ("Death_b", "true")),
                            gecis("Any State", "Havla", (a, "equals", 1)),
                            gecis("Any State", "Kaz", (a, "equals", 4)),
                            gecis("Any State", "Ulu", (a, "equals", 11)),
                            gecis("Havla", "Bekle", (a, "notEqual", 1)),
                            gecis("Kaz", "Bekle", (a, "notEqual", 4)),
                            gecis("Ulu", "Bekle", (a, "notEqual", 11)),
                            gecis("Bekle", "Aksiyon", (a, "greater", 0)),
                            gecis("Aksiyon", "Bekle", (a, "equals", 0)),
                            gecis("Bekle", "Otur", ("Sit_b", "true")),
                            gecis("Otur", "Bekle", ("Sit_b", "false")),
                            gecis("Bekle", "Uyu", ("Sleep_b", "true")),
                            gecis("Uyu", "Bekle", ("Sleep_b", "false"))]}]}


def tavuk_graf():
    """The idle loop ends with "IdleBitti" (which may pick a variation) and clucks midway; each
    variation clucks and ends with its own event."""
    return {"parameters": [{"name": "KafaCevir", "type": "bool"}, {"name": "Ye", "type": "bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [durum("Idle", 2.5, [("Gidakla", 1.0), ("IdleBitti", 2.45)]),
                                   durum("Ye", 1.6, [("Gidakla", 0.5), ("YemeBitti", 1.55)]),
                                   durum("KafaCevir", 1.2, [("KafaCevirmeBitti", 1.15)])],
                        "transitions": [gecis("Idle", "Ye", ("Ye", "true")), gecis("Ye", "Idle", ("Ye", "false")),
                                        gecis("Idle", "KafaCevir", ("KafaCevir", "true")),
                                        gecis("KafaCevir", "Idle", ("KafaCevir", "false"))]}]}


def yaz():
    doc = {"materials": materyaller(),
           "templates": [karakter_modeli(), efekt("KopekCisEfekti"), efekt("KopekKakaEfekti"),
                         efekt("KopekSuEfekti", "SuDamlasi"), kopek_modeli()]}
    efekt_gorunum.uygula(doc["templates"])
    with open(OUT, "w") as f:
        f.write("// The shared character and dog models and the 24 character materials.\n"
                "// Generated by tools/content/karakter_modeli.py.\n")
        json.dump(doc, f, indent=1)
        f.write("\n")
    for isim, graf in [("Avatar", avatar_graf()), ("Kopek", kopek_graf()), ("Tavuk", tavuk_graf())]:
        with open(os.path.join(ANIMATORS, isim + ".json"), "w") as f:
            json.dump(graf, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    yaz()
