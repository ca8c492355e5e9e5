#!/usr/bin/env bash
# The island match started from the command line in a real X window, played with real key and
# mouse events from xdotool (xwindow.py tells the steps: a click on the goal window's OK, W held,
# F11 and a click on the settings button in full screen). Skips (exit 77) where Xvfb, xdotool or
# xauth is missing or Xvfb cannot start.
#   xwindow.sh ADA_RIVALS_EXE WORK_DIR
set -u
exe=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/xdisplay.sh"
python3 "$(dirname "$0")/xwindow.py" "$exe" "$work"
