"""The creatures' attacks as content: which clip of which animator graph calls which attack event
and when, the bosses' attack gear (boss 2's barrel bomb and saws, boss 3's missile origin and
falling rocks, boss 4's skull) and the values the attacks read. Imported by yaratik_content.py.

Graphs: "Yaratik" (melee, ranged, burrowing and summoning kinds, minions, the chest), "YaratikAlev"
(flame kinds: the flame is lit in the attack clip, no blow), "YaratikGokten" (sky-droppers: the drop
in the attack clip, the close blow in "YakinSaldiri"): the test families' graphs. The catalogue kinds'
and the bosses' graphs come from tools/creatures/creature_kinds.py."""


def ev(function, time):
    return {"function": function, "time": time}


# Clip ends shared by every graph: the victory pose, the summon, burrowing and the boss clips.
_COMMON = {
    "Zafer": [ev("SevinmeBitti", 1.95)],
    "Cast": [ev("Cast", 0.8), ev("CastBitti", 1.45)],
    "YereDal": [ev("YerAltinaIndi", 0.95)],
    "YerdenCik": [ev("YerustuneCikti", 0.95)],
    "Saldir2": [ev("Saldir2Bitti", 1.45)],
    "Cast2": [ev("Cast2Bitti", 1.95)],
}


def _graph(**clips):
    g = dict(_COMMON)
    g.update(clips)
    return g


GRAPH_EVENTS = {
    "Yaratik": _graph(Saldir=[ev("VurusAni", 0.5), ev("VurusBitti", 0.95)]),
    "YaratikAlev": _graph(Saldir=[ev("AlevBaslat", 0.1), ev("VurusBitti", 0.95)]),
    "YaratikGokten": _graph(Saldir=[ev("GoktenIndir", 0.5), ev("VurusBitti", 0.95)],
                            YakinSaldiri=[ev("VurusAni", 0.5)]),
}

# Clip lengths (seconds, loop) that differ from the shared graph's.
GRAPH_LENGTHS = {}


def attack_templates(particles, projectile):
    """Boss 2's bomb with its blast, its saw and the saw's appearance effect, boss 4's skull."""
    blast = particles("dwarfBombaPatlama")
    blast["children"] = [{"name": "PatlamaSesi", "components": [
        {"type": "AudioSource", "fields": {"clip": "savasci_bomba_patlama", "playOnAwake": False}}]}]
    bomb = {"name": "dwarfBombasi", "layer": 9,
            "components": [
                {"type": "ElBombasi", "fields": {"efektOrnek": {"template": "dwarfBombaPatlama"}, "yaratikBombasi": True,
                                                 "menzil": 60, "renderers": ["Varil"]}},
                {"type": "DwarfVariliDondurme", "fields": {"dondurulecek": {"ref": "Varil"}}}],
            "children": [{"name": "Varil", "components": [
                {"type": "MeshRenderer", "fields": {"shape": "cylinder", "color": [0.45, 0.3, 0.15, 1]}}]}]}
    saw = projectile("testereMermi")
    saw["components"][1] = {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.6}}
    saw["components"].append({"type": "TestereMisiliDondurme"})
    skull = {"name": "kuruKafaMermi", "layer": 9,
             "components": [
                 {"type": "MermiDavranis", "fields": {"kurukafa": True, "hasarYaricapi": 2.5,
                                                      "carpmaEfekti": {"template": "yaratikMermiCarpma"},
                                                      "muzzle": {"template": "yaratikMermiMuzzle"}}},
                 # A solid ball round a smaller trigger: it rolls on floors, and only what it
                 # meets beyond the floor sets it off.
                 {"type": "SphereCollider", "fields": {"radius": 0.45}},
                 {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.3}},
                 {"type": "Rigidbody", "fields": {"mass": 1}},
                 {"type": "MeshRenderer", "fields": {"shape": "sphere", "color": [0.9, 0.9, 0.8, 1]}},
                 {"type": "AudioSource", "fields": {"clip": "boss_kurukafa_sekme", "playOnAwake": False}}]}
    return [blast, bomb, saw, particles("testereSpawnEfekt"), skull]


def boss_attack_fields(b):
    """The fields of the match's boss `b` that its attacks read."""
    if b == 1:
        return {"saglikArtirEfekt": {"ref": "SaglikArtir"}}
    # Bosses 2 and 3 open with their second attack: its timer starts already run out.
    if b == 2:
        return {"sonSaldir2Zamani": -4, "mermiOrnek": {"template": "dwarfBombasi"}, "testereMermiOrnek": {"template": "testereMermi"},
                "testereSpawnlaEfektOrnek": {"template": "testereSpawnEfekt"}}
    if b == 3:
        return {"sonSaldir2Zamani": -10, "goktenCisimCap": 2, "mermiHizi": 14, "GolemGudumluCikis": {"ref": "GolemGudumluCikis"}}
    return {"mermiOrnek": {"template": "kuruKafaMermi"}}


def boss_attack_children(b):
    if b == 1:
        return [{"name": "SaglikArtir", "active": False,
                 "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": True, "loop": False}}]}]
    if b == 3:
        return [{"name": "GolemGudumluCikis", "position": [0, 2.6, 1.2]}]
    return []
