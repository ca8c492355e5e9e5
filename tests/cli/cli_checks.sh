#!/usr/bin/env bash
# Command-line checks of the headless runner, run by CTest:  cli_checks.sh CHECK EXE [ARGS...]
set -u
check=$1 exe=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# rejects EXPECTED ARGS...: exit code 2 and a message containing EXPECTED, before anything runs.
rejects() {
  local expected=$1
  shift
  local err rc
  err=$("$exe" --headless --seconds 1 --data-dir "$work/data" "$@" 2>&1 >/dev/null)
  rc=$?
  echo "$err" | head -3
  [ $rc -eq 2 ] || { echo "exit code $rc, not 2"; return 1; }
  [[ "$err" == *"$expected"* ]] || { echo "the message does not say: $expected"; return 1; }
  [ ! -e "$work/data/prefs.dat" ] || { echo "the profile was touched"; return 1; }
}

# The report's keys and kinds, in order.
shape() {
  python3 - "$1" <<'PY'
import json, sys
text = open(sys.argv[1]).read()
r = json.loads(text)
keys = ["scene", "mode", "gameTime", "frames", "match", "fighters", "creatures", "menu", "web"]
assert list(r) == keys, list(r)
assert isinstance(r["scene"], str) and r["scene"], r["scene"]
assert r["mode"] is None or isinstance(r["mode"], int)
assert isinstance(r["gameTime"], (int, float)) and isinstance(r["frames"], int)
assert isinstance(r["fighters"], list)
for k in ("match", "creatures", "menu", "web"):
    assert isinstance(r[k], dict), k
assert text.count("\n") == 1 and text.endswith("}\n")
print("report:", text.strip()[:200])
PY
}

case $check in
  rejects) rejects "$@" ;;
  # A script of every kind of event plays through a real scene; the report has its shape, and
  # the same seed and script give the same bytes.
  report_and_script)
    cat >"$work/script.json" <<'JSON'
[{"t": 0.2, "key": "W", "down": true}, {"t": 0.3, "key": "W", "down": false},
 {"t": 0.5, "axes": [0.5, -0.5]}, {"t": 0.6, "click": "NoSuchButton"},
 {"t": 0.7, "press": "NoSuchButton"}, {"t": 0.8, "release": "NoSuchButton"},
 {"t": 0.9, "drag": "A", "to": "B"}, {"t": 1.0, "text": "Ada", "field": "NoSuchField"},
 {"t": 1.1, "focus": false}, {"t": 1.2, "focus": true}, {"t": 1.3, "online": false},
 {"frame": 40, "online": true}, {"t": 1.5, "axes": [0, 0]}]
JSON
    for n in 1 2; do
      "$exe" --headless --scene Arayuz --seconds 2 --seed 5 --data-dir "$work/data$n" \
        --input "$work/script.json" --report "$work/r$n.json" >"$work/out$n" 2>&1 || { cat "$work/out$n"; exit 1; }
    done
    shape "$work/r1.json" || exit 1
    grep -q '"scene":"Arayuz","mode":null,"gameTime":2,"frames":60,' "$work/r1.json" || { cat "$work/r1.json"; exit 1; }
    cmp "$work/r1.json" "$work/r2.json" || exit 1
    ls "$work" | grep -q '\.tmp\.' && { echo "a temporary file was left"; exit 1; }
    exit 0
    ;;
  # A polite kill ends the run like time running out: the report is written.
  report_on_sigterm)
    "$exe" --headless --scene Arayuz --seconds 10000000 --data-dir "$work/data" --report "$work/r.json" >/dev/null &
    p=$!
    for i in $(seq 200); do [ -s "$work/data/device.id" ] && break; sleep 0.05; done
    sleep 0.2
    kill -TERM $p
    wait $p
    rc=$?
    [ $rc -eq 0 ] || { echo "exit code $rc"; exit 1; }
    shape "$work/r.json"
    ;;
  *)
    echo "unknown check $check"
    exit 1
    ;;
esac
