#!/usr/bin/env python3
"""A new player's road in a real X window, driven by xdotool: the game starts in its boot scene on
a fresh profile, the avatar window of a first run gets a nickname typed and is confirmed, the
difficulty window sets difficulty 1 (the creatures then end an idle player's match within about
a minute), the start button loads the island behind the loading screen, the goal window is closed, W walks the
player, the fire button is held down and let go with the mouse, Esc opens and closes the settings
window, and the match is played out to its end screen, whose collect and OK buttons lead back to
the menu with the match counted and paid.

    playthrough.py GAME PROFILE_TOOL WORK_DIR   (DISPLAY set to a running X server)
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdriver import Game, control, player, walked  # noqa: E402

exe, profile_tool, work = sys.argv[1:4]
data = os.path.join(work, "data")
g = Game(exe, work)

# A profile as the game makes it on a first start, with its tutorial played: until the tutorial is
# done the menu offers only the tutorial, and that takes minutes of walking.
subprocess.run([exe, "--headless", "--scene", "Arayuz", "--seconds", "1", "--seed", "3", "--data-dir", data],
               check=True, stdout=subprocess.DEVNULL, timeout=120)
for kind, key, value in (("set-bool", "TutorialTamamlandi", "true"), ("set-int", "EnvanterTutorialAsama", "10")):
    subprocess.run([profile_tool, "--data-dir", data, kind, key, value], check=True, timeout=30)

# As a player starts it: the boot scene, the window at its default size.
g.start("--data-dir", data, "--seed", "3")

# ---- the menu of a first run ----
r = g.wait_for("the menu", lambda r: r["scene"] == "Arayuz" and r["menu"]["profile"], 90)
gold_before = int(r["menu"]["profile"]["Para"])
g.note(f"menu up ({gold_before} gold)")
# The first-run avatar window: its OK button shows once an arrow has been pressed; the pencil
# empties the nickname field for typing.
g.click("AvatarKarakterIleri")
g.click("KalemButon")
g.xdo("type", "--delay", "60", "Yolcu")
g.click("karakterAvatarSecimPenceresiTamamButon")
g.wait_for("the avatar window to close and the nickname to be kept",
           lambda r: control(r, "karakterAvatarSecimPenceresiTamamButon") is None and
           r["menu"]["oyuncuIsim"] == "Yolcu", 30)
g.note("avatar chosen, nickname typed")
g.click("Button_Zorluk")
g.click("ZorlukSecim1")
g.click("ZorlukTamam")
g.wait_for("difficulty 1", lambda r: r["menu"]["oyunZorlugu"] == 1 and control(r, "ZorlukTamam") is None, 30)
g.note("difficulty 1 chosen")

# ---- into the match ----
g.click("Button_Battle")
g.wait_for("the loading screen", lambda r: r["scene"] == "Ada" or r["menu"]["loading"]["revealed"][0], 30)
g.note("loading screen")
g.wait_for("the island", lambda r: r["scene"] == "Ada" and r["fighters"], 120)
g.note("in the match")
g.click("AmacTamamButon")
r = g.wait_for("the goal window to close", lambda r: r["match"]["oyunAmaciPencereGO"] is False, 30)

start = player(r)["konum"]
g.xdo("keydown", "w")
try:
    g.wait_for("the player to walk", lambda r: walked(start, player(r)["konum"]) > 2.0, 30)
finally:
    g.xdo("keyup", "w")
g.note("walked with W")

g.point_at("AtesEtmeButonu")
g.xdo("mousedown", 1)
try:
    g.wait_for("the fire button to be held", lambda r: player(r)["atesEtmeButonuBasili"] is True, 20)
    g.note("fire button held")
finally:
    g.xdo("mouseup", 1)
g.wait_for("the fire button to be let go", lambda r: player(r)["atesEtmeButonuBasili"] is False, 20)
g.note("fire button let go")

g.xdo("key", "Escape")
g.wait_for("the settings window", lambda r: r["match"]["ayarlarPencere"] is True, 20)
g.xdo("key", "Escape")
r = g.wait_for("the settings window to close", lambda r: r["match"]["ayarlarPencere"] is False, 20)
g.note("Esc opened and closed the settings")

# ---- to the end screen and back ----
# The player stands still from here; the rivals and creatures end the match (at the latest the
# clock, 190 s after the start).
if r["match"]["zorlukDuzeyi"] != 1:
    g.fail(f"the match runs at difficulty {r['match']['zorlukDuzeyi']}, not the one chosen", r)
r = g.wait_for("the end of the match", lambda r: r["match"]["oyunBitti"] is True, 240)
g.note(f"match over: {r['match']['bitisNedeni']}, player placed {r['match']['oyuncuSira']}")
g.click("oyunSonuUcKatAl")
g.click("oyunSonuTamamButonu")
g.wait_for("the menu again", lambda r: r["scene"] == "Arayuz" and r["menu"]["profile"] and
           int(r["menu"]["profile"]["OyunBitirmeSayisi"]) == 1, 120)
g.note("back in the menu")

r = g.quit()
b = r["match"]["bitis"]
p = r["menu"]["profile"]
gold_after = int(p["Para"])
print(json.dumps({"scene": r["scene"], "bitisNedeni": r["match"]["bitisNedeni"],
                  "OyunBitirmeSayisi": p["OyunBitirmeSayisi"], "Para": [gold_before, gold_after],
                  "kazanilanToplamPara": b["kazanilanToplamPara"], "oyuncuIsim": r["menu"]["oyuncuIsim"]}))
if not (r["scene"] == "Arayuz" and int(p["OyunBitirmeSayisi"]) == 1 and b["yuklemeSahneGO"] is True
        and gold_after > gold_before and r["menu"]["oyuncuIsim"] == "Yolcu"):
    g.fail("the run did not end in the menu with the match counted and paid", r)
g.note("done")
