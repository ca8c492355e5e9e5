#!/usr/bin/env bash
# The road from the menu into a match, played from the command line on a profile the game made:
#   match_start_cli.sh GAME PROFILE_TOOL
# A finished-tutorial profile presses the start button; the loading screen runs its search and bar
# and the match scene takes over with the hand-over as the button drew it; the same seed draws the
# same hand-over again; played to its end screen the match leads back to the menu; without a
# connection the network window shows and the menu stays.
set -u
game=$1 profile=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Five finished matches: an odd count, so the rating window stays away from the lobby.
profil() {
  "$game" --headless --data-dir "$work/$1" --scene Arayuz --seconds 1 --seed 3 >/dev/null || fail "first run $1"
  "$profile" --data-dir "$work/$1" set-bool TutorialTamamlandi true || fail "set TutorialTamamlandi"
  "$profile" --data-dir "$work/$1" set-int EnvanterTutorialAsama 10 || fail "set EnvanterTutorialAsama"
  "$profile" --data-dir "$work/$1" set-int OyunBitirmeSayisi 5 || fail "set OyunBitirmeSayisi"
  "$profile" --data-dir "$work/$1" set-int OyunModu 1 || fail "set OyunModu"
  "$profile" --data-dir "$work/$1" --plain set-int IlkKarakterSecimiYapildi 1 || fail "set IlkKarakterSecimiYapildi"
}

echo '[{"t": 0.5, "click": "Button_Battle"}]' >"$work/start.json"
for p in a b; do
  profil $p
  "$game" --headless --data-dir "$work/$p" --scene Arayuz --input "$work/start.json" --seconds 14 --seed 9 \
    --report "$work/$p.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "start run $p"; }
done

python3 - "$work/a.json" "$work/b.json" <<'PY'
import json, sys
a = json.load(open(sys.argv[1]))
b = json.load(open(sys.argv[2]))
assert a["scene"] == "Ada", a["scene"]
h = a["menu"]["handover"]
assert h == b["menu"]["handover"], (h, b["menu"]["handover"])
n = h["dusmanKarakterNumaralari"]
assert len(set(n)) == 4 and all(0 <= x < 15 for x in n), n
assert sorted(h["baslangicPozisyonlari"]) == [0, 1, 2, 3], h
assert all(h["secilenFakeNickler"]) and all(h["secilenBayraklar"]), h
for row in h["statikOyuncuEnvanteri"][1:]:
    assert row[0] in (23, 26, 27, 28, 29, 30, 31, 32), row
assert "oyuntiklandi" in a["web"]["actions"], a["web"]["actions"]
print("road ok:", json.dumps(h)[:200])
PY

# The whole road: the same press, the match played to its end screen (collect, then OK, at the
# match's own times shifted by the loading), and back in the menu with the match counted.
profil e
echo '[{"t": 0.5, "click": "Button_Battle"}, {"t": 210, "click": "oyunSonuUcKatAl"},
       {"t": 213, "click": "oyunSonuTamamButonu"}]' >"$work/road.json"
"$game" --headless --data-dir "$work/e" --scene Arayuz --input "$work/road.json" --seconds 240 --seed 9 \
  --report "$work/e.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "road run"; }
python3 - "$work/e.json" "$work/a.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
a = json.load(open(sys.argv[2]))
assert r["scene"] == "Arayuz", r["scene"]
assert r["menu"]["handover"] == a["menu"]["handover"], "the same seed draws the same hand-over"
m = r["match"]
assert m["oyunBitti"] is True and m["bitis"]["yuklemeSahneGO"] is True, m["bitis"]
p = r["menu"]["profile"]
assert p["OyunBitirmeSayisi"] == 6, p["OyunBitirmeSayisi"]
print("whole road ok:", m["bitisNedeni"], p["Para"])
PY

# Offline before the press: the network window after the short wait, and no match.
profil c
echo '[{"t": 0.2, "online": false}, {"t": 0.5, "click": "Button_Battle"}]' >"$work/offline.json"
"$game" --headless --data-dir "$work/c" --scene Arayuz --input "$work/offline.json" --seconds 8 --seed 9 \
  --report "$work/c.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "offline run"; }
python3 - "$work/c.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "Arayuz", r["scene"]
l = r["menu"]["loading"]
assert l["networkWindow"] is True and l["revealed"] == [True, False, False, False], l
assert l["activationAllowed"] is False and l["scene"] == "Ada", l
print("offline ok")
PY

# The settings window in English: the language stored and the labels rewritten.
profil d
echo '[{"t": 0.5, "click": "AyarlarButon"}, {"t": 1.0, "click": "DilBayragiEng"}, {"t": 1.5, "click": "AyarlarKapatButon"}]' >"$work/dil.json"
"$game" --headless --data-dir "$work/d" --scene Arayuz --input "$work/dil.json" --seconds 2 --seed 9 \
  --report "$work/d.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "language run"; }
python3 - "$work/d.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
s = r["menu"]["settings"]
assert s["seciliDil"] == 1 and s["shown"] is False and s["checkEng"] is False, s
assert r["menu"]["profile"]["SeciliDil"] == "1", r["menu"]["profile"]
assert r["menu"]["labelRuns"] >= 2, r["menu"]["labelRuns"]
assert r["menu"]["labels"]["Text_Battle"], r["menu"]["labels"]
print("language ok")
PY
