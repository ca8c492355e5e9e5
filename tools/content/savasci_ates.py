"""The fighter's shots and strikes for savasci_content.py: the four bullet templates with their
impact and muzzle effects, the muzzle point, the shot, swing and hit sounds (three a list, played
in turn) and the player's fire button."""

H = None  # savasci_content, set by it (its ui/image/text helpers)

# Pool scale of each bullet kind (the fighter scales its pooled copies): the trigger capsule is
# sized so that after that scale it is 0.1 m in radius and 0.7 m long along the flight, one
# frame's travel at 20 m/s and 30 frames a second, so nothing 0.3 m thick is flown through.
BULLETS = [("Tabanca", 0.5, [1, 0.85, 0.3, 1]), ("Tufek", 0.6, [1, 0.7, 0.3, 1]),
           ("Sniper", 1.0, [0.7, 0.9, 1, 1]), ("Pompali", 0.7, [1, 0.55, 0.25, 1])]

SOUND_LISTS = ["tabanca0Ates", "tabanca1Ates", "tabanca2Ates", "tufekAtes", "sniperAtes", "pompaliAtes",
               "baltaSavur", "baltaHit", "yumrukSavur", "yumrukHit"]


def _clip(lst, i):
    return "savasci_%s_%d" % (lst.lower(), i)


def templates():
    out = []
    for kind, scale, color in BULLETS:
        name = "mermiOrnek" + kind
        out.append({
            "name": name, "layer": 8,
            "components": [
                {"type": "MermiDavranis", "fields": {
                    "silahTuru": kind, "mermiHiz": 20,
                    "particle": {"ref": name, "component": "ParticleSystem"},
                    "carpmaEfekti": {"template": "mermiCarpmaEfekti"},
                    "muzzle": {"template": "mermiMuzzle"},
                    "mermiTrail": {"ref": name, "component": "TrailRenderer"}}},
                {"type": "CapsuleCollider", "fields": {"isTrigger": True, "direction": 2,
                                                       "radius": round(0.1 / scale, 4),
                                                       "height": round(0.7 / scale, 4)}},
                {"type": "ParticleSystem", "fields": {"playOnAwake": True, "loop": True, "startLifetime": 0.2}},
                {"type": "TrailRenderer", "fields": {"time": 0.15}},
                {"type": "MermiTrailPlugIn"}],
            "children": [{"name": "MermiGovde", "scale": [0.12, 0.12, 0.5],
                          "components": [{"type": "MeshRenderer", "fields": {"shape": "capsule", "color": color}}]}]})
    out.append({"name": "mermiCarpmaEfekti",
                "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": False, "loop": False,
                                                                     "duration": 0.2, "startLifetime": 0.3}},
                               {"type": "AudioSource", "fields": {"clip": "savasci_mermi_carpma",
                                                                  "playOnAwake": False}}]})
    out.append({"name": "mermiMuzzle",
                "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": False, "loop": False,
                                                                     "duration": 0.08, "startLifetime": 0.1}}]})
    return out


def fighter_children():
    """The muzzle point (right hand, at shoulder height) and the sound sources."""
    sounds = [{"name": "%s%d" % (lst, i),
               "components": [{"type": "AudioSource", "fields": {"clip": _clip(lst, i), "playOnAwake": False}}]}
              for lst in SOUND_LISTS for i in range(3)]
    return [{"name": "MermiCikisNoktasi", "position": [0.2, 1.3, 0.6]},
            {"name": "AtesSesleri", "children": sounds}]


def fighter_fields():
    f = {"mermiOrnek" + kind: {"template": "mermiOrnek" + kind} for kind, _, _ in BULLETS}
    f["mermiCikisNoktasi"] = {"ref": "MermiCikisNoktasi"}
    f["atesEtmeHizKatsayisi"] = 1
    f["silahYerineYumruklaVurmaMesafesi"] = 1
    for lst in SOUND_LISTS:
        f[lst[0].lower() + lst[1:] + "Sesleri"] = [{"ref": "%s%d" % (lst, i), "component": "AudioSource"}
                                                    for i in range(3)]
    return f


def _see_through(graphic):
    graphic["fields"]["raycastTarget"] = False
    return graphic


def fire_button():
    """The player's fire button, lower right: its pointer down and up are bound by the fighter; on a
    keyboard Space holds it."""
    return H.ui("AtesEtmeButonu", (170, 170), (-130, 330), [H.image([0.85, 0.25, 0.2, 0.85], "daire"), {"type": "EventTrigger"},
                                                          {"type": "KeyShortcut", "fields": {"key": "Space",
                                                                                             "hold": True}}],
                [H.ui("AtesEtmeIkon", (90, 90), (0, 0), [_see_through(H.image([1, 1, 1, 0.9], "nisangah"))])],
                amin=(1, 0), amax=(1, 0))
