#!/usr/bin/env python3
"""Synthesises the match's sounds from the parameters in tools/content/mac_sesleri.json: the
effect sounds (layers of simple waves with slides, envelopes and vibrato, in the manner of the
classic sfxr synthesiser) and the two match music loops (a melody over bass, chords and drums).
Writes assets/audio/mac/<name>.wav (8-bit mono at 16 kHz, as the menu's sounds) and gives each
clip of that name in assets/audio/clips.json its file and its length. The same parameters give
the same files, byte for byte.

Run from the repository root: python3 tools/content/mac_sesleri.py
"""
import json
import math
import os
import random
import re
import sys
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PARAMS = os.path.join(ROOT, "tools", "content", "mac_sesleri.json")
AUDIO = os.path.join(ROOT, "assets", "audio", "mac")
CLIPS = os.path.join(ROOT, "assets", "audio", "clips.json")
RATE = 16000
TWO_PI = 2.0 * math.pi
WAVES = ("sine", "square", "triangle", "saw", "noise")


def oscillator(kind, phase, duty, rng):
    """One sample of a wave at `phase` (in turns, 0 to 1)."""
    if kind == "sine":
        return math.sin(TWO_PI * phase)
    if kind == "square":
        return 1.0 if phase < duty else -1.0
    if kind == "triangle":
        return 4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase
    if kind == "saw":
        return 2.0 * phase - 1.0
    return rng.uniform(-1.0, 1.0)


def envelope(t, length, attack, decay):
    """Rises over `attack`, holds, and falls to nothing over the last `decay` seconds."""
    if t < 0.0 or t >= length:
        return 0.0
    a = min(t / attack, 1.0) if attack > 0.0 else 1.0
    d = min((length - t) / decay, 1.0) if decay > 0.0 else 1.0
    return a * d


def add_layer(out, layer, rng, start=0.0):
    kind = layer["wave"]
    if kind not in WAVES:
        sys.exit("unknown wave %r" % kind)
    f0, f1 = float(layer["from"]), float(layer["to"])
    length = float(layer["length"])
    attack, decay = float(layer.get("attack", 0.0)), float(layer.get("decay", 0.0))
    volume, duty = float(layer["volume"]), float(layer.get("duty", 0.5))
    depth, rate = layer.get("vibrato", [0.0, 0.0])
    first = int(round((start + float(layer.get("delay", 0.0))) * RATE))
    n = int(length * RATE)
    need = first + n
    if len(out) < need:
        out.extend([0.0] * (need - len(out)))
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (t / length)
        if depth:
            f *= 1.0 + depth * math.sin(TWO_PI * rate * t)
        phase = (phase + f / RATE) % 1.0
        out[first + i] += volume * envelope(t, length, attack, decay) * oscillator(kind, phase, duty, rng)


NOTE_RE = re.compile(r"^([A-G])(#?)(-?\d)$")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    m = NOTE_RE.match(note)
    if not m:
        sys.exit("bad note %r" % note)
    midi = 12 * (int(m.group(3)) + 1) + SEMITONES[m.group(1)] + (1 if m.group(2) else 0)
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def tune(spec, rng):
    """Eighth notes of melody over one chord per bar (8 eighths), a plucked bass on the beats,
    a quiet chord, a kick on beats one and three and a closed hat on the off-beats."""
    eighth = 60.0 / float(spec["tempo"]) / 2.0
    melody, chords = spec["melody"], spec["chords"]
    if len(melody) != 8 * len(chords):
        sys.exit("a tune needs eight melody notes per chord")
    total = int(len(melody) * eighth * RATE)
    out = [0.0] * total
    for k, note in enumerate(melody):
        if note != "-":
            f = frequency(note)
            add_layer(out, {"wave": spec["wave"], "from": f, "to": f, "length": eighth * 0.95, "attack": 0.005,
                            "decay": eighth * 0.5, "volume": 0.2, "duty": 0.5, "vibrato": [0.004, 5]}, rng, k * eighth)
        # Drums: kick on beats one and three, a hat on every off-beat.
        if k % 4 == 0:
            add_layer(out, {"wave": "sine", "from": 120, "to": 45, "length": 0.12, "attack": 0.0, "decay": 0.1,
                            "volume": 0.45}, rng, k * eighth)
        if k % 2 == 1:
            add_layer(out, {"wave": "noise", "from": 0, "to": 0, "length": 0.03, "attack": 0.0, "decay": 0.025,
                            "volume": 0.07}, rng, k * eighth)
    third = {"major": 4, "minor": 3}
    for bar, (root, kind) in enumerate(chords):
        if kind not in third:
            sys.exit("chord kind %r is neither major nor minor" % kind)
        f = frequency(root)
        start = bar * 8 * eighth
        for beat in range(4):
            add_layer(out, {"wave": "triangle", "from": f, "to": f, "length": eighth * 1.8, "attack": 0.003,
                            "decay": eighth * 1.2, "volume": 0.3}, rng, start + beat * 2 * eighth)
        for step in (12, 12 + third[kind], 19):
            g = f * 2.0 ** (step / 12.0)
            add_layer(out, {"wave": "sine", "from": g, "to": g, "length": 8 * eighth, "attack": 0.05,
                            "decay": 0.1, "volume": 0.06}, rng, start)
    # The loop's end meets its start: whatever rings past the last bar is folded back onto the first.
    if len(out) > total:
        for i in range(total, len(out)):
            out[i - total] += out[i]
        del out[total:]
    return out


def layers_of(spec, effects):
    """An effect's layers; one written "like" another takes that one's layers, its frequencies
    times "pitch" and its times times "stretch", so a family's voice can be a shifted copy."""
    if "like" not in spec:
        return spec["layers"]
    base = effects.get(spec["like"])
    if base is None or "like" in base:
        sys.exit("%r is like %r, which is no effect of its own" % (spec.get("about"), spec["like"]))
    pitch, stretch = float(spec.get("pitch", 1.0)), float(spec.get("stretch", 1.0))
    out = []
    for layer in base["layers"]:
        l = dict(layer)
        l["from"], l["to"] = float(l["from"]) * pitch, float(l["to"]) * pitch
        for k in ("length", "attack", "decay", "delay"):
            if k in l:
                l[k] = float(l[k]) * stretch
        out.append(l)
    return out


def write_wav(name, samples, folder="mac"):
    """Writes assets/audio/<folder>/<name>.wav, scaled down when it would clip; its clip entry."""
    peak = max((abs(x) for x in samples), default=0.0)
    gain = 0.85 / peak if peak > 0.85 else 1.0
    audio = os.path.join(ROOT, "assets", "audio", folder)
    os.makedirs(audio, exist_ok=True)
    with wave.open(os.path.join(audio, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(round(128 + 127 * x * gain)))) for x in samples))
    return {"name": name, "length": round(len(samples) / RATE, 3), "file": "audio/%s/%s.wav" % (folder, name)}


# The match's sections: the numbered effects and the jingles; the creatures' voices (each family's
# cries and blows, the bosses' attacks); the fighters' weapons, pickups and level-up; the dog and
# the tutorial. The "menu" section is the menu's numbered effects, written by arayuz_content.py.
MATCH_SECTIONS = ("effects", "creatures", "fighters", "companions")


def load_effects(sections):
    """{name: spec} of the effects of `sections` (an effect written "like" another may name one of
    any section), and the parameters as read."""
    with open(PARAMS, encoding="utf-8") as f:
        params = json.load(f)
    every, chosen = {}, {}
    for section in MATCH_SECTIONS + ("menu",):
        for name, spec in params.get(section, {}).items():
            if name in every:
                sys.exit("%s is written twice" % name)
            every[name] = spec
            if section in sections:
                chosen[name] = spec
    return chosen, every, params


def synthesise(name, spec, every):
    """The samples of one effect, the same for the same parameters."""
    rng = random.Random(name)
    out = []
    for layer in layers_of(spec, every):
        add_layer(out, layer, rng)
    return out


def main():
    effects, every, params = load_effects(MATCH_SECTIONS)
    made = {}
    for name, spec in sorted(effects.items()):
        made[name] = write_wav(name, synthesise(name, spec, every))
    for name, spec in sorted(params["music"].items()):
        made[name] = write_wav(name, tune(spec, random.Random(name)))

    with open(CLIPS, encoding="utf-8") as f:
        doc = json.load(f)
    seen = set()
    for clip in doc["clips"]:
        if clip["name"] in made:
            clip.update(made[clip["name"]])
            seen.add(clip["name"])
    doc["clips"] += [made[n] for n in sorted(made) if n not in seen]
    with open(CLIPS, "w", encoding="utf-8") as f:
        f.write("{\n  \"clips\": [\n")
        f.write(",\n".join("    " + json.dumps(c) for c in doc["clips"]))
        f.write("\n  ]\n}\n")
    print("wrote %d match sounds to %s" % (len(made), os.path.relpath(AUDIO, ROOT)))


if __name__ == "__main__":
    main()
