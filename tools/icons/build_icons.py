#!/usr/bin/env python3
"""Builds the user-interface icons the scenes name, from the game-icons collection.

Reads tools/icons/icons.tsv (sprite name, game-icons icon, colour, size in pixels), takes the
icons' outlines from the npm package @iconify-json/game-icons, draws each one in its colour over a
soft shadow with rsvg-convert (Debian's librsvg2-bin) and writes:
  assets/sprites/icons/<name>.png   the pictures,
  assets/sprites/icons.json         the sprite set naming them,
  assets/sprites/ICONS-CREDITS.txt  the attribution the collection's licence (CC BY 3.0) asks for.
The pictures are committed, so building the game needs neither npm nor rsvg-convert.

Run from anywhere: python3 tools/icons/build_icons.py [--package DIR] [--check]
  --package DIR  an unpacked copy of the npm package (its icons.json); without it the pinned
                 version is fetched with `npm pack` into build/icon-source/ and checked against
                 its pinned checksum before anything in it is read.
  --check        builds nothing; exits 1 naming every scene sprite the list does not hold.

An icon name may end in "@90", "@180" or "@270" to turn the icon clockwise. Icon "names" starting
with ":" are drawn shapes rather than icons: ":bar", a flat fill for bars; ":ring", a round stick
base (a rim over a faint disc); ":disc", a round button face or stick knob (a disc with a lighter
top); ":round", a small bullet standing upright, for magazine counters; ":slot", a rounded
frame over a faint fill, for item and weapon slots.
"""
import argparse
import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LIST = os.path.join(ROOT, "tools", "icons", "icons.tsv")
SPRITES = os.path.join(ROOT, "assets", "sprites")
OUT_DIR = os.path.join(SPRITES, "icons")
SET_FILE = os.path.join(SPRITES, "icons.json")
CREDITS = os.path.join(SPRITES, "ICONS-CREDITS.txt")

PACKAGE = "@iconify-json/game-icons"
VERSION = "1.2.4"
TARBALL = "iconify-json-game-icons-%s.tgz" % VERSION
# sha256 of the registry's tarball of that version; a different download is refused.
TARBALL_SHA256 = "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4"

# Scene fields that hold sprite names, besides every "sprite" field.
SPRITE_FIELDS = {"sprite", "kafaFotolari", "zorlukSpriteleri", "modSpriteleri", "tepeBariKirmiziFill", "kizilayLogo",
                 "bossOdulGorselleri", "bossBossGorselleri", "pozisyonCerceveleri", "bosTamBoyGorseller",
                 "envanterItemleri", "silahIkonlari", "yetenekGorselleri", "gorevGorselleriList",
                 "gorevOdulGorselleriList", "yaratikGorselleriList", "copKutusu", "rateDoluYildiz", "rateBosYildiz",
                 "tepeBariFillKirmizi", "tepeBariFillMavi", "tepeBariFillYesil"}

NAME_RE = re.compile(r"^[a-z0-9_]+$")
COLOUR_RE = re.compile(r"^#[0-9a-fA-F]{6}$")
ICON_RE = re.compile(r"^(:?[a-z0-9-]+)(@(90|180|270))?$")


def tsv_rows(path, columns):
    """(line number, fields) of each line of a tab-separated list that is not blank or a comment;
    a line without exactly `columns` fields stops the tool."""
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != columns:
                sys.exit("%s:%d: expected %d tab-separated columns" % (path, no, columns))
            yield no, parts


def read_list():
    entries = []
    for no, parts in tsv_rows(LIST, 4):
        name, icon, colour, size = parts
        if not NAME_RE.match(name) or not ICON_RE.match(icon) or not COLOUR_RE.match(colour) \
                or not size.isdigit() or not 8 <= int(size) <= 512:
            sys.exit("%s:%d: bad entry %r" % (LIST, no, "\t".join(parts)))
        entries.append({"name": name, "icon": icon, "colour": colour, "size": int(size)})
    names = [e["name"] for e in entries]
    if len(set(names)) != len(names):
        sys.exit("%s: a name is listed twice" % LIST)
    return entries


def scene_sprite_names():
    """Every sprite name the scenes and templates give (the fields above)."""
    found = set()

    def walk(o):
        if isinstance(o, dict):
            for k, v in o.items():
                if k in SPRITE_FIELDS:
                    for s in v if isinstance(v, list) else [v]:
                        if isinstance(s, str) and s:
                            found.add(s)
                walk(v)
        elif isinstance(o, list):
            for x in o:
                walk(x)

    files = glob.glob(os.path.join(ROOT, "assets", "scenes", "**", "*.json"), recursive=True)
    files += glob.glob(os.path.join(ROOT, "assets", "templates", "*.json"))
    for path in sorted(files):
        with open(path, encoding="utf-8") as f:
            text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
        walk(json.loads(text))
    return found


def other_set_names():
    """The sprites the other sprite sets under assets/sprites (not this tool's) name."""
    names = set()
    for path in glob.glob(os.path.join(SPRITES, "*.json")):
        if os.path.abspath(path) == os.path.abspath(SET_FILE):
            continue
        with open(path, encoding="utf-8") as f:
            names |= {s.get("name") for s in json.load(f).get("sprites", [])}
    return names


def fetch_package():
    cache = os.path.join(ROOT, "build", "icon-source")
    os.makedirs(cache, exist_ok=True)
    tgz = os.path.join(cache, TARBALL)
    if not os.path.exists(tgz):
        if not shutil.which("npm"):
            sys.exit("npm is needed to fetch %s (or give --package DIR)" % PACKAGE)
        # `npm pack` only downloads the tarball: nothing of the package is run.
        subprocess.run(["npm", "pack", "--silent", "--ignore-scripts", "%s@%s" % (PACKAGE, VERSION)],
                       cwd=cache, check=True, stdout=subprocess.DEVNULL)
    with open(tgz, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    if digest != TARBALL_SHA256:
        os.remove(tgz)
        sys.exit("%s: checksum %s is not the pinned one; refusing it" % (TARBALL, digest))
    unpacked = os.path.join(cache, "package")
    if not os.path.exists(os.path.join(unpacked, "icons.json")):
        with tarfile.open(tgz) as t:
            member = t.getmember("package/icons.json")
            with t.extractfile(member) as src, open(os.path.join(cache, "icons.json.part"), "wb") as dst:
                shutil.copyfileobj(src, dst)
        os.makedirs(unpacked, exist_ok=True)
        os.replace(os.path.join(cache, "icons.json.part"), os.path.join(unpacked, "icons.json"))
    return unpacked


def drawn_shape(kind, size, colour):
    """The SVG and pixel size of a drawn shape, or None when `kind` is an icon's name."""
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
    r = size / 2.0
    if kind == ":ring":
        w = size * 0.06
        return (head % (size, size, size, size) +
                '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.35"/>'
                '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/></svg>'
                % (r, r, r - w, colour, r, r, r - w, colour, w * 1.6)), (size, size)
    if kind == ":disc":
        return (head % (size, size, size, size) +
                '<circle cx="%g" cy="%g" r="%g" fill="#000000" opacity="0.35"/>'
                '<circle cx="%g" cy="%g" r="%g" fill="%s"/>'
                '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.3"/></svg>'
                % (r * 1.03, r * 1.05, r * 0.94, r, r, r * 0.94, colour, r, r * 0.62, r * 0.62, r * 0.36)), (size, size)
    if kind == ":slot":
        w = size * 0.05
        return (head % (size, size, size, size) +
                '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#000000" opacity="0.35"/>'
                '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" fill-opacity="0.3" '
                'stroke="%s" stroke-width="%g"/></svg>'
                % (w, w, size - 2 * w, size - 2 * w, size * 0.16, w, w, size - 2 * w, size - 2 * w, size * 0.16,
                   colour, colour, w)), (size, size)
    if kind == ":round":
        w, h = max(size * 9 // 32, 4), size
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 36 128">'
                '<path d="M4 124 V52 C4 24 12 8 18 2 C24 8 32 24 32 52 V124 Z" fill="%s"/>'
                '<rect x="2" y="96" width="32" height="30" rx="3" fill="%s"/>'
                '<rect x="8" y="40" width="6" height="54" fill="#ffffff" opacity="0.35"/></svg>'
                % (w, h, colour, colour)), (w, h)
    return None


def svg_for(entry, icons):
    size, colour = entry["size"], entry["colour"]
    if entry["icon"] == ":bar":
        # A flat fill, a little lighter along its top edge: stretched over a bar's fill area.
        h = max(size // 4, 4)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<rect width="%d" height="%d" fill="%s"/>'
                '<rect width="%d" height="%d" fill="#ffffff" opacity="0.25"/></svg>'
                % (size, h, size, h, size, h, colour, size, max(h // 3, 1))), (size, h)
    shape = drawn_shape(entry["icon"], size, colour)
    if shape:
        return shape
    name, _, turn = entry["icon"].partition("@")
    icon = icons["icons"].get(name)
    if icon is None:
        alias = icons.get("aliases", {}).get(name)
        icon = icons["icons"].get(alias["parent"]) if alias else None
    if icon is None:
        sys.exit("%s: no icon %r in %s" % (entry["name"], name, PACKAGE))
    body = icon["body"]
    w = icon.get("width", icons.get("width", 512))
    h = icon.get("height", icons.get("height", 512))
    if turn:
        # "icon@90" turns the icon clockwise by that many degrees.
        body = '<g transform="rotate(%s %g %g)">%s</g>' % (turn, w / 2.0, h / 2.0, body)
    # The shadow below and to the right keeps light icons readable on light panels.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<g color="#000000" opacity="0.45" transform="translate(%g %g)">%s</g>'
            '<g color="%s">%s</g></svg>' % (size, size, w, h, w * 0.015, h * 0.025, body, colour, body)), (size, size)


def build(entries, package_dir):
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        sys.exit("rsvg-convert is needed (Debian: librsvg2-bin; scripts/bootstrap installs it)")
    with open(os.path.join(package_dir, "icons.json"), encoding="utf-8") as f:
        icons = json.load(f)
    if os.path.isdir(OUT_DIR):
        shutil.rmtree(OUT_DIR)
    os.makedirs(OUT_DIR)
    sprites, used = [], []
    with tempfile.TemporaryDirectory() as tmp:
        for e in entries:
            svg, (w, h) = svg_for(e, icons)
            src = os.path.join(tmp, e["name"] + ".svg")
            with open(src, "w", encoding="utf-8") as f:
                f.write(svg)
            out = os.path.join(OUT_DIR, e["name"] + ".png")
            subprocess.run([rsvg, "-w", str(w), "-h", str(h), "-f", "png", "-o", out, src], check=True)
            sprites.append({"name": e["name"], "file": "sprites/icons/%s.png" % e["name"], "size": [w, h]})
            source = e["icon"].partition("@")[0]
            if not source.startswith(":") and source not in used:
                used.append(source)
    with open(SET_FILE, "w", encoding="utf-8") as f:
        f.write('{\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(s) for s in sprites))
        f.write("\n  ]\n}\n")
    with open(CREDITS, "w", encoding="utf-8") as f:
        f.write("The icons in sprites/icons/ are from the game-icons collection, https://game-icons.net,\n"
                "by Lorc, Delapouite and the other contributors listed there, licensed under\n"
                "CC BY 3.0 (https://creativecommons.org/licenses/by/3.0/). They were taken from the npm\n"
                "package %s %s, recoloured and given a shadow.\n\nIcons used:\n" % (PACKAGE, VERSION))
        for name in sorted(used):
            f.write("  %s\n" % name)
    print("wrote %d icons to %s" % (len(sprites), os.path.relpath(OUT_DIR, ROOT)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--package", help="an unpacked copy of %s" % PACKAGE)
    ap.add_argument("--check", action="store_true", help="only check the list covers the scenes")
    args = ap.parse_args()
    entries = read_list()
    missing = sorted(scene_sprite_names() - {e["name"] for e in entries} - other_set_names())
    # Two-letter names are country flags, which come from the system's flag pictures.
    missing = [m for m in missing if not re.match(r"^[a-z]{2}$", m)]
    if missing:
        print("sprites the scenes name that tools/icons/icons.tsv does not list: " + ", ".join(missing))
        if args.check:
            sys.exit(1)
    if args.check:
        return
    build(entries, args.package or fetch_package())


if __name__ == "__main__":
    main()
