#!/usr/bin/env bash
# The inventory tutorial and a chest from the shop, played from the command line on profiles the
# game made:
#   inventory_cli.sh GAME PROFILE_TOOL
# The profile tool stores the inventory as the first chest leaves it; an input script opens the
# window and drags the two merges and the two items to wear; the report shows the tutorial done.
set -u
game=$1 profile=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$game" --headless --data-dir "$work/p" --scene Arayuz --seconds 1 --seed 4 >/dev/null || fail "first run"
"$profile" --data-dir "$work/p" set-bool TutorialTamamlandi true || fail "set TutorialTamamlandi"
"$profile" --data-dir "$work/p" set-int EnvanterTutorialAsama 1 || fail "set EnvanterTutorialAsama"
"$profile" --data-dir "$work/p" set-string EnvanterStringi \
  "-1:-1:-1:-1:-1:-1:0:-1:0:-1:-1:-1:-1:-1:-1:-1:-1:-1:26:-1:26" || fail "set EnvanterStringi"

cat >"$work/drags.json" <<'JSON'
[{"t": 0.5, "click": "Button_Envanter"},
 {"t": 1.0, "drag": "CantaSlot14", "to": "CantaSlot12"},
 {"t": 1.5, "drag": "CantaSlot2", "to": "CantaSlot0"},
 {"t": 2.0, "drag": "CantaSlot12", "to": "GiyilmisSlot0"},
 {"t": 2.5, "drag": "CantaSlot0", "to": "GiyilmisSlot1"},
 {"t": 3.0, "click": "envanterGeriButonGO"}]
JSON
"$game" --headless --data-dir "$work/p" --scene Arayuz --input "$work/drags.json" --seconds 5 --seed 4 \
  --report "$work/r.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "scripted run"; }

python3 - "$work/r.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
inv = r["menu"]["inventory"]
text = "27:1" + ":-1" * 24
assert inv["stage"] == 10, inv
assert inv["text"] == text and inv["stored"] == text, inv
assert inv["row0"] == [27, 1, -1, -1, -1, -1], inv
assert inv["stats"]["pistol"] == 2 and inv["stats"]["speed"] == "60" and inv["stats"]["armour"] == 0, inv
assert inv["locked"] == [] and inv["mergeSayisi"] == 2 and inv["finger"]["shown"] is False, inv
acts = r["web"]["actions"]
for a in ["envantertiklandi", "mergeyapildi:1", "mergeyapildi:2", "envantertutorial:2", "envantertutorial:3",
          "envantertutorial:4", "envantertutorial:10", "envanteritemler%" + text]:
    assert a in acts, (a, acts)
assert r["menu"]["profile"]["EnvanterTutorialAsama"] == 10, r["menu"]["profile"]
print("inventory ok:", json.dumps(inv)[:200])
PY

# A normal chest bought in the shop on a profile with 2000 gold: opened and taken by itself, the
# shop shown again.
"$game" --headless --data-dir "$work/s" --scene Arayuz --seconds 1 --seed 5 >/dev/null || fail "first shop run"
"$profile" --data-dir "$work/s" set-int Para 2000 || fail "set Para"
"$profile" --data-dir "$work/s" set-bool TutorialTamamlandi true || fail "set TutorialTamamlandi"
"$profile" --data-dir "$work/s" set-int EnvanterTutorialAsama 10 || fail "set EnvanterTutorialAsama"
echo '[{"t": 0.5, "click": "Button_Shop"}, {"t": 1.0, "click": "DukkanNormalSandik"}]' >"$work/shop.json"
"$game" --headless --data-dir "$work/s" --scene Arayuz --input "$work/shop.json" --seconds 12 --seed 5 \
  --report "$work/s.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "shop run"; }
python3 - "$work/s.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
m = r["menu"]
c = m["chests"]
assert c["opened"] == 1 and c["lastItem"] == 26 and c["source"] == "Market" and c["onScreen"] is None, c
assert c["prices"] == [750, 2000, 4500], c
assert m["profile"]["Para"] == 1250, m["profile"]
assert m["shop"]["shown"] is True and m["shop"]["bookPrice"] == 200 and m["shop"]["cloverPrice"] == 300, m["shop"]
assert r["web"]["actions"].count("dukkantiklandi") == 2 and "sandikacildi:1" in r["web"]["actions"], r["web"]
assert [s[0] for s in m["sounds"]] == [4, 7, 12, 0], m["sounds"]
print("shop chest ok:", json.dumps(c))
PY
