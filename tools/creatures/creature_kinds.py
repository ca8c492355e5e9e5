"""The creature kinds as content: reads assets/data/creature-kinds.tsv (a row per catalogue kind and
per boss) and builds from it the kinds' and bosses' templates, their projectiles and their
animator graphs. tools/content/yaratik_content.py writes what this returns into
assets/scenes/Yaratik.json and assets/animators/; check_creature_kinds.py checks the result;
`python3 tools/creatures/creature_kinds.py` prints the balance sheet.

The family's clips and events live here (FAMILIES, BOSS_CLIPS); a kind's own extra events come
from its row's extras column ("Clip:Event@time"). See tools/creatures/creature-kinds.md."""
import csv, os

import creature_figures

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, 'assets/data/creature-kinds.tsv')

CREATURE_LAYER = 10
CREATURE_BULLET_LAYER = 9

# Health of a kind = its row's health x the factor of its tier; the match then multiplies by
# 3 T^2 (z + 0.6), so tier 5 ends near ten times tier 1.
TIER_FACTOR = {1: 1.0, 2: 0.7, 3: 0.55, 4: 0.45, 5: 0.38}

# The six bools every creature's animation switch clears, and the ones a family adds.
COMMON_BOOLS = ["Dur", "Kos", "Zafer", "Yuru", "Saldir", "Ol"]
BOSS_BOOLS = ["Saldir2", "Cast2", "GeriKos"]


def ev(function, time):
    return {"function": function, "time": time}


# Clips every graph has: (length at speed 1, loops).
COMMON_CLIPS = {"Dur": (2.0, True), "Yuru": (1.0, True), "Kos": (0.7, True), "Ol": (1.5, False),
                "Zafer": (2.0, False)}
COMMON_EVENTS = {"Zafer": [ev("SevinmeBitti", 1.9)]}

_MELEE = {"Saldir": (1.2, [ev("VurusAni", 0.5), ev("VurusBitti", 1.1)])}
_CAST = {"Cast": (1.6, [ev("Cast", 0.8), ev("CastBitti", 1.5)])}

# family -> (graph, template values, clips {clip: (length, events)}, extra bools, mesh colour).
FAMILIES = {
    "M": ("YaratikYakin", dict(_MELEE), [], (0.6, 0.3, 0.2, 1)),
    "F": ("YaratikYakin", dict(_MELEE), [], (0.75, 0.45, 0.2, 1)),
    "H": ("YaratikAgir", {"Saldir": (1.4, [ev("SopaSavurmaSesiCal", 0.25), ev("VurusAni", 0.6)]),
                          "Ol": (1.5, [ev("YigilmaSesiCal", 0.6)])}, [], (0.45, 0.35, 0.3, 1)),
    "R": ("YaratikMenzilli", {"Saldir": (1.4, [ev("VurusAni", 0.6)])}, [], (0.3, 0.5, 0.2, 1)),
    "A": ("YaratikAlevli", {"Saldir": (2.0, [ev("AlevBaslat", 0.3), ev("AlevBitir", 1.5)])}, [], (0.9, 0.4, 0.1, 1)),
    "S": ("YaratikGoktenIndirci", {"Saldir": (2.0, [ev("CastSesiCal", 0.2), ev("GoktenIndir", 0.9)]),
                                   "YakinSaldiri": (1.2, [ev("VurusAni", 0.5)])}, ["YakinSaldiri"],
          (0.5, 0.5, 0.55, 1)),
    "B": ("YaratikYerAltici", dict(_MELEE, YereDal=(0.8, [ev("YerAltinaIndi", 0.75)]),
                                   YerdenCik=(0.8, [ev("YerustuneCikti", 0.75)])), ["YereDal", "YerdenCik"],
          (0.4, 0.3, 0.1, 1)),
    "K": ("YaratikKacici", {}, [], (0.9, 0.9, 0.3, 1)),
    "C": ("YaratikCagirici", dict(_MELEE, **_CAST), ["Cast"], (0.6, 0.2, 0.6, 1)),
    "chest": ("YaratikSandik", {}, [], (0.55, 0.35, 0.15, 1)),
}
FAMILY_NAMES = {"M": "melee", "F": "fast", "H": "heavy", "R": "ranged", "A": "flame", "S": "sky", "B": "burrow",
                "K": "flee", "C": "summon", "chest": "chest", "boss": "boss"}

BOSS_CLIPS = {
    1: {"Saldir": (1.3, [ev("VurusAni", 0.55)]),
        "Saldir2": (1.8, [ev("VurusAni2", 0.8), ev("Saldir2Bitti", 1.7)]),
        "Cast2": (2.0, [ev("Cast2", 1.0), ev("Cast2Bitti", 1.9)]),
        "Cast": (1.8, [ev("Cast", 0.9), ev("CastBitti", 1.7)])},
    2: {"Saldir": (2.2, [ev("SopaSavurmaSesiCal", 0.3), ev("TestereEfektiCal", 0.4), ev("VurusAni", 0.7),
                         ev("KutukYereSavurmaSesiCal", 0.7), ev("TestereMermileriAt", 1.0)]),
        "Saldir2": (1.6, [ev("DwarfBombasiAt", 0.9), ev("DwarfBombasiAtBitti", 1.5)])},
    3: {"Saldir": (1.4, [ev("VurusAni", 0.6)]),
        "Saldir2": (1.8, [ev("VurusAni2", 0.9), ev("Saldir2Bitti", 1.7)]),
        "Cast2": (3.0, [ev("ElementalYereVurus", 0.8)] + [ev("GoktenIndir", t) for t in (1.2, 1.5, 1.8, 2.1, 2.4, 2.7)]
                  + [ev("Cast2Bitti", 2.9)])},
    4: {"Saldir": (1.4, [ev("SopaSavurmaSesiCal", 0.3), ev("VurusAni", 0.6)]),
        "Cast2": (3.0, [ev("TrollZipladi", 0.4), ev("TrollIndi", 1.1), ev("KusmaBaslamaSesiCal", 1.4)]
                  + [ev("KuruKafaBirak", t) for t in (1.8, 2.1, 2.4)] + [ev("Cast2Bitti", 2.9)])},
}
# Clips a boss's bools switch to that have no events of their own: (length, loops).
BOSS_PLAIN = {"Saldir2": (1.6, False), "Cast2": (2.0, False), "GeriKos": (0.8, True)}
LOOPING = {"Dur", "Yuru", "Kos", "Saldir", "YakinSaldiri", "GeriKos"}
BOSS_COLOURS = [(0.8, 0.1, 0.1, 1), (0.9, 0.5, 0.1, 1), (0.3, 0.3, 0.35, 1), (0.2, 0.6, 0.9, 1)]
TIER_TINT = {1: 1.0, 2: 0.92, 3: 0.84, 4: 0.76, 5: 0.68}

NUMERIC = ["hiz", "health", "damage", "menzil", "mermiHizi", "algiMesafesi", "radius", "scale", "push",
           "knockback", "skyCap"]


def load_table(path=TABLE):
    """The table's rows as dicts: numbers parsed, extras split into flags, values and events."""
    rows = []
    with open(path, newline='') as fh:
        for r in csv.DictReader(fh, delimiter='\t'):
            for k in NUMERIC:
                r[k] = float(r[k])
            r["tier"] = int(r["tier"])
            r["kanTuru"] = int(r["kanTuru"])
            r["boss"] = r["kind"].startswith("B")
            r["number"] = int(r["kind"][1:]) if r["boss"] else int(r["kind"])
            flags, values, events = set(), {}, []
            for tok in r["extras"].split():
                if tok == "-":
                    continue
                if ":" in tok:
                    clip, rest = tok.split(":", 1)
                    fn, t = rest.split("@")
                    events.append((clip, fn, float(t)))
                elif "=" in tok:
                    k, v = tok.split("=", 1)
                    values[k] = float(v)
                else:
                    flags.add(tok)
            r["flags"], r["values"], r["events"] = flags, values, events
            rows.append(r)
    return rows


def kinds(rows):
    return [r for r in rows if not r["boss"]]


def bosses(rows):
    return [r for r in rows if r["boss"]]


def max_health(r):
    """The template's maxSaglik: bosses and the chest as written, kinds scaled by their tier."""
    if r["boss"] or r["family"] == "chest":
        return r["health"]
    return round(r["health"] * TIER_FACTOR[r["tier"]], 4)


def graph_name(r):
    if r["boss"]:
        return "Boss%d" % r["number"]
    base = FAMILIES[r["family"]][0]
    return base + ("_%d" % r["number"] if r["events"] else "")


def clips_of(r):
    """{clip: (length, loops, events)} of a row's graph."""
    out = {c: (l, loop, list(COMMON_EVENTS.get(c, []))) for c, (l, loop) in COMMON_CLIPS.items()}
    if r["boss"]:
        b = r["number"]
        bools = (["Cast"] if b == 1 else []) + BOSS_BOOLS
        for c in bools:
            if c in BOSS_PLAIN:
                l, loop = BOSS_PLAIN[c]
                out[c] = (l, loop, [])
        for c, (l, evs) in BOSS_CLIPS[b].items():
            out[c] = (l, c in LOOPING, list(evs))
    else:
        for c, (l, evs) in FAMILIES[r["family"]][1].items():
            out[c] = (l, c in LOOPING, out.get(c, (0, 0, []))[2] + list(evs))
    for clip, fn, t in r["events"]:
        l, loop, evs = out[clip]
        out[clip] = (l, loop, sorted(evs + [ev(fn, t)], key=lambda e: e["time"]))
    # "Saldir" stays declared on the fleeing kind and the chest: the switch clears it on all.
    out.setdefault("Saldir", (1.0, True, []))
    return out


def bools_of(r):
    if r["boss"]:
        return COMMON_BOOLS + (["Cast"] if r["number"] == 1 else []) + BOSS_BOOLS
    return COMMON_BOOLS + FAMILIES[r["family"]][2]


def animator(r):
    clips = clips_of(r)
    bools = bools_of(r)
    states = []
    for b in bools:
        length, loop, evs = clips[b]
        s = {"name": b, "length": length, "loop": loop}
        if evs:
            s["events"] = evs
        states.append(s)
    transitions = [{"from": "Any State", "to": b, "duration": 0.1, "canTransitionToSelf": False,
                    "conditions": [{"parameter": b, "mode": "true"}]} for b in bools]
    return {"parameters": [{"name": b, "type": "bool"} for b in bools],
            "layers": [{"name": "Base Layer", "defaultState": "Dur", "states": states, "transitions": transitions}]}


def graphs(rows):
    """{graph name: animator json} of every kind and boss."""
    out = {}
    for r in rows:
        out.setdefault(graph_name(r), animator(r))
    return out


# ---------------------------------------------------------------------------------------------
# Projectiles

def shot(name, particles_fn=None):
    """The creatures' shot: a small sphere trigger with its impact and muzzle."""
    return {"name": name, "layer": CREATURE_BULLET_LAYER,
            "components": [{"type": "MermiDavranis", "fields": {"carpmaEfekti": {"template": "yaratikMermiCarpma"},
                                                                  "muzzle": {"template": "yaratikMermiMuzzle"}}},
                           {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.25}},
                           {"type": "ParticleSystem", "fields": {"playOnAwake": True, "loop": True}}]}


def flame_name(menzil):
    return "yaratikAlev%g" % menzil


def flame(menzil):
    """A flame kind's flame: a box trigger reaching menzil - 1 ahead of its muzzle, lit and put out
    by the attack clip."""
    length = menzil - 1
    return {"name": flame_name(menzil), "layer": CREATURE_BULLET_LAYER,
            "components": [{"type": "MermiDavranis", "fields": {"carpmaEfekti": {"template": "yaratikMermiCarpma"},
                                                                  "alev": True}},
                           {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.8, 0.8, length],
                                                              "center": [0, 0, length / 2]}},
                           {"type": "ParticleSystem", "fields": {"playOnAwake": True, "loop": True}}]}


def rock_name(cap):
    return "goktenKaya%g" % cap


def rock(cap):
    """A falling rock of a sky-dropper's cap `cap`: a trigger half the cap wide, spun as it falls,
    no muzzle."""
    return {"name": rock_name(cap), "layer": CREATURE_BULLET_LAYER,
            "components": [{"type": "MermiDavranis", "fields": {"carpmaEfekti": {"template": "yaratikMermiCarpma"}}},
                           {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.5 * cap}},
                           {"type": "KayaRotasyon"}],
            "children": [{"name": "Kaya", "scale": [cap * 0.8] * 3, "components": [
                {"type": "MeshRenderer", "fields": {"shape": "sphere", "color": [0.45, 0.4, 0.35, 1]}}]}]}


def projectiles(rows):
    """The shot, one flame per flame range, one rock per sky cap."""
    out = [shot("yaratikAtis")]
    for m in sorted({r["menzil"] for r in kinds(rows) if r["family"] == "A"}):
        out.append(flame(m))
    for c in sorted({r["skyCap"] for r in rows if r["skyCap"] > 0}):
        out.append(rock(c))
    return out


# ---------------------------------------------------------------------------------------------
# Templates

_FIGURES = {}


def figures():
    """The figures' table (assets/data/creature-figures.tsv), read once."""
    if not _FIGURES:
        _FIGURES.update(creature_figures.load_table())
    return _FIGURES


def tint(colour, tier):
    f = TIER_TINT[tier]
    return tuple([round(c * f, 3) for c in colour[:3]] + [1])


def kind_template(r, rows, h):
    """One catalogue kind from its row; `h` holds yaratik_content's builders (creature,
    muzzle_point, sound, particles)."""
    fam = r["family"]
    f = {"yaratikTier": r["tier"], "maxSaglik": max_health(r), "vurusHasari": r["damage"], "hiz": r["hiz"],
         "menzil": r["menzil"], "mermiHizi": r["mermiHizi"], "algiMesafesi": r["algiMesafesi"],
         "kanTuru": r["kanTuru"], "itmeGucu": r["push"], "geriTepmeDirenci": r["knockback"]}
    v = r["values"]
    if "yavaslatma" in v:
        f["yavaslatma"] = v["yavaslatma"]
    if "dondurma" in v:
        f["dondurmaOlasiligi"] = v["dondurma"]
    for flag in ("zehirli", "gudumlu"):
        if flag in r["flags"]:
            f[flag] = True
    extra = []
    if fam == "chest":
        f.update({"sandik": True, "hiz": 0, "algiMesafesi": 0, "vurusHasari": 0})
        extra = [h["particles"]("Stars", loop=True)]
    elif fam == "R":
        f.update({"menzilli": True, "mermiOrnek": {"template": "yaratikAtis"}})
        extra = [h["muzzle_point"]()]
    elif fam == "A":
        f.update({"alevli": True, "mermiOrnek": {"template": flame_name(r["menzil"])}})
        # Sound sources made here get their clips from the sounds' table (with_sounds).
        extra = [h["muzzle_point"](), h["sound"]("AlevLoopSesi", "")]
    elif fam == "S":
        f.update({"goktenIndirci": True, "menzilli": True, "goktenCisimCap": r["skyCap"],
                  "mermiOrnek": {"template": rock_name(r["skyCap"])},
                  "goktenInenDecalOrnek": {"template": "goktenInenDecal"},
                  "castSesi": {"ref": "CastSesi", "component": "AudioSource"}, "castSesiVar": True})
        extra = [h["muzzle_point"](), h["sound"]("CastSesi", "")]
    elif fam == "B":
        f["yerAltici"] = True
    elif fam == "K":
        f["kacici"] = True
    elif fam == "C":
        f.update({"spawner": True, "spawnBeklemeSuresi": v["spawnSuresi"],
                  "spawnNesnesiOrnek": {"template": rows[int(v["minyon"])]["name"]},
                  "spawnBeamUpOrnek": {"template": "spawnBeamUp"}})
    if fam == "H":
        f.update({"sopaSavurmaSesi": {"ref": "SopaSavurmaSesi", "component": "AudioSource"}, "sopaSavurmaSesiVar": True,
                  "yigilmaSesi": {"ref": "YigilmaSesi", "component": "AudioSource"}, "yigilmaSesiVar": True})
        extra += [h["sound"]("SopaSavurmaSesi", ""), h["sound"]("YigilmaSesi", "")]
    height = 1.0 if fam == "chest" else 2.0
    return h["creature"](r["name"], r["number"], tint(FAMILIES[fam][3], r["tier"]), f, radius=r["radius"],
                         height=height, scale=r["scale"], extra=extra, controller=graph_name(r),
                         figure=creature_figures.children(fam, figures()[r["kind"]]))


def boss_template(r, rows, h, attack_fields, attack_children):
    b = r["number"]
    f = {"tepeBariOrnek": {"template": "tepeBariBoss"}, "bossKarakter": True, "bossNum": b, "oyunModu": 0,
         "maxSaglik": r["health"], "vurusHasari": r["damage"], "hiz": r["hiz"], "menzil": r["menzil"],
         "mermiHizi": r["mermiHizi"], "algiMesafesi": r["algiMesafesi"], "kanTuru": r["kanTuru"],
         "itmeGucu": r["push"], "geriTepmeDirenci": r["knockback"],
         "geriCekilmeSesi": {"ref": "GeriCekilmeSesi", "component": "AudioSource"},
         "bossAuraEfekt": {"ref": "BossAura"}}
    if b in (1, 3):
        f["mermiOrnek"] = {"template": "yaratikAtis"}
    if b == 3:
        f.update({"goktenInenDecalOrnek": {"template": "goktenInenDecal"},
                  "golemGudumluMermi": {"template": "golemGudumluMermi"},
                  "elementalGolemYerEfektOrnek": {"template": "elementalGolemYerEfekt"}})
    if b == 4:
        f["elementalGolemYerEfektOrnek"] = {"template": "elementalGolemYerEfekt"}
    if "spawner" in r["flags"]:
        f.update({"spawner": True, "spawnBeklemeSuresi": r["values"]["spawnSuresi"],
                  "spawnNesnesiOrnek": {"template": rows[int(r["values"]["minyon"])]["name"]},
                  "spawnBeamUpOrnek": {"template": "spawnBeamUp"}})
    f.update(attack_fields(b))
    if b == 3:
        f["goktenCisimCap"] = r["skyCap"]
        f["mermiOrnek"] = {"template": rock_name(r["skyCap"])}
    sounds = [h["sound"]("GeriCekilmeSesi", "")]
    if b in (2, 4):
        f.update({"sopaSavurmaSesi": {"ref": "SopaSavurmaSesi", "component": "AudioSource"}, "sopaSavurmaSesiVar": True})
        sounds.append(h["sound"]("SopaSavurmaSesi", ""))
    kids = sounds + [h["particles"]("BossAura", loop=True)]
    muzzles = [h["muzzle_point"]("MermiCikis%d" % i, (0.6 * (i - 2), 1.8, 1)) for i in (1, 2, 3)] + [h["muzzle_point"]()]
    t = h["creature"]("Boss%d" % b, 0, BOSS_COLOURS[b - 1], f, radius=r["radius"], height=3.0, scale=r["scale"],
                      extra=kids + muzzles + attack_children(b), controller=graph_name(r),
                      figure=creature_figures.children("boss", figures()[r["kind"]], boss=b))
    for c in t["components"]:
        if c["type"] == "NavMeshAgent":
            c["fields"]["acceleration"] = 60
    return t


# ---------------------------------------------------------------------------------------------
# Sounds

# A family's voice and blows: {field of YaratikAI: clip}. The clips are synthesised by
# tools/content/mac_sesleri.py from the "creatures" section of tools/content/mac_sesleri.json.
FAMILY_SOUNDS = {
    "M": {"farketmeSesi": "yaratik_yakin_farketme", "olmeSesi": "yaratik_yakin_olum",
          "yakinDovusHitSesi": "yaratik_vurus"},
    "F": {"farketmeSesi": "yaratik_hizli_farketme", "olmeSesi": "yaratik_hizli_olum",
          "yakinDovusHitSesi": "yaratik_isirik"},
    "H": {"farketmeSesi": "yaratik_agir_farketme", "olmeSesi": "yaratik_agir_olum",
          "yakinDovusHitSesi": "yaratik_agir_vurus", "sopaSavurmaSesi": "yaratik_sopa_savurma",
          "yigilmaSesi": "yaratik_yigilma"},
    "R": {"farketmeSesi": "yaratik_menzilli_farketme", "olmeSesi": "yaratik_menzilli_olum",
          "menzilliSaldiriSesi": "yaratik_atis"},
    "A": {"farketmeSesi": "yaratik_alevli_farketme", "olmeSesi": "yaratik_alevli_olum",
          "alevLoopSesi": "yaratik_alev_dongu"},
    "S": {"farketmeSesi": "yaratik_gokten_farketme", "olmeSesi": "yaratik_gokten_olum",
          "yakinDovusHitSesi": "yaratik_agir_vurus", "castSesi": "yaratik_gokten_cagri"},
    "B": {"farketmeSesi": "yaratik_yeralti_farketme", "olmeSesi": "yaratik_yeralti_olum",
          "yakinDovusHitSesi": "yaratik_isirik"},
    "K": {"farketmeSesi": "yaratik_kacici_farketme", "olmeSesi": "yaratik_kacici_olum"},
    "C": {"farketmeSesi": "yaratik_cagirici_farketme", "olmeSesi": "yaratik_cagirici_olum",
          "yakinDovusHitSesi": "yaratik_vurus", "castSesi": "yaratik_cagirici_cagri",
          "castBitisSesi": "yaratik_cagirici_cagri_bitti"},
    # The chest never notices anyone; it breaks.
    "chest": {"olmeSesi": "yaratik_sandik_kirilma"},
}
# A kind's sounds beyond its family's, by kind number: the poison spitter's spit.
KIND_SOUNDS = {12: {"zehirAtmaSesi": "yaratik_zehir_tukurme"}}
# Every boss roars, strikes, retreats and dies; then each has its own attacks.
BOSS_COMMON_SOUNDS = {"farketmeSesi": "boss_kukreme", "olmeSesi": "boss_olum", "yakinDovusHitSesi": "yaratik_agir_vurus",
                      "geriCekilmeSesi": "boss_geri_cekilme"}
BOSS_SOUNDS = {
    1: {"menzilliSaldiriSesi": "boss_atis", "ucluSaldiriSesi": "boss_uclu_atis", "saglikAlmaSesi": "boss_saglik_alma",
        "castSesi": "yaratik_cagirici_cagri", "castBitisSesi": "yaratik_cagirici_cagri_bitti"},
    2: {"sopaSavurmaSesi": "yaratik_sopa_savurma", "kutukYereSavurmaSesi": "boss_kutuk_vurus",
        "testereSpawnSesi": "boss_testere"},
    3: {"menzilliSaldiriSesi": "boss_atis", "yereVurusSesi": "boss_yer_vurus"},
    4: {"sopaSavurmaSesi": "yaratik_sopa_savurma", "yereVurusSesi": "boss_yer_vurus", "ziplamaSesi": "boss_ziplama",
        "kusmaBaslamaSesi": "boss_kusma_baslama", "kusmaSesi": "boss_kusma"},
}
# Fields the behaviour plays only while their flag (the field's name + "Var") is set.
FLAGGED_SOUNDS = {"menzilliSaldiriSesi", "castSesi", "castBitisSesi", "yakinDovusHitSesi", "farketmeSesi", "olmeSesi",
                  "yigilmaSesi", "sopaSavurmaSesi"}


def sounds_of(r):
    if r["boss"]:
        return dict(BOSS_COMMON_SOUNDS, **BOSS_SOUNDS[r["number"]])
    return dict(FAMILY_SOUNDS[r["family"]], **KIND_SOUNDS.get(r["number"], {}))


def with_sounds(t, r, h):
    """The template `t` of row `r` with its sounds: per field of its table a child source named as
    the field with a capital (a child of that name already there takes the table's clip), the field
    pointing at it and its flag set. The flame's loop is found by its child's name and loops; a
    kind without a noticing sound has none."""
    table = sounds_of(r)
    fields = next(c for c in t["components"] if c["type"] == "YaratikAI")["fields"]
    kids = t.setdefault("children", [])
    if "farketmeSesi" not in table:
        fields.pop("farketmeSesi", None)
        fields["farketmeSesiVar"] = False
        kids[:] = [k for k in kids if k.get("name") != "FarketmeSesi"]
    for field, clip in table.items():
        name = field[0].upper() + field[1:]
        child = next((k for k in kids if k.get("name") == name), None)
        if child is None:
            child = h["sound"](name, clip)
            kids.append(child)
        source = next(c for c in child["components"] if c["type"] == "AudioSource")["fields"]
        source["clip"] = clip
        if field == "alevLoopSesi":
            source["loop"] = True
            continue
        fields[field] = {"ref": name, "component": "AudioSource"}
        if field in FLAGGED_SOUNDS:
            fields[field + "Var"] = True
    return t


def templates(h, attack_fields, attack_children, rows=None):
    """The projectiles, the 47 kinds in catalogue order and the four bosses."""
    rows = rows or load_table()
    return (projectiles(rows) + [with_sounds(kind_template(r, rows, h), r, h) for r in kinds(rows)]
            + [with_sounds(boss_template(r, rows, h, attack_fields, attack_children), r, h) for r in bosses(rows)])


# ---------------------------------------------------------------------------------------------
# Balance sheet

REVOLVER_SHOT = 14  # a level-1 revolver's shot


def match_health(r, difficulty=2, base=None):
    """A kind's health in a match at `difficulty`, no finished match."""
    t = r["tier"]
    h = (base if base is not None else r["health"]) * (1 if r["family"] == "chest" else TIER_FACTOR[t])
    return (t * 0.3) * (h * t) * (difficulty + 0.6) * 10


def match_damage(r, difficulty=2, base=None, finish_factor=0.5):
    t = r["tier"]
    d = base if base is not None else r["damage"]
    return finish_factor * ((difficulty + 0.5) * (t * 0.3 * d) * 0.8) + t


FAMILY_BASE = {"M": (3.0, 6), "F": (2.2, 4.5), "H": (4.5, 8), "R": (2.2, 5), "A": (2.6, 5), "S": (2.4, 6),
               "B": (2.8, 6), "K": (1.6, 0), "C": (2.6, 5)}


def balance_sheet(rows=None, difficulty=2):
    """Lines of the balance sheet: per family and tier the family value's health, revolver shots
    to kill and blow damage; then every kind's own."""
    import math
    rows = rows or load_table()
    out = ["difficulty %d, no finished match, level-1 revolver %d a shot" % (difficulty, REVOLVER_SHOT),
           "family  tier  health  shots  blow"]
    for fam, (hb, db) in FAMILY_BASE.items():
        for t in range(1, 6):
            r = {"tier": t, "family": fam}
            hp = match_health(r, difficulty, hb)
            out.append("%-7s %4d %7.1f %6d %5.1f" % (fam, t, hp, math.ceil(hp / REVOLVER_SHOT - 1e-9),
                                                  match_damage(r, difficulty, db)))
    out.append("kind name                  fam tier  health  shots  blow")
    for r in kinds(rows):
        hp = match_health(r, difficulty)
        if r["family"] == "chest":
            hp = (r["tier"] * 0.25) * (r["health"] * r["tier"]) * (difficulty + 0.5) * 10
        out.append("%4d %-21s %-5s %2d %7.1f %6d %5.1f" % (r["number"], r["name"], r["family"], r["tier"], hp,
                                                     math.ceil(hp / REVOLVER_SHOT - 1e-9), match_damage(r, difficulty)))
    return out


if __name__ == '__main__':
    print('\n'.join(balance_sheet()))
