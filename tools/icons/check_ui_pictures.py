#!/usr/bin/env python3
"""Finds the user-interface pictures the scenes would draw as plain squares.

    check_ui_pictures.py [ROOT] [--list]

Walks every Image, RawImage and SpriteRenderer in assets/scenes/** and assets/templates and sorts
each one that has no picture of its own (no sprite, or a sprite tools/icons/icons.tsv draws as a
flat fill such as ":bar") into
  picture  a slot that is meant to show a picture: its name says so (a photo, icon, flag, picture,
           finger, joystick knob ...), it is a button face with no label and nothing drawn on it,
           or it is a small opaque white square, which is how a missing picture looks;
  widget   part of a widget that draws it as a flat colour: a slider, toggle, scroll view or text
           field, the fill of a slider, a transparent hit area, a backdrop stretched over its parent,
           a box that carries text or holds other objects;
  plain    listed in tools/icons/plain-panels.tsv, with the reason it stays a flat colour;
  unsorted anything else: a new flat square nobody has decided about.
A picture without a sprite, an unsorted slot, and an allow-list line that matches nothing are
faults: one line each, exit status 1. --list prints every slot with its class as well.
"""
import fnmatch
import glob
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import build_icons  # noqa: E402
IMAGE_TYPES = {"Image", "RawImage", "SpriteRenderer"}
WIDGETS = {"Slider", "Toggle", "ScrollRect", "InputField", "Canvas", "Scrollbar", "Dropdown"}
PRESSABLE = {"Button", "EventTrigger", "Toggle"}
# Names that say the object shows a picture.
PICTURE_NAME = re.compile(r"(Foto|Resim|Gorseli?|Ikon|IkonGo|Icon|Bayrak|Parmak|Logo|Portre|Handle|Isaret|Mermi|Carpi|Ok)\d*$")
# Texts that stand in for a picture rather than label a button: "II", "+", "<", "X" ...
SYMBOL = re.compile(r"^(II|[^\w\s]{1,2}|[xX])$")
# A full-size picture slot still counts as one above this side (in canvas pixels) only by name.
SMALL = 400


def load_json(path):
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    return json.loads(text)


def flat_sprites(root):
    """Sprite names tools/icons/icons.tsv draws as flat fills rather than pictures."""
    path = os.path.join(root, "tools", "icons", "icons.tsv")
    return {parts[0] for _, parts in build_icons.tsv_rows(path, 4) if parts[1] == ":bar"}


def read_allow_list(root):
    path = os.path.join(root, "tools", "icons", "plain-panels.tsv")
    rows = []
    for no, (pattern, reason) in build_icons.tsv_rows(path, 2):
        if not reason.strip():
            sys.exit("%s:%d: a pattern needs the reason it stays plain" % (path, no))
        rows.append({"pattern": pattern, "reason": reason, "line": no, "used": 0})
    return rows


def components(o):
    return [c for c in o.get("components", []) if isinstance(c, dict)]


def types_of(o):
    return {c.get("type") for c in components(o)}


def rect_of(o):
    for c in components(o):
        if c.get("type") == "RectTransform":
            return c.get("fields", {})
    return {}


def has_text(o):
    """The object or one of its children carries text."""
    if "Text" in types_of(o):
        return True
    return any(has_text(ch) for ch in o.get("children", []))


def labelled(o):
    """A child text labels the object's face: a word (or a text the game fills) lying on it,
    not a sign standing in for a picture nor a caption beside it."""
    size = size_of(o) or [0, 0]
    for ch in o.get("children", []):
        for c in components(ch):
            if c.get("type") != "Text":
                continue
            if SYMBOL.match(str(c.get("fields", {}).get("text", "")).strip()):
                continue
            r = rect_of(ch)
            pos = r.get("anchoredPosition", [0, 0])
            stretched = r.get("anchorMin", [0.5, 0.5]) != r.get("anchorMax", [0.5, 0.5])
            if stretched or (abs(pos[0]) < size[0] / 2 and abs(pos[1]) < size[1] / 2):
                return True
    return False


def size_of(o):
    for c in components(o):
        if c.get("type") == "RectTransform":
            sd = c.get("fields", {}).get("sizeDelta")
            if isinstance(sd, list) and len(sd) == 2:
                return sd
    return None


class Slot:
    def __init__(self, file, path, obj, image, parent_types):
        self.file, self.path, self.obj, self.image, self.parent_types = file, path, obj, image, parent_types
        self.kind, self.why = None, ""

    @property
    def key(self):
        return "%s:%s" % (self.file, self.path)


def collect(root):
    """Every image component under assets/, with the object holding it."""
    slots, pictured = [], set()
    files = sorted(glob.glob(os.path.join(root, "assets", "scenes", "**", "*.json"), recursive=True))
    files += sorted(glob.glob(os.path.join(root, "assets", "templates", "*.json")))

    def walk_obj(o, path, rel, parent_types):
        p = path + "/" + str(o.get("name", "?"))
        for c in components(o):
            if c.get("type") in IMAGE_TYPES:
                slots.append(Slot(rel, p, o, c, parent_types))
        for ch in o.get("children", []):
            if isinstance(ch, dict):
                walk_obj(ch, p, rel, types_of(o))

    def walk(x, rel):
        if isinstance(x, dict):
            if "components" in x and "name" in x:
                walk_obj(x, "", rel, set())
                return
            for v in x.values():
                walk(v, rel)
        elif isinstance(x, list):
            for v in x:
                walk(v, rel)

    for f in files:
        walk(load_json(f), os.path.relpath(f, root).replace(os.sep, "/"))
    return slots


def sprite_of(image):
    f = image.get("fields", {})
    return f.get("sprite") or f.get("texture") or ""


def classify(slots, flat, allow):
    by_obj = {id(s.obj): s for s in slots}

    def shows_picture(o):
        """The object or one of its children draws a picture (or is a slot meant to)."""
        for ch in o.get("children", []):
            s = by_obj.get(id(ch))
            if s and (sprite_of(s.image) not in ("",) and sprite_of(s.image) not in flat or
                      PICTURE_NAME.search(str(ch.get("name", "")))):
                return True
            if shows_picture(ch):
                return True
        return False

    for s in slots:
        sprite = sprite_of(s.image)
        if sprite and sprite not in flat:
            s.kind, s.why = "pictured", sprite
            continue
        o, t = s.obj, types_of(s.obj)
        name = str(o.get("name", ""))
        colour = s.image.get("fields", {}).get("color", [1, 1, 1, 1])
        alpha = colour[3] if len(colour) > 3 else 1
        white = all(v >= 0.95 for v in colour[:3])
        size = size_of(o)
        small = size is not None and 0 < size[0] <= SMALL and 0 < size[1] <= SMALL
        stretched = size is not None and size[0] <= 0 and size[1] <= 0
        for row in allow:
            if fnmatch.fnmatchcase(s.key, row["pattern"]):
                row["used"] += 1
                s.kind, s.why = "plain", row["reason"]
                break
        if s.kind:
            continue
        if PICTURE_NAME.search(name) and alpha > 0.1:
            s.kind, s.why = "picture", "its name names a picture"
        elif t & PRESSABLE and not labelled(o) and not shows_picture(o) and alpha > 0.1:
            s.kind, s.why = "picture", "a button face with no label"
        elif white and alpha >= 0.5 and small and not has_text(o) and not (t & WIDGETS) and not o.get("children"):
            s.kind, s.why = "picture", "an opaque white square"
        elif t & WIDGETS or s.parent_types & {"Slider", "Toggle"}:
            s.kind, s.why = "widget", "part of a %s" % "/".join(sorted((t | s.parent_types) & WIDGETS))
        elif alpha <= 0.1:
            s.kind, s.why = "widget", "a transparent hit area"
        elif stretched:
            s.kind, s.why = "widget", "a backdrop stretched over its parent"
        elif has_text(o) or o.get("children"):
            s.kind, s.why = "widget", "a box with text or objects on it"
        else:
            s.kind, s.why = "unsorted", ""
        if sprite and s.kind == "picture":
            s.why += " (its sprite %s is a flat fill)" % sprite


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    root = os.path.abspath(args[0]) if args else os.path.dirname(os.path.dirname(HERE))
    slots = collect(root)
    allow = read_allow_list(root)
    classify(slots, flat_sprites(root), allow)
    faults = []
    for s in slots:
        if "--list" in argv:
            print("%-9s %s  %s" % (s.kind, s.key, s.why))
        if s.kind == "picture":
            faults.append("%s: a picture slot without a sprite: %s" % (s.key, s.why))
        elif s.kind == "unsorted":
            faults.append("%s: a flat square: give it a sprite or list it in tools/icons/plain-panels.tsv" % s.key)
    for row in allow:
        if not row["used"]:
            faults.append("tools/icons/plain-panels.tsv:%d: %s matches no image" % (row["line"], row["pattern"]))
    counts = {}
    for s in slots:
        counts[s.kind] = counts.get(s.kind, 0) + 1
    for f in faults:
        print(f)
    print("%d images: %s" % (len(slots), ", ".join("%d %s" % (n, k) for k, n in sorted(counts.items()))))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
