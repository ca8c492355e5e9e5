#!/usr/bin/env bash
# Renders the four scenes (and a day and a night of Day&Night) offscreen as a player first sees them (a fresh profile each, fixed seed,
# a few seconds in) and checks the pictures; they stay in WORK_DIR as the test's artefacts.
#   screenshots.sh ADA_RIVALS_EXE WORK_DIR CHECKER
set -eu
exe=$1
work=$2
checker=$3
rm -rf "$work"
mkdir -p "$work"
export SDL_AUDIODRIVER=dummy
shot() {
  local name=$1
  shift
  "$exe" --width 640 --height 360 --seed 5 --data-dir "$work/data-$name" --screenshot "$work/$name.png" "$@"
}
shot boot --scene Boot --seconds 0.5
shot arayuz --scene Arayuz --seconds 3
shot ada --mode 1 --seconds 3
shot ogretici --tutorial --seconds 3
# Day&Night: the first day, then the first night (the day lasts 15 s, the dusk 1.8 s).
shot gecegunduz_gun --mode 2 --seconds 8
shot gecegunduz_gece --mode 2 --seconds 21
python3 "$checker" "$work"
