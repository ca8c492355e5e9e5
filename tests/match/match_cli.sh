#!/usr/bin/env bash
# Matches started from the command line, run by CTest:  match_cli.sh CHECK EXE
set -u
check=$1 exe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $check in
  # Mode 2 with four bosses beaten has no match to play: exit 2, nothing stored.
  no_fifth_boss)
    err=$("$exe" --headless --seconds 1 --data-dir "$work/data" --mode 2 --boss 4 2>&1 >/dev/null)
    rc=$?
    echo "$err"
    [ $rc -eq 2 ] && [[ "$err" == *"--mode 2"* ]]
    ;;
  # A PvP match runs on the island and reports itself; the same seed gives the same report.
  pvp_report)
    for n in 1 2; do
      "$exe" --headless --mode 1 --difficulty 2 --seconds 5 --seed 7 --data-dir "$work/data$n" \
        --report "$work/r$n.json" >"$work/out$n" 2>&1 || { cat "$work/out$n"; exit 1; }
    done
    cmp "$work/r1.json" "$work/r2.json" || exit 1
    python3 - "$work/r1.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
m = r["match"]
assert r["scene"] == "Ada" and r["mode"] == 1, (r["scene"], r["mode"])
assert m["kalanSure"] == 185 and m["clockText"] == "3:05" and 161 <= m["fpsVeriGonerimZamani"] <= 180, m
# 80 - 2 z creatures are wanted; a first kill already sets it by the tier of the pool's last kind.
assert m["beklenenYaratikSayisiOrj"] == 76 and m["beklenenYaratikSayisi"] in [76] + [80 - 4 * t for t in range(1, 6)], m
assert m["siralamaOdulMiktari"] == [450, 240, 110, 40], m
assert m["muzikCaliyor"] is True and m["oyunAmaciPencereGO"] is True, m
assert m["hedefFrameHizi"] == 30 and m["golgeMesafesi"] == 80 and m["copToplayiciAcik"] is False, m
assert [f["isim"] for f in r["fighters"]] == ["OyuncuKarakter", "DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"]
assert r["menu"]["profile"]["TutorialTamamlandi"] is True and r["menu"]["profile"]["OyunZorlugu"] == 2
assert "oyuntiklandi" in r["web"]["actions"], r["web"]
p = m["pools"]
assert p["xp"] == 15 and p["para"] == 15 and p["kan"] == [10, 5, 5, 5, 5], p
# The pools as they stand: the first spawns took 15 ammunition items and 2 health kits out.
assert len(p["donanim"]) == 21 and sum(p["donanim"][8:11]) >= 105 and p["donanim"][20] == 28, p
g = m["aktifDonanimlar"]
assert len(g) == 5 and g[0] >= 1 and g[1] >= 1 and m["varolanDonanimlar"] >= sum(g), (g, m["varolanDonanimlar"])
for k in ["birikenSilahSpawni", "birikenMermiSpawni", "birikenCantaSpawni", "birikenSaglikCadirSpawni",
          "birikenSaglikSpawni", "birikenZirhSpawni", "birikenSandikSpawni"]:
    assert isinstance(m[k], int), k
c = r["creatures"]
assert c["pool"] + c["spawned"] == 562 and c["chestPool"] == 4, c
# a tier-1 creature falls to a couple of shots: the rivals may have killed one by now
assert c["active"] == c["yaratikSayisi"] and c["beklenenYaratikSayisi"] == m["beklenenYaratikSayisi"], c
assert c["countedDeaths"] == sum(c["kills"].values()) and c["summonedDeaths"] == 0 and c["sentToPlayer"] >= 0, c
assert c["countedDeaths"] > 0 or c["beklenenYaratikSayisi"] == 76, c
assert p["cadir"] == 4 and p["kristal"] == 0, p
assert [h["isim"] for h in m["houses"]] == ["IkiKatliEv1", "IkiKatliEv2", "IkiKatliEv3"], m["houses"]
assert m["points"]["equipment"] >= 80 and m["points"]["tents"] == 4 and m["points"]["chests"] >= 4, m["points"]
print("report ok:", json.dumps(m)[:160])
PY
    ;;
  # The island fills: a PvP minute keeps its creatures topped up from the pool, a Day&Night day
  # pools its boss's rows and lays only ammunition and health.
  spawn_report)
    "$exe" --headless --scene Ada --mode 1 --difficulty 1 --seconds 60 --seed 2 --data-dir "$work/d1" \
      --report "$work/r1.json" >"$work/out1" 2>&1 || { cat "$work/out1"; exit 1; }
    "$exe" --headless --mode 2 --boss 1 --seconds 5 --seed 2 --data-dir "$work/d2" \
      --report "$work/r2.json" >"$work/out2" 2>&1 || { cat "$work/out2"; exit 1; }
    python3 - "$work/r1.json" "$work/r2.json" <<'PY'
import json, sys
r1, r2 = (json.load(open(f)) for f in sys.argv[1:3])
c = r1["creatures"]
assert c["pool"] + c["spawned"] == 562 and c["active"] == c["yaratikSayisi"], c
# a creature the rivals killed lowers the expected count by the spawn tier
assert (c["beklenenYaratikSayisi"] == 78 or c["countedDeaths"] > 0) and c["yaratikSayisi"] >= 60 and 0 <= c["chestPool"] <= 4, c  # the clock may have sent chests out by now
g = r1["match"]["aktifDonanimlar"]
t = sum(f["alinanDonanim"] for f in r1["fighters"])  # pieces the fighters took meanwhile
assert g[0] + t >= 10 and g[1] + t >= 15 and g[2] + t >= 4 and g[4] + t >= 2, (g, t)
c2, m2 = r2["creatures"], r2["match"]
assert m2["bossNum"] == 2 and c2["pool"] == 208 and c2["active"] == 0 and c2["chestPool"] == 0, c2
g2 = m2["aktifDonanimlar"]
assert g2[1] >= 40 and g2[0] == g2[2] == g2[3] == 0, g2
print("spawn report ok:", c, g, c2, g2)
PY
    ;;
  # A scripted player presses the goal window's OK and opens the settings: the window goes, the
  # flag is stored, and the settings window shows its toggles on.
  goal_window_click)
    echo '[{"t": 1.0, "click": "AmacTamamButon"}, {"t": 1.5, "click": "AyarlarButon"}]' >"$work/s.json"
    "$exe" --headless --mode 0 --seconds 2 --seed 4 --data-dir "$work/data" --input "$work/s.json" \
      --report "$work/r.json" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    python3 - "$work/r.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["match"]["oyunAmaciPencereGO"] is False, r["match"]
assert r["menu"]["profile"]["OyunAmaciTamamTiklandi"] is True, r["menu"]["profile"]
assert r["match"]["ayarlarPencere"] is True, r["match"]
print("clicks ok")
PY
    ;;
  # The tutorial runs its own scene with the player alone and posts no match start.
  tutorial_report)
    "$exe" --headless --tutorial --seconds 2 --seed 3 --data-dir "$work/data" --report "$work/r.json" \
      >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    python3 - "$work/r.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "Ogretici" and r["match"]["tutorial"] is True, r["match"]
assert r["match"]["kalanSure"] == 499998 and 499986 <= r["match"]["fpsVeriGonerimZamani"] <= 499995
assert [f["isim"] for f in r["fighters"]] == ["OyuncuKarakter"], r["fighters"]
assert "oyuntiklandi" not in r["web"]["actions"], r["web"]
p = r["match"]["pools"]
assert p["xp"] == 15 and p["para"] == 15 and p["kan"] == [10, 5, 5, 5, 5], p
assert p["donanim"] == [] and p["cadir"] == 0 and p["kristal"] == 0, p
assert r["menu"]["profile"]["TutorialTamamlandi"] is False
# The walk stands at its first circle: step 2 reported, step 3 skipped while it was in flight.
w = r["match"]["tutorialWalk"]
assert w["asamaNo"] == 4 and w["raporlananAsamalar"] == [2] and w["kaskAlindi"] is False, w
assert "tutorial:2" in r["web"]["actions"], r["web"]
assert [h["isim"] for h in r["match"]["houses"]] == ["OgreticiEvi"] and not r["match"]["houses"][0]["katGizli"]
print("tutorial ok")
PY
    ;;
  # A scripted player walks the whole tutorial on the stick alone (tools/content/ogretici_yuruyus.py
  # builds the script from the triggers): the first circle and its axe, the first creature axed,
  # into the house and up its ramp, the helmet, pistol and ammunition, down and out, the second
  # creature shot from afar; the finish window's button takes it to the menu with the gold paid.
  tutorial_walk)
    script=$(dirname "$0")/scripts/tutorial-walk.json
    "$exe" --headless --tutorial --seconds 240 --seed 1 --data-dir "$work/data" --input "$script" \
      --report "$work/r.json" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    python3 - "$work/r.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "Arayuz", r["scene"]
p = r["menu"]["profile"]
assert p["TutorialTamamlandi"] is True and p["Para"] == 1250, p
assert p["OyunBitirmeSayisi"] == 0, p
w = r["match"]["tutorialWalk"]
assert w["asamaNo"] == 25 and w["sonOlenYaratik"] == "RakipLizardWarrior", w
assert w["kaskAlindi"] and w["tabancaAlindi"] and w["mermiAlindi"] and w["ucDonanimIslemiYapildi"], w
s = w["raporlananAsamalar"]
# Every step but those reached while a report was in flight; the stairs' and the upper floor's
# steps (12 to 18) can only come from walking up the ramp.
assert s[0] == 2 and s[-1] == 24 and s == sorted(set(s)) and 3 not in s and len(s) >= 18, s
assert {8, 12, 13, 14, 22, 24} <= set(s) and len({15, 16, 17, 18} & set(s)) >= 3, s
for a in ["tutorial:%d" % n for n in s]:
    assert a in r["web"]["actions"], (a, r["web"]["actions"])
assert not [a for a in r["web"]["actions"] if a.startswith("oyunbitti:")], r["web"]["actions"]
h = r["match"]["houses"]
assert [x["isim"] for x in h] == ["OgreticiEvi"] and h[0]["katGizli"] is False, h
f = r["fighters"][0]
assert f["slotlar"] == ["SM_Wep_Fireaxe_01", "SM_Wep_Pistol_Heavy_01"] and f["vuruslar"] >= 2, f
assert f["olu"] is False, f
print("tutorial walked:", s, f["konum"])
PY
    ;;
  # The fighters as the set-up leaves them: character 11's hair, the rivals' roles, the support
  # loot of a new player.
  fighter_setup)
    "$exe" --headless --scene Ada --mode 1 --character 11 --seconds 2 --seed 3 --data-dir "$work/data" \
      --report "$work/r.json" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    python3 - "$work/r.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
m, f = r["match"], r["fighters"]
p = f[0]
assert p["karakterNo"] == 11 and p["sacRengi"] == "Yesil" and p["yapayZeka"] is False, p
assert p["maxSaglik"] > 0 and p["saglikMetni"] in (None, str(round(p["maxSaglik"]))), p
assert [x["fedai"] for x in f[1:]] == [True, False, False], f
assert all(x["gozuKara"] is False for x in f[1:]), f
assert m["oyuncuSpawnNoktasiSira"] == 3 and m["spawnlanacakMaxSilah"] >= 3, m
s = m["supportLoot"]
assert [round(x["mesafe"], 2) for x in s][-1] in (2.8, 4.8) and s[-1]["mermi"] == 30, s
assert m["gercekOyuncununTabancasiVar"] == (len(s) == 1), m
# What every fighter carries, as the report shows it.
for x in f:
    assert len(x["slotlar"]) == x["slotSayisi"] >= 2 and x["bosSlotSayisi"] == x["slotlar"].count(""), x
    assert set(x["mermi"]) == {"tabanca", "tufek", "pompali", "elbombasi"}, x
    assert set(x["boy"]) == {"tabancaBoy", "makineliBoy", "sniperBoy", "baltaBoy", "pompaliBoy", "cantaBoy",
                             "zirhBoy", "sapkaBoy"}, x
    assert x["slotSayisi"] == 2 + x["boy"]["cantaBoy"], x
    assert x["varolanSeviye"] == 1 and x["toplananPara"] == 0 and x["toplananKristal"] == 0, x
    assert isinstance(x["sarjorDegistiriliyor"], bool) and x["aktifSilahMenzil"] > 0, x
    assert len(x["sarjor"]) == 6 and x["seciliSilahNo"] in (0, 1, 2, 3, 5, 6, 7, 8, 20), x
pools = {"SM_Wep_Pistol_Revolver_01": "tabanca", "SM_Wep_Pistol_Heavy_01": "tabanca", "SM_Wep_Revolver_Snub_01": "tabanca",
         "SM_Wep_Rifle_Assault_01": "tufek", "SM_Wep_Sniper_01": "tufek", "SM_Wep_Shotgun_01": "pompali"}
for w in p["slotlar"]:
    if w in pools:
        assert p["sarjor"][w] <= p["mermi"][pools[w]], p
print("set-up ok:", json.dumps(s), p["slotlar"], p["mermi"], p["seciliSilah"])
PY
    ;;
  # A whole PvP match from the command line: the clock runs out (or the idle player falls to the
  # creatures first), the match ends once and reports its verdict; the record goes to the web service.
  match_end)
    "$exe" --headless --scene Ada --mode 1 --seconds 195 --seed 4 --data-dir "$work/data" --report "$work/r.json" \
      >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    python3 - "$work/r.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
m = r["match"]
assert m["oyunBitti"] is True and m["bitisNedeni"] in ("SureDoldu", "OyuncuOldu"), m
if m["bitisNedeni"] == "SureDoldu":
    assert m["clockText"] == "0:00" and m["kalanSure"] == 0 and m["ticks"] == 10, m
else:
    assert [f["olu"] for f in r["fighters"] if f["isim"] == "OyuncuKarakter"] == [True], r["fighters"]
p = m["oyuncuPuanlari"]
assert m["oyuncuSira"] == sum(1 for x in p[1:] if x > p[0]), m
assert m["kazanilanKupa"] == max(0, 6 - 2 * m["oyuncuSira"]), m
assert len(m["botSiralari"]) == 3 and sorted(m["siralamaKutusuYerleri"]) == [0, 1, 2, 3], m
assert m["herkesOlduBitir"] is False and m["olenKisiSayisi"] >= 0, m
kayit = [a for a in r["web"]["actions"] if a.startswith("oyunbitti:")]
# After the verdict: the time left when it came, then the player's place, points and kills.
assert len(kayit) == 1 and kayit[0].split(":")[:2] == ["oyunbitti", m["bitisNedeni"]], kayit
assert m["bitisNedeni"] == "OyuncuOldu" or kayit[0].split(":")[2] == "0", kayit
assert kayit[0].split(":")[3:] == ["%d" % v for v in (m["oyuncuSira"], p[0], m["gercekOyuncununOldurduguOyuncuSayisi"],
                                                      m["oyuncuYaratikOldurmeSayisi"], 1)], kayit
assert r["menu"]["profile"]["OyunBitirmeSayisi"] == 1, r["menu"]["profile"]
print("end ok:", kayit[0])
PY
    ;;
  # A whole PvP match to its time-up, the end screen's collect and OK pressed by the input script,
  # back in the menu with the profile paid as the end screen showed.
  end_screen)
    script=$(dirname "$0")/scripts/end-screen.json
    "$exe" --headless --scene Ada --mode 1 --seconds 215 --seed 1 --data-dir "$work/data" --input "$script" \
      --report "$work/r.json" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    python3 - "$work/r.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "Arayuz", r["scene"]
m = r["match"]
b = m["bitis"]
# Time-up or the player's death: creatures and rivals fight, so either may end it.
assert m["oyunBitti"] is True and m["bitisNedeni"] in ("SureDoldu", "OyuncuOldu"), m["bitisNedeni"]
assert b["baslikSatiri"] == 100 + m["oyuncuSira"] and b["efekt"] == m["oyuncuSira"], b
e = 75 - 15 * m["oyuncuSira"]
assert b["kazanilanXP"] == e and len(b["xpAdimlari"]) == 10, b
g, yer = b["toplananParaGlobal"], b["kazanilanSiralamaParasiGlobal"]
assert yer == m["siralamaOdulMiktari"][m["oyuncuSira"]], b
# The labels after the collect button: three times what was earned.
assert b["oyunSonuToplananParaText"] == str(3 * g) and b["oyunSonuSiralamaParasiText"] == str(3 * yer), b
assert b["oyunSonuKazanilanKupaText"] == str(3 * m["kazanilanKupa"]), b
assert b["bitisEkrani"] is False and b["yuklemeSahneGO"] is True, b
p = r["menu"]["profile"]
# A new profile's first finished match: at least 750 before the doubling.
assert p["Para"] == max(750, g + yer) + 2 * (g + yer), (p["Para"], g, yer)
assert p["OyuncuXP"] == int(b["xpAdimlari"][-1].split("/")[0]) and p["OyuncuSeviye"] == b["oyuncuSeviye"], p
w = r["web"]
assert w["trophies"] == [b["kupaVerisi"]] * 3, w["trophies"]
assert w["actions"].count("reklamtiklandi") == 1, w["actions"]
print("end screen ok:", b["xpAdimlari"][-1], p["Para"])
PY
    ;;
  # The network goes at 3 s: the watch's tests at 5.5 and 7.5 s both fail and the window shows.
  offline_window)
    "$exe" --headless --scene Ada --mode 1 --seconds 9 --seed 1 --data-dir "$work/data" \
      --input "$(dirname "$0")/scripts/offline.json" --report "$work/r.json" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    python3 -c 'import json,sys; m=json.load(open(sys.argv[1]))["match"]; assert m["networkHatasiPencereGO"] is True, m["networkHatasiPencereGO"]' "$work/r.json"
    ;;
  # Three seconds in the background change nothing; six take the match back to the menu, unpaid.
  focus_return)
    "$exe" --headless --scene Ada --mode 1 --seconds 14 --seed 1 --data-dir "$work/data" \
      --input "$(dirname "$0")/scripts/focus-away.json" --report "$work/r.json" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    python3 - "$work/r.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "Arayuz", r["scene"]
m, p = r["match"], r["menu"]["profile"]
assert m["oyunBitti"] is False and m["bitis"]["sahneYukleniyor"] is True, m["bitis"]
assert m["kalanSure"] <= 179, ("the short absence must not leave the match", m["kalanSure"])
assert p["OyunBitirmeSayisi"] == 0 and p["OyuncuXP"] == 0 and r["web"]["trophies"] == [], p
PY
    ;;
  *)
    echo "unknown check $check"
    exit 1
    ;;
esac
