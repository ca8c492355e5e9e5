#!/usr/bin/env python3
"""Sanity check for the phrase table sources (assets/data/phrases*.tsv).

Each line is `<row>\t<turkish>\t<english>`; inside a text a line feed is
written as `\\n`, a tab as `\\t` and a backslash as `\\\\`.

Usage: check_phrases.py [FILE...]
Without arguments every assets/data/phrases*.tsv of the repository is read.
Prints one line per problem and exits with 1 if there was any.
"""

import glob
import os
import re
import sys

ROW_MIN, ROW_MAX = 0, 1999

# Rows the game keeps deliberately blank: they must read as the empty text in
# both languages, so they are the only rows allowed (and required) to be empty.
BLANK_ROWS = frozenset(
    list(range(70, 76)) + list(range(125, 127)) + list(range(134, 139))
    + list(range(858, 863)) + list(range(1508, 1511))
    + list(range(1693, 1704)) + list(range(1705, 1717))
)

PLACEHOLDER = re.compile(r"%[A-Z]+%")
COLOR_TAG = re.compile(r"<(/?)color(=[^>]*)?>")
COLOR_OPEN_VALUE = re.compile(r"=(#[0-9A-Fa-f]{6}|[a-z]+)")
LANGS = ("turkish", "english")


def unescape(text):
    """Decode the file's escapes; returns (text, error or None)."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(text):
            return None, "dangling backslash at the end"
        nxt = text[i + 1]
        if nxt == "n":
            out.append("\n")
        elif nxt == "t":
            out.append("\t")
        elif nxt == "\\":
            out.append("\\")
        else:
            return None, "unknown escape \\%s" % nxt
        i += 2
    return "".join(out), None


def color_problems(text):
    problems = []
    depth = 0
    for m in COLOR_TAG.finditer(text):
        closing, value = m.group(1), m.group(2)
        if closing:
            if value:
                problems.append("closing tag with a value: %r" % m.group(0))
            depth -= 1
            if depth < 0:
                problems.append("</color> without an opening tag")
                depth = 0
        else:
            if not value or not COLOR_OPEN_VALUE.fullmatch(value):
                problems.append("malformed colour tag: %r" % m.group(0))
            depth += 1
    if depth > 0:
        problems.append("%d unclosed <color=...> tag(s)" % depth)
    # A "<color" that the tag pattern did not take is a typo such as a missing '>'.
    stray = text.count("<color") + text.count("</color") - len(COLOR_TAG.findall(text))
    if stray > 0:
        problems.append("%d malformed colour tag fragment(s)" % stray)
    return problems


def text_problems(text):
    problems = []
    bad = sorted({c for c in text if ord(c) > 127})
    if bad:
        problems.append("non-ASCII characters: %s" % " ".join(repr(c) for c in bad))
    ctrl = sorted({c for c in text if (ord(c) < 32 and c not in "\n\t") or ord(c) == 127})
    if ctrl:
        problems.append("control characters: %s" % " ".join(repr(c) for c in ctrl))
    problems.extend(color_problems(text))
    return problems


def check_file(path, seen, report):
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        report(path, 0, "cannot read: %s" % e)
        return
    try:
        content = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        report(path, 0, "not UTF-8: %s" % e)
        return
    if content and not content.endswith("\n"):
        report(path, 0, "last line has no line feed")
    lines = content.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    last_row = None
    for lineno, line in enumerate(lines, 1):
        fields = line.split("\t")
        if len(fields) != 3:
            report(path, lineno, "expected 3 tab-separated fields, found %d" % len(fields))
            continue
        row_text, tr_raw, en_raw = fields
        if not re.fullmatch(r"0|[1-9][0-9]*", row_text):
            report(path, lineno, "bad row number %r" % row_text)
            continue
        row = int(row_text)
        where = "row %d" % row
        if not ROW_MIN <= row <= ROW_MAX:
            report(path, lineno, "%s outside %d-%d" % (where, ROW_MIN, ROW_MAX))
        if row in seen:
            report(path, lineno, "%s duplicated (first at %s:%d)" % ((where,) + seen[row]))
        else:
            seen[row] = (path, lineno)
        if last_row is not None and row <= last_row:
            report(path, lineno, "%s not in ascending order (after row %d)" % (where, last_row))
        last_row = row

        texts = []
        for lang, raw_text in zip(LANGS, (tr_raw, en_raw)):
            text, err = unescape(raw_text)
            if err:
                report(path, lineno, "%s %s: %s" % (where, lang, err))
                text = raw_text
            texts.append(text)
            for p in text_problems(text):
                report(path, lineno, "%s %s: %s" % (where, lang, p))

        if row in BLANK_ROWS:
            for lang, text in zip(LANGS, texts):
                if text:
                    report(path, lineno, "%s %s: blank row carries text" % (where, lang))
        else:
            for lang, text in zip(LANGS, texts):
                if not text:
                    report(path, lineno, "%s %s: empty text" % (where, lang))

        ph_tr = set(PLACEHOLDER.findall(texts[0]))
        ph_en = set(PLACEHOLDER.findall(texts[1]))
        if ph_tr != ph_en:
            report(path, lineno, "%s placeholders differ: turkish %s, english %s"
                   % (where, sorted(ph_tr) or "none", sorted(ph_en) or "none"))


def main(argv):
    if len(argv) > 1:
        paths = argv[1:]
    else:
        root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        paths = sorted(glob.glob(os.path.join(root, "assets", "data", "phrases*.tsv")))
        if not paths:
            print("no assets/data/phrases*.tsv found under %s" % root)
            return 1

    problems = []

    def report(path, lineno, message):
        problems.append("%s:%d: %s" % (path, lineno, message))

    seen = {}
    for path in paths:
        check_file(path, seen, report)
    for p in problems:
        print(p)
    print("%d file(s), %d row(s), %d problem(s)" % (len(paths), len(seen), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
