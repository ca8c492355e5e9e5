#!/usr/bin/env bash
# A new player's road in a real X window, from the boot scene and the menu of a first run through
# a whole match to its end screen and back (playthrough.py tells the steps). Skips (exit 77) where
# Xvfb, xdotool or xauth is missing or Xvfb cannot start.
#   playthrough.sh ADA_RIVALS_EXE ADA_PROFILE_EXE WORK_DIR
set -u
exe=$1
profile=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/xdisplay.sh"
python3 "$(dirname "$0")/playthrough.py" "$exe" "$profile" "$work"
