#!/usr/bin/env bash
# The game in a real X window: an Xvfb display, the island match started from the command line,
# then real input from xdotool (close the goal window and open the settings by clicking their
# buttons where they are on the screen, hold W). The run report must show the player walked and
# both buttons acted. Skips (exit 77) where Xvfb, xdotool or xauth is missing or Xvfb cannot start.
#   xwindow.sh ADA_RIVALS_EXE WORK_DIR
set -u
exe=$1
work=$2
for tool in Xvfb xdotool xauth python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/bootstrap installs it)"
    exit 77
  fi
done
rm -rf "$work"
mkdir -p "$work"

display=""
for n in $(seq 91 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "SKIP: no free X display number"; exit 77; }

game=""
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
up=0
for _ in $(seq 100); do
  if xdotool getdisplaygeometry >/dev/null 2>&1; then
    up=1
    break
  fi
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ "$up" != 1 ]; then
  echo "SKIP: Xvfb could not start on :$display"
  cat "$work/xvfb.log"
  exit 77
fi

# Where the player stands at the start: the same match without a window.
"$exe" --headless --mode 1 --seed 3 --seconds 0.1 --data-dir "$work/start-data" --report "$work/start.json" \
  >/dev/null || { echo "the headless start failed"; exit 1; }

"$exe" --mode 1 --seed 3 --seconds 16 --width 960 --height 540 --data-dir "$work/data" \
  --report "$work/run.json" >"$work/game.log" 2>&1 &
game=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name "Ada Rivals" | head -1)
[ -n "$win" ] || { echo "no game window appeared"; cat "$work/game.log"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
# The match takes a while to come up in a slow (sanitizer) build on a busy machine.
sleep 6
# Button centres in the 960 x 540 window: the goal window's OK, then the settings button at the
# lower right (the goal window covers it while it is open).
xdotool mousemove --window "$win" 480 380 click 1
sleep 0.5
xdotool keydown w
sleep 2.5
xdotool mousemove --window "$win" 930 510 click 1
wait "$game"
code=$?
game=""
xdotool keyup w
[ "$code" = 0 ] || { echo "the game exited with $code"; cat "$work/game.log"; exit 1; }

python3 - "$work/start.json" "$work/run.json" <<'PY'
import json, math, sys
start = json.load(open(sys.argv[1]))
run = json.load(open(sys.argv[2]))
a = start["fighters"][0]["konum"]
b = run["fighters"][0]["konum"]
walked = math.hypot(b[0] - a[0], b[2] - a[2])
m = run["match"]
print(f"walked {walked:.2f} m; goal window open: {m['oyunAmaciPencereGO']}; settings open: {m['ayarlarPencere']}")
ok = walked > 2.0 and m["oyunAmaciPencereGO"] is False and m["ayarlarPencere"] is True
sys.exit(0 if ok else 1)
PY
