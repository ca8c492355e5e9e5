#!/usr/bin/env python3
"""Writes assets/scenes/Kopek.json: the fighter's dog template "kopekOrnek" with its overhead bar
"kopekTepeBari", the chicken template "tabuk" with its beam "tabukBeamUp", and the two animator
graphs "KopekOyun" and "tabuk". The fighter template (savasci_content.py) includes the file and
names the three templates. Body names and sizes follow the dog catalogue (karakter_modeli.py).

Scene values chosen here: the dog's capsule of radius 0.35 and height 0.9 on the dogs' layer
"Kopek", its agent (radius 0.4, stopping 0, acceleration 20, turning 720), the point creatures
aim at 0.5 up; the chicken's agent (radius 0.25, acceleration 30) on the pets' layer "Evcil" and
a trigger sphere of 0.3 that the pickups' triggers touch. Sounds reuse the menu dog's barks and
chicken's clucks and the fighters' fist hit."""
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import karakter_modeli  # noqa: E402
import efekt_gorunum  # noqa: E402
import kopek_figur  # noqa: E402
from sahne_ortak import rect, ui  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "scenes", "Kopek.json")
ANIMATORS = os.path.join(ROOT, "assets", "animators")
durum, gecis = karakter_modeli.durum, karakter_modeli.gecis


def ses(isim, klip):
    return {"name": isim, "components": [{"type": "AudioSource", "fields": {"clip": klip, "playOnAwake": False}}]}


def kopek_sesleri():
    """Under "Sesler": "Kopek0" to "Kopek11" in number order, so the first name containing
    "Kopek1" is dog 1's; each with three barks, the bite's hit and the death."""
    kids = []
    for n in range(12):
        kids.append({"name": "Kopek%d" % n, "children":
                     [ses("Hav%d" % (i + 1), "menu_kopek_hav_%d" % i) for i in range(3)] +
                     [ses("YakinDovusHitSesi", "kopek_isirik"), ses("Olme", "kopek_olum")]})
    return {"name": "Sesler", "children": kids}


def kopek_bari():
    """A world canvas of 120 x 20: the slider with its fill and the health text."""
    kids = [
        ui("Slider", (120, 14), (0, 0), [{"type": "Image", "fields": {"color": [0.1, 0.1, 0.1, 0.8]}},
            {"type": "Slider", "fields": {"interactable": False, "value": 1, "fillRect": {"ref": "Slider/Fill"}}}],
           [ui("Fill", (0, 0), amin=(0, 0), amax=(0, 1), pivot=(0, 0.5),
               comps=[{"type": "Image", "fields": {"color": [1, 1, 1, 1], "sprite": "tepe_bari_yesil"}}])]),
        ui("SaglikBariMetin", (80, 14), (0, 0), [{"type": "Text", "fields": {
            "text": "", "fontSize": 12, "alignment": 4, "color": [1, 1, 1, 1]}}])]
    return {"name": "kopekTepeBari", "layer": "UI",
            "components": [rect((120, 20)), {"type": "Canvas", "fields": {"renderMode": 2}}],
            "children": kids}


def kopek():
    govdeler, parcalar = [], []
    for (n, m, _, _), c in zip(karakter_modeli.kopekler(), karakter_modeli.KOPEK_RENKLERI):
        govdeler.append(kopek_figur.kopek_govdesi(m, n, c, n == 0))
    for i in range(4):
        for p in (kopek_figur.kopek_zirhi(i), kopek_figur.kopek_kaski(i)):
            parcalar.append({"name": p["name"], "active": False, "position": p["position"], "scale": p["scale"],
                             "components": [{"type": "MeshRenderer", "fields": {"shape": "box",
                                                                                "color": p["colour"]}}]})
    alanlar = {
        "govdeMeshGOlar": [{"ref": m} for _, m, _, _ in karakter_modeli.kopekler()],
        "govdeMeshRoot": {"ref": "Govdeler"},
        "zirhlar": [{"ref": "KopekZirhi%d" % i} for i in range(4)],
        "basliklar": [{"ref": "KopekKaski%d" % i} for i in range(4)],
        "seslerKapsayiciGO": {"ref": "Sesler"},
        "kendiAtesEdilecekNoktasi": {"ref": "KopekAtesNoktasi"},
        "tepeBariOrnek": {"template": "kopekTepeBari"},
        "tepeBariFillYesil": "tepe_bari_yesil",
        "tepeBariFillMavi": "tepe_bari_mavi",
        "tepeBariFillKirmizi": "tepe_bari_kirmizi",
    }
    return {"name": "kopekOrnek", "tag": "Kopek", "layer": "Kopek",
            "components": [
                {"type": "Animator", "fields": {"controller": "KopekOyun"}},
                {"type": "CapsuleCollider", "fields": {"radius": 0.35, "height": 0.9, "center": [0, 0.45, 0]}},
                {"type": "NavMeshAgent", "fields": {"speed": 0, "radius": 0.4, "height": 1, "stoppingDistance": 0,
                                                    "acceleration": 20, "angularSpeed": 720}},
                {"type": "KopekOyun", "fields": alanlar}],
            "children": [{"name": "Govdeler", "children": govdeler}] + parcalar +
                        [{"name": "KopekAtesNoktasi", "position": [0, 0.5, 0]}, kopek_sesleri()]}


def tabuk():
    sesler = [ses("Gidak%d" % i, "menu_tavuk_gidak_%d" % i) for i in range(3)]
    return {"name": "tabuk", "tag": "Tabuk", "layer": "Evcil",
            "components": [
                {"type": "Animator", "fields": {"controller": "tabuk"}},
                {"type": "SphereCollider", "fields": {"radius": 0.3, "center": [0, 0.3, 0], "isTrigger": True}},
                {"type": "NavMeshAgent", "fields": {"speed": 0, "radius": 0.25, "height": 0.6, "acceleration": 30,
                                                    "angularSpeed": 720}},
                {"type": "Tabuk", "fields": {"gidaklama": [{"ref": "Gidak%d" % i, "component": "AudioSource"}
                                                           for i in range(3)]}}],
            "children": kopek_figur.tabuk_parcalari() + sesler}


def tabuk_beam():
    return {"name": "tabukBeamUp", "components": [{"type": "ParticleSystem", "fields": {
        "playOnAwake": True, "loop": False, "duration": 1.0, "startLifetime": 1.0}}]}


def kopek_graf():
    """Idle, run while "KosuHizi" is above 0.5 (at the speed of "KosuBoyutCarpani"), the attack
    loop with its bite and paw swipe, the howl, the look around and death."""
    p = [("KosuBoyutCarpani", "float"), ("KosuHizi", "float"), ("Saldir", "bool"), ("Ol", "bool"),
         ("Ulu", "bool"), ("SagaSolaBak", "bool")]
    kos = durum("Kos", 0.6)
    kos["speedParameter"] = "KosuBoyutCarpani"
    return {"parameters": [{"name": n, "type": t} for n, t in p],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [durum("Idle", 2.5, [("IdleAnimBitti", 2.4)]), kos,
                                   durum("Saldir", 1.0, [("isir", 0.3), ("Pencele", 0.7), ("SaldiriBitti", 0.95)]),
                                   durum("Ulu", 2.0, [("KopekUluma", 0.4), ("UlumaBitti", 1.9)]),
                                   durum("SagaSolaBak", 1.6, [("SagaSolaBakmaBitti", 1.5)]),
                                   durum("Ol", 1.2, loop=False)],
                        "transitions": [
                            gecis("Any State", "Ol", ("Ol", "true")),
                            gecis("Idle", "Saldir", ("Saldir", "true")),
                            gecis("Kos", "Saldir", ("Saldir", "true")),
                            gecis("Saldir", "Idle", ("Saldir", "false"), ("KosuHizi", "less", 0.5)),
                            gecis("Saldir", "Kos", ("Saldir", "false"), ("KosuHizi", "greater", 0.5)),
                            gecis("Idle", "Kos", ("KosuHizi", "greater", 0.5)),
                            gecis("Ulu", "Kos", ("KosuHizi", "greater", 0.5)),
                            gecis("SagaSolaBak", "Kos", ("KosuHizi", "greater", 0.5)),
                            gecis("Kos", "Idle", ("KosuHizi", "less", 0.5)),
                            gecis("Idle", "Ulu", ("Ulu", "true")),
                            gecis("Ulu", "Idle", ("Ulu", "false")),
                            gecis("Idle", "SagaSolaBak", ("SagaSolaBak", "true")),
                            gecis("SagaSolaBak", "Idle", ("SagaSolaBak", "false"))]}]}


def tabuk_graf():
    return {"parameters": [{"name": n, "type": "bool"} for n in ("Kos", "Dur", "KafaCevir", "Ye")],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [durum("Idle", 2.0, [("IdleBitti", 1.9)]), durum("Kos", 0.5),
                                   durum("KafaCevir", 1.2, [("KafaCevirmeBitti", 1.1)]),
                                   durum("Ye", 1.5, [("YemeBitti", 1.4)])],
                        "transitions": [gecis("Idle", "Kos", ("Kos", "true")), gecis("Kos", "Idle", ("Kos", "false")),
                                        gecis("KafaCevir", "Kos", ("Kos", "true")), gecis("Ye", "Kos", ("Kos", "true")),
                                        gecis("Idle", "KafaCevir", ("KafaCevir", "true")),
                                        gecis("KafaCevir", "Idle", ("KafaCevir", "false")),
                                        gecis("Idle", "Ye", ("Ye", "true")), gecis("Ye", "Idle", ("Ye", "false"))]}]}


def yaz():
    doc = {"templates": efekt_gorunum.uygula([kopek_bari(), kopek(), tabuk(), tabuk_beam()])}
    with open(OUT, "w") as f:
        f.write("// The fighter's dog and chicken templates. Generated by tools/content/kopek_content.py.\n")
        json.dump(doc, f, indent=1)
        f.write("\n")
    for isim, graf in [("KopekOyun", kopek_graf()), ("tabuk", tabuk_graf())]:
        with open(os.path.join(ANIMATORS, isim + ".json"), "w") as f:
            json.dump(graf, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    yaz()
