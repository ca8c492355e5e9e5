#!/usr/bin/env python3
"""Checks the creature kinds' table against the catalogue and the generated content:
    check_creature_kinds.py [ROOT]
- the table: a row per catalogue kind in order and one per boss, each kind's tier the catalogue's,
  values inside their bounds (capsule radius, scale, the animator speed they make), health and
  damage within 20 % of the family's;
- the templates in scenes/Yaratik.json: YaratikNo = index, the tier, the children and templates
  the flags need, every "...Var" sound flag set exactly where its sound is there;
- the match controller on scenes/Ada.json lists the 47 kinds by index and the 4 bosses;
- the graphs: every event one of the creatures' animation events and each of those used, every
  event inside its clip, every bool the animation switch sets for a kind declared with a state;
- the balance: at difficulty 2 a melee kind of family values takes 2, 9 and 16 revolver shots at
  tiers 1, 3 and 5, and its blows do 2.8 at tier 1 and 14 at tier 5;
- the figures (assets/data/creature-figures.tsv): a row per kind and boss under the kind's name,
  known parts, proportions in bounds, no two kinds alike; in each template the mesh list names
  its figure's parts, "Govde" first, each a child with a renderer, at most 10 of them, none below
  the ground, the lowest on it, none above the bar.
Prints one line per fault and exits 1 when there is any."""
import json, os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), 'content'))
import creature_kinds as ck  # noqa: E402
import creature_figures as cf  # noqa: E402
from yaratik_katalog import CATALOGUE  # noqa: E402

# The creatures' animation events, as the game registers them.
EVENTS = {"SevinmeBitti", "VurusBitti", "AlevBaslat", "AlevBitir", "CastSesiCal", "YigilmaSesiCal",
          "SopaSavurmaSesiCal", "VurusAni", "VurusAni2", "KuruKafaBirak", "TestereMermileriAt", "TestereEfektiCal",
          "DwarfBombasiAt", "DwarfBombasiAtBitti", "ElementalYereVurus", "TrollZipladi", "TrollIndi", "GoktenIndir",
          "Cast", "Cast2", "CastBitti", "Cast2Bitti", "Saldir2Bitti", "YerAltinaIndi", "YerustuneCikti",
          "ZehirEfektiCal", "KutukYereSavurmaSesiCal", "KusmaBaslamaSesiCal"}

FAMILY_VALUES = {"M": (6, 3.0, 6, 0, 10), "F": (8, 2.2, 4.5, 0, 12), "H": (4.5, 4.5, 8, 0, 9),
                 "R": (5, 2.2, 5, 14, 12), "A": (5, 2.6, 5, 6, 10), "S": (5, 2.4, 6, 16, 12),
                 "B": (6, 2.8, 6, 0, 10), "K": (7, 1.6, 0, 0, 8), "C": (4.5, 2.6, 5, 14, 12)}

# The flag a kind's template carries for each family.
FAMILY_FLAG = {"R": "menzilli", "A": "alevli", "S": "goktenIndirci", "B": "yerAltici", "K": "kacici",
               "C": "spawner", "chest": "sandik"}

# The bools the animation switch sets or clears, by what the creature is.
SWITCH_BOOLS = {"goktenIndirci": ["YakinSaldiri"], "spawner": ["Cast"], "bossKarakter": ["Saldir2", "Cast2", "GeriKos"],
                "yerAltici": ["YereDal", "YerdenCik"]}


def load_json(path):
    text = open(path).read()
    text = '\n'.join(l for l in text.split('\n') if not l.lstrip().startswith('//'))
    return json.loads(text)


def fields(t, comp="YaratikAI"):
    for c in t.get("components", []):
        if c["type"] == comp:
            return c.get("fields", {})
    return None


def child_names(t):
    out = set()
    for c in t.get("children", []):
        out.add(c["name"])
        out |= child_names(c)
    return out


def check_table(rows, faults):
    ks = ck.kinds(rows)
    if [r["number"] for r in ks] != list(range(len(CATALOGUE))):
        faults.append("table: kinds are not rows 0 to %d in order" % (len(CATALOGUE) - 1))
    if sorted(r["number"] for r in ck.bosses(rows)) != [1, 2, 3, 4]:
        faults.append("table: bosses are not B1 to B4")
    for r in ks:
        k = r["number"]
        if k >= len(CATALOGUE):
            continue
        name, tier = CATALOGUE[k]
        if r["name"] != name:
            faults.append("kind %d: name %s, catalogue %s" % (k, r["name"], name))
        if r["tier"] != tier:
            faults.append("kind %d: tier %d, catalogue %d" % (k, r["tier"], tier))
    for r in rows:
        tag = r["kind"]
        if not 0.35 <= r["radius"] <= 0.7:
            faults.append("%s: capsule radius %g outside 0.35-0.7" % (tag, r["radius"]))
        if not 0.7 <= r["scale"] <= 1.6:
            faults.append("%s: scale %g outside 0.7-1.6" % (tag, r["scale"]))
        speed = r["hiz"] * 0.25 / r["scale"]
        if r["family"] != "chest" and not 0.5 - 1e-6 <= speed <= 1.7 + 1e-6:
            faults.append("%s: animator speed %.2f outside 0.5-1.7" % (tag, speed))
        fam = FAMILY_VALUES.get(r["family"])
        if fam:
            for col, base in (("health", fam[1]), ("damage", fam[2])):
                if base and abs(r[col] / base - 1) > 0.2 + 1e-9:
                    faults.append("%s: %s %g more than 20 %% from the family's %g" % (tag, col, r[col], base))
        for clip, fn, t in r["events"]:
            if fn not in EVENTS:
                faults.append("%s: extra event %s is no creature event" % (tag, fn))


# What a good player meets at difficulty 2 before any finished match, for a melee kind of family
# values: revolver shots to kill (14 a shot) and the damage of a blow, by tier.
MELEE_FIGURES = {1: (2, 2.8), 3: (9, None), 5: (16, 14.0)}


def check_balance(faults):
    import math
    hb, db = ck.FAMILY_BASE["M"]
    for tier, (shots, blow) in MELEE_FIGURES.items():
        r = {"tier": tier, "family": "M"}
        got = math.ceil(ck.match_health(r, 2, hb) / ck.REVOLVER_SHOT - 1e-9)
        if got != shots:
            faults.append("balance: a tier-%d melee kind takes %d shots, not %d" % (tier, got, shots))
        if blow is not None and abs(ck.match_damage(r, 2, db) - blow) > 0.05:
            faults.append("balance: a tier-%d melee blow does %.2f, not %g" % (tier, ck.match_damage(r, 2, db), blow))


def check_template(t, r, rows, names, faults):
    f = fields(t)
    tag = "template %s" % t["name"]
    if f is None:
        faults.append("%s: no YaratikAI" % tag)
        return
    kids = child_names(t)
    if not r["boss"]:
        if f.get("YaratikNo") != r["number"]:
            faults.append("%s: YaratikNo %s, index %d" % (tag, f.get("YaratikNo"), r["number"]))
        if f.get("yaratikTier") != CATALOGUE[r["number"]][1]:
            faults.append("%s: tier %s, catalogue %d" % (tag, f.get("yaratikTier"), CATALOGUE[r["number"]][1]))
        flag = FAMILY_FLAG.get(r["family"])
        if flag and not f.get(flag):
            faults.append("%s: family %s without %s" % (tag, r["family"], flag))
    if t.get("layer") != ck.CREATURE_LAYER:
        faults.append("%s: layer %s, not %d" % (tag, t.get("layer"), ck.CREATURE_LAYER))
    # What the flags need.
    needs = []
    if f.get("menzilli") or f.get("alevli") or r["boss"]:
        needs.append(("mermiOrnek", "template"))
    if f.get("menzilli") or f.get("alevli"):
        if "MermiCikis" not in kids:
            faults.append("%s: ranged or flame kind without its muzzle MermiCikis" % tag)
    if f.get("alevli") and "AlevLoopSesi" not in kids:
        faults.append("%s: flame kind without AlevLoopSesi" % tag)
    if f.get("goktenIndirci"):
        needs += [("goktenInenDecalOrnek", "template")]
        if not f.get("menzilli"):
            faults.append("%s: sky-dropper not ranged" % tag)
        if not f.get("goktenCisimCap"):
            faults.append("%s: sky-dropper without goktenCisimCap" % tag)
    if f.get("spawner"):
        needs += [("spawnNesnesiOrnek", "template"), ("spawnBeamUpOrnek", "template")]
        if not f.get("spawnBeklemeSuresi"):
            faults.append("%s: summoner without spawnBeklemeSuresi" % tag)
    if f.get("sandik") and "Stars" not in kids:
        faults.append("%s: chest without its Stars" % tag)
    if r["boss"]:
        needs += [("tepeBariOrnek", "template"), ("bossAuraEfekt", "ref")]
        for m in ("MermiCikis", "MermiCikis1", "MermiCikis2", "MermiCikis3"):
            if m not in kids:
                faults.append("%s: boss without %s" % (tag, m))
        if r["number"] == 3 and "GolemGudumluCikis" not in kids:
            faults.append("%s: boss 3 without GolemGudumluCikis" % tag)
        if f.get("menzilli"):
            faults.append("%s: a boss is never ranged" % tag)
    for key, kind in needs:
        v = f.get(key)
        if not isinstance(v, dict) or kind not in v:
            faults.append("%s: %s needs %s" % (tag, "flags" if not r["boss"] else "boss", key))
        elif kind == "template" and v["template"] not in names:
            faults.append("%s: %s names missing template %s" % (tag, key, v["template"]))
        elif kind == "ref" and v["ref"] not in kids:
            faults.append("%s: %s names missing child %s" % (tag, key, v["ref"]))
    # Sound flags: "xSesiVar" exactly where "xSesi" names a child of the template.
    for key, val in f.items():
        m = re.match(r'(.+Sesi)Var$', key)
        if m:
            src = f.get(m.group(1))
            has = isinstance(src, dict) and src.get("ref") in kids
            if bool(val) != has:
                faults.append("%s: %s is %s but its sound %s" % (tag, key, val, "is there" if has else "is not"))
    for key, val in f.items():
        if key.endswith("Sesi") and isinstance(val, dict) and val.get("ref") not in kids:
            faults.append("%s: %s names missing child %s" % (tag, key, val.get("ref")))


def check_graph(name, g, flags, faults):
    tag = "graph %s" % name
    params = {p["name"] for p in g.get("parameters", [])}
    layer = g["layers"][0]
    states = {s["name"]: s for s in layer["states"]}
    used = set()
    want = list(ck.COMMON_BOOLS)
    for flag, bools in SWITCH_BOOLS.items():
        if flags.get(flag):
            want += bools
    for b in want:
        if b not in params:
            faults.append("%s: bool %s the switch sets is not declared" % (tag, b))
        if b not in states:
            faults.append("%s: no state %s" % (tag, b))
    targets = {}
    for t in layer.get("transitions", []):
        if t.get("from") == "Any State":
            for c in t.get("conditions", []):
                targets[t["to"]] = c["parameter"]
            if t.get("canTransitionToSelf"):
                faults.append("%s: transition to %s may restart itself" % (tag, t["to"]))
    for s in states:
        if targets.get(s) != s:
            faults.append("%s: state %s is not reached from Any State on its bool" % (tag, s))
    for s in states.values():
        loops = s["name"] in ck.LOOPING
        if bool(s.get("loop")) != loops:
            faults.append("%s: state %s %s" % (tag, s["name"], "should loop" if loops else "should play once"))
        for e in s.get("events", []):
            used.add(e["function"])
            if e["function"] not in EVENTS:
                faults.append("%s: %s calls unknown %s" % (tag, s["name"], e["function"]))
            if not 0 <= e["time"] < s["length"]:
                faults.append("%s: %s at %g lies outside %s (%g s)" % (tag, e["function"], e["time"], s["name"],
                                                                      s["length"]))
    return used


def check_figure_table(rows, figs, faults):
    seen = {}
    for r in rows:
        fig = figs.get(r["kind"])
        if fig is None:
            faults.append("figures: no row for %s" % r["kind"])
            continue
        name = "Boss%d" % r["number"] if r["boss"] else r["name"]
        if fig["name"] != name:
            faults.append("figures %s: name %s, the kinds' table says %s" % (r["kind"], fig["name"], name))
        for e in fig["ekler"]:
            if e not in cf.FEATURES:
                faults.append("figures %s: unknown part %s" % (r["kind"], e))
        if r["boss"] and fig["ekler"]:
            faults.append("figures %s: a boss's figure is its own, no parts to add" % r["kind"])
        for col in ("en", "boy"):
            if not 0.7 <= fig[col] <= 1.3:
                faults.append("figures %s: %s %g outside 0.7-1.3" % (r["kind"], col, fig[col]))
        look = (r["family"], fig["govde"], fig["vurgu"], tuple(sorted(fig["ekler"])))
        if look in seen:
            faults.append("figures %s: looks just like %s" % (r["kind"], seen[look]))
        seen[look] = r["kind"]
    for k in figs:
        if k not in {r["kind"] for r in rows}:
            faults.append("figures: row %s is no kind" % k)


def part_of(child):
    """A template child as a figure part (name, shape, position, scale, role, rotation)."""
    for c in child.get("components", []):
        if c["type"] in ("MeshRenderer", "SkinnedMeshRenderer"):
            return (child["name"], c.get("fields", {}).get("shape", "box"), child.get("position", [0, 0, 0]),
                    child.get("scale", [1, 1, 1]), None, child.get("rotation"))
    return None


def check_figure(t, r, faults):
    """The template's figure: its mesh list against its children, its parts' reach."""
    tag = "template %s" % t["name"]
    meshes = (fields(t) or {}).get("meshlerList", [])
    kids = {c["name"]: c for c in t.get("children", [])}
    if not meshes or meshes[0] != "Govde":
        faults.append("%s: mesh list does not start with Govde" % tag)
    if len(meshes) > cf.MAX_PARTS:
        faults.append("%s: %d parts, more than %d" % (tag, len(meshes), cf.MAX_PARTS))
    if len(set(meshes)) != len(meshes):
        faults.append("%s: a part is named twice" % tag)
    parts = []
    for n in meshes:
        p = part_of(kids[n]) if n in kids else None
        if p is None:
            faults.append("%s: mesh %s is no child with a renderer" % (tag, n))
        else:
            parts.append(p)
    for n, k in kids.items():
        if part_of(k) and n not in meshes:
            faults.append("%s: part %s is not in the mesh list (hiding and tints would miss it)" % (tag, n))
    if not parts:
        return
    reach = [cf.extent(p) for p in parts]
    low, high = min(lo for lo, _ in reach), max(hi for _, hi in reach)
    for p, (lo, _) in zip(parts, reach):
        if lo < -0.02:
            faults.append("%s: part %s reaches %.2f below the ground" % (tag, p[0], -lo))
    if low > 0.03:
        faults.append("%s: the figure floats %.2f above the ground" % (tag, low))
    # The overhead bar stands 3 x scale over the creature's foot.
    if high > 3.0:
        faults.append("%s: the figure reaches %.2f, into its overhead bar at 3" % (tag, high))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ck.ROOT
    faults = []
    rows = ck.load_table(os.path.join(root, 'assets/data/creature-kinds.tsv'))
    check_table(rows, faults)
    check_balance(faults)
    check_figure_table(rows, cf.load_table(os.path.join(root, 'assets/data/creature-figures.tsv')), faults)
    scene = load_json(os.path.join(root, 'assets/scenes/Yaratik.json'))
    by_name = {t["name"]: t for t in scene["templates"]}
    used = set()
    for r in rows:
        name = "Boss%d" % r["number"] if r["boss"] else r["name"]
        t = by_name.get(name)
        if t is None:
            faults.append("template %s missing" % name)
            continue
        check_template(t, r, rows, by_name, faults)
        check_figure(t, r, faults)
        ctrl = fields(t, "Animator") or {}
        gname = ctrl.get("controller")
        gpath = os.path.join(root, 'assets/animators/%s.json' % gname)
        if not os.path.exists(gpath):
            faults.append("template %s: graph %s missing" % (name, gname))
            continue
        used |= check_graph(gname, load_json(gpath), fields(t), faults)
    for e in sorted(EVENTS - used):
        faults.append("no graph of the kinds and bosses uses %s" % e)
    # The match controller on "Ada".
    ada = load_json(os.path.join(root, 'assets/scenes/Ada.json'))
    ctrl = None
    for o in ada.get("objects", []):
        blocks = [c.get("fields", {}) for c in o.get("components", [])] + list(o.get("fields", {}).values())
        for b in blocks:
            if isinstance(b, dict) and "yaratiklar" in b:
                ctrl = b
    if ctrl is None:
        faults.append("Ada: no match controller with yaratiklar")
    else:
        names = [e.get("template") for e in ctrl["yaratiklar"]]
        if names != [n for n, _ in CATALOGUE]:
            faults.append("Ada: yaratiklar is not the %d kinds by index" % len(CATALOGUE))
        if [e.get("template") for e in ctrl.get("bosslar", [])] != ["Boss1", "Boss2", "Boss3", "Boss4"]:
            faults.append("Ada: bosslar is not Boss1 to Boss4")
        for n in names + ["Boss1", "Boss2", "Boss3", "Boss4"]:
            if n not in by_name:
                faults.append("Ada: names missing template %s" % n)
    for f in faults:
        print(f)
    if not faults:
        print("creature kinds: %d kinds, %d bosses, all checks pass" % (len(ck.kinds(rows)), len(ck.bosses(rows))))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
