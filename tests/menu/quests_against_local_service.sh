#!/usr/bin/env bash
# The game against the local web service with a fixed clock: a first menu visit makes both quest
# lists with their expiries, a visit a day later renews only the daily list, and a visit while the
# service fails renews nothing. Arguments: the game, the service.
set -uo pipefail
GAME=$1
SVC=$2
WORK=$(mktemp -d)
svc=
trap '[ -n "$svc" ] && kill $svc 2>/dev/null; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the service with the given options; sets $url.
serve() {
  [ -n "$svc" ] && { kill $svc 2>/dev/null; wait $svc 2>/dev/null; }
  "$SVC" --port 0 --quiet "$@" >"$WORK/svc.log" 2>&1 &
  svc=$!
  for _ in $(seq 50); do grep -q 'serving http' "$WORK/svc.log" && break; sleep 0.1; done
  url=$(grep -o 'http://127.0.0.1:[0-9]*' "$WORK/svc.log" | head -1)
  [ -n "$url" ] || fail "the service did not start"
}

# One five-second menu visit; prints the report's quests as "daily weekly expiry0 expiry1".
visit() {
  "$GAME" --headless --scene Arayuz --seconds 5 --seed 7 --data-dir "$WORK/data" --web-host "$url" \
    --report "$WORK/r.json" >/dev/null || fail "the game failed"
  python3 - "$WORK/r.json" <<'PY'
import json, sys
q = json.load(open(sys.argv[1]))["menu"]["quests"]
assert q["daily"] == q["storedDaily"] and q["weekly"] == q["storedWeekly"], q
print(q["daily"], q["weekly"], q["expiry"][0], q["expiry"][1])
PY
}

serve --clock 1767225600
read -r d1 w1 e1 f1 <<<"$(visit)" || fail "no report"
[ "$e1" = 1767312000 ] && [ "$f1" = 1767830400 ] || fail "first expiries: $e1 $f1"
[[ "$d1" =~ ^([0-9]+:){6}[0-9]+(\;([0-9]+:){6}[0-9]+){3}$ ]] || fail "daily line: $d1"

serve --clock 1767312000
read -r d2 w2 e2 f2 <<<"$(visit)" || fail "no report"
[ "$d2" != "$d1" ] && [ "$e2" = 1767398400 ] || fail "the daily list was not renewed: $d2 $e2"
[ "$w2" = "$w1" ] && [ "$f2" = 1767830400 ] || fail "the weekly list changed: $w2 $f2"

serve --clock 1768000000 --mode fail
read -r d3 w3 e3 f3 <<<"$(visit)" || fail "no report"
[ "$d3" = "$d2" ] && [ "$w3" = "$w2" ] && [ "$e3" = "$e2" ] && [ "$f3" = "$f2" ] || fail "a failed clock renewed"
echo "ok: $d1 / $d2 / $w1"
