#!/usr/bin/env python3
"""The invariants a whole match's run report must hold, for soak runs and tests:
- no living fighter has health below 0 or above its maximum;
- no pool ever held more than it was built with, and none went below empty;
- the creature counters agree: every creature and chest switched on from the pools is either
  counted dead or still alive;
- the clock ended as the mode says (a timed match ran out or ended by a death; Day&Night ended in
  its boss fight or by the player's death; a run may end in the days and nights, where fleeing
  creatures the scripted player never hunts can hold a night open, but not in a night that
  nothing holds open any more);
- the profile after the run holds what the end screen paid (when the run got back to the menu).

  check_report.py CASE REPORT.json     (CASE: mode0, mode1, boss1..boss4, tutorial)
Prints one line per broken invariant; exit status 1 when any is broken.
"""
import json
import sys


def _fighters(report, out):
    for f in report.get("fighters") or []:
        if not isinstance(f, dict) or f.get("olu") or not f.get("aktif", True):
            continue
        s, m = f.get("saglik"), f.get("maxSaglik")
        if isinstance(s, (int, float)) and isinstance(m, (int, float)):
            if s < 0 or s > m + 1e-3:
                out.append("fighter %s alive with health %s of %s" % (f.get("isim"), s, m))


def _pools(report, out):
    match = report.get("match") or {}
    built = match.get("poolsAtStart")
    now = match.get("pools")
    if not isinstance(built, dict) or not isinstance(now, dict):
        return
    for name, size in built.items():
        cur = now.get(name)
        sizes = size if isinstance(size, list) else [size]
        curs = cur if isinstance(cur, list) else [cur]
        for i, (b, c) in enumerate(zip(sizes, curs)):
            if not isinstance(b, int) or not isinstance(c, int):
                continue
            if c < 0 or c > b:
                out.append("pool %s[%d] holds %d of %d" % (name, i, c, b))


def _creatures(report, out):
    c = report.get("creatures")
    start = (report.get("match") or {}).get("poolsAtStart")
    if not isinstance(c, dict) or not isinstance(start, dict):
        return
    # Chests leave their pool for good when they spawn, and none spawns before play begins.
    chests = start.get("chests", 0) - c.get("chestPool", 0)
    spawned, deaths, alive = (c.get(k) for k in ("spawned", "countedDeaths", "yaratikSayisi"))
    if all(isinstance(v, int) for v in (spawned, deaths, alive)):
        if spawned + chests - deaths != alive:
            out.append("creatures: %d spawned + %d chests - %d counted deaths != %d alive" %
                       (spawned, chests, deaths, alive))
        if alive < 0:
            out.append("creatures: %d alive" % alive)


def _days_and_nights_go_on(report, match, out):
    """A Day&Night run can end in its days and nights: the scripted player never hunts, so the
    fleeing kinds can hold a night open for long. That is let pass, but not a night that nothing
    holds open any more (no wave running, no creature of the night alive)."""
    if match.get("kalanGunSayisi", 0) <= 0:
        return False
    if match.get("geceSuruyor") and not match.get("geceGunduzDalgasiSuruyor") and \
            match.get("geceGunduzAktifYaratikSayisi", 0) <= 0:
        out.append("a night with no wave and no creature left did not end")
    return True


def _clock(report, case, out):
    match = report.get("match")
    if case == "tutorial" or not isinstance(match, dict):
        return
    if not match.get("oyunBitti"):
        if case in ("mode0", "mode1") or not _days_and_nights_go_on(report, match, out):
            out.append("the match did not end")
        return
    why = match.get("bitisNedeni")
    if case in ("mode0", "mode1"):
        if why not in ("SureDoldu", "OyuncuOldu"):
            out.append("a timed match ended by %r" % why)
        if why == "SureDoldu" and match.get("kalanSure", 0) > 0:
            out.append("time-up with %s s left" % match.get("kalanSure"))
    else:
        if why not in ("SureDoldu", "OyuncuOldu", "BossOldu"):
            out.append("Day&Night ended by %r" % why)
        # The time-up and the boss's death come only in the boss phase, after the last day.
        if why != "OyuncuOldu" and match.get("kalanGunSayisi", 0) > 0:
            out.append("Day&Night ended by %r with %s days left" % (why, match.get("kalanGunSayisi")))


def expected_profile(report, case):
    """What a fresh profile must hold after the end screen of this run paid: {key: value}, or
    None when the run did not get back to the menu through an end screen."""
    paid = (report.get("match") or {}).get("bitis")
    if report.get("scene") != "Arayuz" or not isinstance(paid, dict):
        return None
    steps = paid.get("xpAdimlari") or []
    if not steps:
        return None
    want = {"OyuncuXP": int(str(steps[-1]).split("/")[0]), "OyuncuSeviye": paid.get("oyuncuSeviye")}
    if case in ("mode0", "mode1"):
        # A fresh profile's first finished match: the gold and place money, floored at 750,
        # then the collect button's two more times.
        g, m = paid.get("toplananParaGlobal", 0), paid.get("kazanilanSiralamaParasiGlobal", 0)
        want["Para"] = max(750, g + m) + 2 * (g + m)
    return want


def _payment(report, case, out):
    want = expected_profile(report, case)
    profile = (report.get("menu") or {}).get("profile")
    if not want or not isinstance(profile, dict):
        return
    for key, value in want.items():
        if profile.get(key) != value:
            out.append("profile %s is %r, the end screen paid %r" % (key, profile.get(key), value))


def check(report, case):
    out = []
    _fighters(report, out)
    _pools(report, out)
    _creatures(report, out)
    _clock(report, case, out)
    _payment(report, case, out)
    return out


if __name__ == "__main__":
    with open(sys.argv[2]) as f:
        problems = check(json.load(f), sys.argv[1])
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
