#!/usr/bin/env bash
# The rankings window and the rating window played from the command line against the local web
# service, on a profile past both tutorials:
#   rankings_rating_cli.sh GAME PROFILE_TOOL SERVICE
set -uo pipefail
game=$1 profile=$2 service=$3
work=$(mktemp -d)
svc=
trap '[ -n "$svc" ] && kill $svc 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$service" --port 0 --quiet >"$work/svc.log" 2>&1 &
svc=$!
for _ in $(seq 50); do grep -q 'serving http' "$work/svc.log" && break; sleep 0.1; done
url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/svc.log" | head -1)
[ -n "$url" ] || fail "the service did not start"

"$game" --headless --data-dir "$work/p" --scene Arayuz --seconds 1 --seed 7 >/dev/null || fail "first run"
for kv in "set-bool TutorialTamamlandi true" "set-int EnvanterTutorialAsama 10" "set-int Para 100"; do
  # shellcheck disable=SC2086
  "$profile" --data-dir "$work/p" $kv || fail "$kv"
done

# The rankings button, then the three tabs (the first twice).
cat >"$work/rankings.json" <<'JSON'
[{"t": 0.5, "click": "ToplistOrta"},
 {"t": 1.5, "click": "TopListTab1"},
 {"t": 2.5, "click": "TopListTab2"},
 {"t": 3.5, "click": "TopListTab0"}]
JSON
"$game" --headless --scene Arayuz --seconds 5 --seed 7 --data-dir "$work/p" --web-host "$url" \
  --input "$work/rankings.json" --report "$work/r.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "rankings run"; }
python3 - "$work/r.json" <<'PY' || fail "rankings report"
import json, sys
w = json.load(open(sys.argv[1]))["web"]
tabs = w["rankings"]
assert len(tabs) == 3 and w["rankingsShown"] is True, w
for t in tabs:
    assert t["loaded"] and t["fetches"] == 1 and not t["fetching"], t
    assert len(t["rows"]) == 12, t
    assert [r["medal"] for r in t["rows"][:4]] == ["AltinMadalya", "GumusMadalya", "BronzMadalya", None], t
    assert t["rows"][3]["place"] == "4" and t["rows"][0]["nick"] == "KaraKartal", t
    assert t["ownPlace"] == 13 and t["remaining"].endswith(" "), t
assert [int(t["rows"][0]["score"]) for t in tabs] == [412, 412 * 5, 412 * 18], tabs
print("rankings ok:", [t["remaining"] for t in tabs])
PY
assert_no_rating() { python3 -c "import json,sys; r=json.load(open(sys.argv[1]))['web']['rating']; assert r['shown'] is False, r" "$1"; }
assert_no_rating "$work/r.json" || fail "the rating window showed with no finished matches"

# Four finished matches: the rating window; five stars and send.
"$profile" --data-dir "$work/p" set-int OyunBitirmeSayisi 4 || fail "matches"
cat >"$work/rate.json" <<'JSON'
[{"t": 1.0, "click": "RateYildiz4"},
 {"t": 1.5, "click": "rewiewEvetButonu"}]
JSON
"$game" --headless --scene Arayuz --seconds 3 --seed 7 --data-dir "$work/p" --web-host "$url" \
  --input "$work/rate.json" --report "$work/r2.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "rating run"; }
grep -q "rw isleri basla" "$work/out" && grep -q "rw isleri bit" "$work/out" || { cat "$work/out"; fail "review log"; }
python3 - "$work/r2.json" <<'PY' || fail "rating report"
import json, sys
w = json.load(open(sys.argv[1]))["web"]
r = w["rating"]
assert r["stored"] == 5 and r["stars"] == 5 and r["shown"] is False, r
assert [c["kind"] for c in r["review"]] == ["Request", "Launch"], r
assert w["actions"].count("rate:5") == 1, w["actions"]
print("rating ok:", json.dumps(r))
PY

# Six finished matches later: the answer is kept and the window stays away.
"$profile" --data-dir "$work/p" set-int OyunBitirmeSayisi 6 || fail "matches"
"$game" --headless --scene Arayuz --seconds 1 --seed 7 --data-dir "$work/p" --web-host "$url" \
  --report "$work/r3.json" >/dev/null 2>&1 || fail "third run"
assert_no_rating "$work/r3.json" || fail "the rating window came back"
echo ok
