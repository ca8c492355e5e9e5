#!/usr/bin/env python3
"""A scripted player for soak runs, drawn from a seed: it walks in a new direction every one to
four seconds, holds the fire button in bursts, reloads and heals now and then, and picks an
ability card whenever the level-up cards stand on screen (closing a night's explanation that
stands over them). After the match it presses the end screen's buttons. Buttons that
are not on screen at that moment are skipped by the game, so the script needs no knowledge of
the match's state.

  player.py SEED SECONDS > script.json
"""
import json
import random
import sys

FPS = 30
# Ability cards, the end screen's collect and OK buttons and the victory screen's button.
CARDS = ["YetenekSecimButonu0", "YetenekSecimButonu1"]
AFTER_MATCH = ["oyunSonuUcKatAl", "oyunSonuTamamButonu", "BossBitisekraniButon"]


def script(seed, seconds, tutorial=False):
    # Everything goes by rendered frame: frames go on while the cards hold game time still, and
    # a run lasts its seconds times the frame rate in frames.
    rng = random.Random(seed * 7919 + (1 if tutorial else 0))
    events = [{"frame": 6, "click": "AmacTamamButon"}]
    frames = int(seconds * FPS)
    f = FPS // 2
    while f < frames:
        x, y = rng.uniform(-1.0, 1.0), rng.uniform(-1.0, 1.0)
        step = []
        step.append((f, {"axes": [round(x, 3), round(y, 3)]}))
        # A night's explanation may stand over the level-up cards while they hold time still:
        # it is closed as a player would close it.
        step.append((f + 1, {"click": "YaratiklariOldurAciklamaKapatButon"}))
        if rng.random() < 0.6:
            step.append((f + 2, {"press": "AtesEtmeButonu"}))
            step.append((f + 2 + rng.randint(9, 60), {"release": "AtesEtmeButonu"}))
        if rng.random() < 0.1:
            step.append((f + 3, {"click": "SarjorDegistirButon"}))
        if rng.random() < 0.05:
            step.append((f + 4, {"click": "SaglikButonu"}))
        step.append((f + 5, {"click": CARDS[rng.randrange(len(CARDS))]}))
        if f > frames // 3:
            step.append((f + 6, {"click": AFTER_MATCH[rng.randrange(len(AFTER_MATCH))]}))
        for frame, e in step:
            e = dict(e)
            e["frame"] = frame
            events.append(e)
        f += rng.randint(FPS, 4 * FPS)
    events.sort(key=lambda e: e["frame"])
    return events


if __name__ == "__main__":
    json.dump(script(int(sys.argv[1]), float(sys.argv[2])), sys.stdout, indent=1)
