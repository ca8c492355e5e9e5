#!/usr/bin/env python3
"""The island match started from the command line in a real X window of 960 x 540, played by
xdotool: the goal window's OK button clicked where it is on the screen, W held until the player
has walked, then F11 to full screen, where the settings button, laid out afresh for the bigger
screen, is clicked at its new place, and F11 back to the window.

    xwindow.py GAME WORK_DIR   (DISPLAY set to a running X server)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdriver import Game, control, player, walked  # noqa: E402

exe, work = sys.argv[1:3]
g = Game(exe, work)
g.start("--mode", "1", "--seed", "3", "--width", "960", "--height", "540", "--data-dir", os.path.join(work, "data"))

r = g.wait_for("the match", lambda r: r["scene"] == "Ada" and r["fighters"], 120)
g.click("AmacTamamButon")
r = g.wait_for("the goal window to close", lambda r: r["match"]["oyunAmaciPencereGO"] is False, 30)

start = player(r)["konum"]
g.xdo("keydown", "w")
try:
    r = g.wait_for("the player to walk", lambda r: walked(start, player(r)["konum"]) > 2.0, 30)
finally:
    g.xdo("keyup", "w")
g.note(f"walked {walked(start, player(r)['konum']):.1f} m with W")

windowed = r["screen"]["window"]
button = control(r, "AyarlarButon")["at"]
g.xdo("key", "F11")
r = g.wait_for("full screen", lambda r: r["screen"]["window"][0] > windowed[0], 30)
g.note(f"F11: window {windowed} -> {r['screen']['window']}, settings button {button} -> "
       f"{control(r, 'AyarlarButon')['at']}")
g.click("AyarlarButon")
g.wait_for("the settings window", lambda r: r["match"]["ayarlarPencere"] is True, 20)
g.note("the settings button works in full screen")
g.xdo("key", "F11")
g.wait_for("the window again", lambda r: r["screen"]["window"] == windowed, 30)
g.note("F11 back to the window")
g.quit()
