#!/usr/bin/env bash
# A spin of the wheel by a drag and a roll in the skills window, played from the command line on
# a profile the game made:
#   wheel_skills_cli.sh GAME PROFILE_TOOL
set -u
game=$1 profile=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$game" --headless --data-dir "$work/p" --scene Arayuz --seconds 1 --seed 7 >/dev/null || fail "first run"
for kv in "set-bool TutorialTamamlandi true" "set-int EnvanterTutorialAsama 10" "set-int OyunBitirmeSayisi 3" \
          "set-int YoncaSayisi 3" "set-int KitapSayisi 2"; do
  # shellcheck disable=SC2086
  "$profile" --data-dir "$work/p" $kv || fail "$kv"
done

# A press on the wheel without a drag (no spin), a drag from the centre (a spin), then the roll
# button of the skills window.
cat >"$work/wheel-skills.json" <<'JSON'
[{"t": 0.5, "click": "Button_Carkifelek"},
 {"t": 1.0, "drag": "ItemYonca", "by": [0, 0]},
 {"t": 1.2, "drag": "CarkifelekOrtaButon", "by": [-150, -200]},
 {"t": 9.0, "click": "CarkifelekKapat"},
 {"t": 9.5, "click": "Button_Yetenekler"},
 {"t": 10.0, "click": "CevirButonn"}]
JSON
"$game" --headless --scene Arayuz --seconds 15 --seed 7 --data-dir "$work/p" --input "$work/wheel-skills.json" \
  --report "$work/r.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "scripted run"; }

python3 - "$work/r.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
m = r["menu"]
w, s, p = m["wheel"], m["skills"], m["profile"]
assert len(w["prizes"]) == 1 and w["spinning"] is False, w
k = w["prizes"][0]
clovers = 2 + (2 if k == 7 else 0)
books = {2: 2, 6: 1}.get(k, 0) + 2 - 1
assert w["clovers"] == clovers and p["YoncaSayisi"] == clovers, (w, p)
assert abs((w["angle"] + 22.5) % 360 // 45 - k) < 1e-9, w
assert sum(s["levels"]) == 1 and len(s["chosen"]) == 1 and s["levels"][s["chosen"][0]] == 1, s
assert p["KitapSayisi"] == books and s["books"] == books, (s, p)
assert p["GenelYeteneklerString"] == ":".join(str(v) for v in s["levels"]), p
acts = r["web"]["actions"]
assert "yoncatiklandi" in acts and "kitaptiklandi" in acts, acts
print("wheel and skills ok:", json.dumps(w), json.dumps(s))
PY
