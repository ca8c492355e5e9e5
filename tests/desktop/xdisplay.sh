# Sourced by the real-window tests: starts an Xvfb display of WIDTHxHEIGHT (default 1280x800) on
# a free display number and exports DISPLAY (sound goes to SDL's dummy driver). Exits 77 (skip),
# saying why, where Xvfb, xdotool, xauth or python3 is missing or Xvfb cannot start. The display
# is stopped when the test exits; a test that starts the game puts its pid in $game so the exit
# stops it too. Expects $work, a fresh folder for the logs.
for tool in Xvfb xdotool xauth python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/bootstrap installs it)"
    exit 77
  fi
done

# Xvfb picks a free display number itself and writes it to fd 3, so tests started side by side
# never race for the same number.
game=""
: >"$work/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
display=""
for _ in $(seq 100); do
  display=$(tr -dc '0-9' <"$work/display")
  [ -n "$display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "SKIP: Xvfb could not start"
  cat "$work/xvfb.log"
  exit 77
fi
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
