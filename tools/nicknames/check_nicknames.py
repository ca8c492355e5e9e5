#!/usr/bin/env python3
"""Checks the rival nickname table (assets/data/nicknames.tsv).

The file holds one pair per line, in table order: `<country code>\t<nickname>`,
UTF-8 without a byte order mark, LF line ends, no header. The rivals of a
match are drawn from this table, so its shape is fixed: run layout, counts
per country, name lengths and the character mix all have exact figures that
the in-game table relies on.

Usage: check_nicknames.py [FILE]
Without an argument the repository's assets/data/nicknames.tsv is read.
Prints one line per problem and exits with 1 if there was any.
"""

import collections
import os
import sys

ENTRY_COUNT = 1531
DISTINCT_COUNT = 1522
DUPLICATED_TEXTS = 9

# (code, first index, last index) of every run, in table order.
RUNS = [
    ("tr", 0, 269), ("az", 270, 287), ("ca", 288, 309), ("cn", 310, 355),
    ("dk", 356, 375), ("eg", 376, 389), ("fr", 390, 409), ("de", 410, 429),
    ("in", 430, 471), ("es", 472, 513), ("us", 514, 581), ("it", 582, 635),
    ("se", 636, 695), ("no", 696, 745), ("pt", 746, 780),
] + [
    (code, 781 + 50 * k, 781 + 50 * k + 49)
    for k, code in enumerate(["tr", "it", "us", "cn", "az", "ca", "dk", "eg",
                              "fr", "de", "in", "es", "se", "no", "pt"])
]

CODE_COUNTS = {
    "tr": 320, "us": 118, "se": 110, "it": 104, "no": 100, "cn": 96,
    "in": 92, "es": 92, "pt": 85, "ca": 72, "dk": 70, "fr": 70, "de": 70,
    "az": 68, "eg": 64,
}

LENGTH_COUNTS = {
    2: 30, 3: 42, 4: 73, 5: 104, 6: 114, 7: 164, 8: 89, 9: 79, 10: 82,
    11: 341, 12: 294, 13: 58, 14: 56, 15: 3, 16: 2,
}

CAPITAL_START = 1066
WITH_DIGIT = 822
WITH_SPACE = 7
WITH_PARENTHESIS = 2

TURKISH_CAPITALS = "İÖŞ"
TURKISH_BY_CODE = {"tr": 8, "az": 1}
ACCENTED = "éèëí"
ACCENTED_MAX_ENTRIES = 10  # "a few"
PUNCTUATION = "-_."


def is_ideograph(c):
    cp = ord(c)
    return 0x4E00 <= cp <= 0x9FFF or 0x3400 <= cp <= 0x4DBF or 0xF900 <= cp <= 0xFAFF


def is_ascii_letter(c):
    return ("a" <= c <= "z") or ("A" <= c <= "Z")


def is_capital(c):
    return ("A" <= c <= "Z") or c in TURKISH_CAPITALS


def allowed_char(c):
    return (is_ascii_letter(c) or c.isdigit() and c.isascii() or c in PUNCTUATION
            or c in " ()" or c in TURKISH_CAPITALS or c in ACCENTED or is_ideograph(c))


def read_table(path):
    """Returns (entries, problems); entries is a list of (code, nickname)."""
    problems = []
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        problems.append("file starts with a byte order mark")
    if b"\r" in raw:
        problems.append("file contains carriage returns")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        return [], problems + ["not valid UTF-8: %s" % e]
    if not text.endswith("\n"):
        problems.append("last line has no line feed")
    entries = []
    for n, line in enumerate(text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")):
        fields = line.split("\t")
        if len(fields) != 2:
            problems.append("line %d: expected 2 tab-separated fields, got %d" % (n + 1, len(fields)))
            entries.append(("", ""))
            continue
        entries.append((fields[0], fields[1]))
    return entries, problems


def check_entries(entries):
    """Returns the list of problems of a table given as (code, nickname) pairs."""
    p = []

    def expect(what, got, want):
        if got != want:
            p.append("%s: got %r, want %r" % (what, got, want))

    expect("entry count", len(entries), ENTRY_COUNT)
    if len(entries) != ENTRY_COUNT:
        return p

    # Layout.
    for code, first, last in RUNS:
        for i in range(first, last + 1):
            if entries[i][0] != code:
                p.append("entry %d: code %r, want %r (run %d-%d)" % (i, entries[i][0], code, first, last))
    expect("codes per country", dict(sorted(collections.Counter(c for c, _ in entries).items())),
           dict(sorted(CODE_COUNTS.items())))

    names = [n for _, n in entries]
    for i, (code, name) in enumerate(entries):
        if not name:
            p.append("entry %d: empty nickname" % i)
            continue
        if name != name.strip():
            p.append("entry %d: leading or trailing white space in %r" % (i, name))
        bad = [c for c in name if not allowed_char(c) or ord(c) > 0xFFFF]
        if bad:
            p.append("entry %d: characters outside the set in %r: %r" % (i, name, bad))
        if all(c.isdigit() for c in name):
            p.append("entry %d: digits only: %r" % (i, name))
        if not any(is_ascii_letter(c) or is_ideograph(c) or c in TURKISH_CAPITALS or c in ACCENTED
                   for c in name):
            p.append("entry %d: no letter in %r" % (i, name))
        has_ideograph = any(is_ideograph(c) for c in name)
        if has_ideograph != (code == "cn"):
            p.append("entry %d (%s): ideographs %s in %r" % (i, code, "present" if has_ideograph else "missing", name))

    # Lengths are in code points, which is what Python's len counts.
    lengths = collections.Counter(len(n) for n in names)
    expect("entries by length", dict(sorted(lengths.items())), dict(sorted(LENGTH_COUNTS.items())))

    expect("entries starting with a capital", sum(1 for n in names if n and is_capital(n[0])), CAPITAL_START)
    expect("entries with a digit", sum(1 for n in names if any(c.isdigit() for c in n)), WITH_DIGIT)
    expect("entries with a space", sum(1 for n in names if " " in n), WITH_SPACE)
    expect("entries with a parenthesis", sum(1 for n in names if "(" in n or ")" in n), WITH_PARENTHESIS)
    for c in PUNCTUATION:
        if not any(c in n for n in names):
            p.append("no entry uses %r" % c)
    if not any(c.islower() and c.isascii() for n in names for c in n):
        p.append("no lower-case Latin letter anywhere")

    expect("\"cn\" entries", sum(1 for c, _ in entries if c == "cn"), 96)

    turkish = collections.Counter(c for c, n in entries if any(t in n for t in TURKISH_CAPITALS))
    expect("entries with Turkish capitals by code", dict(sorted(turkish.items())),
           dict(sorted(TURKISH_BY_CODE.items())))

    accented_entries = [n for n in names if any(a in n for a in ACCENTED)]
    used_accents = sorted({a for n in names for a in n if a in ACCENTED})
    expect("accented letters used", used_accents, sorted(ACCENTED))
    if not 1 <= len(accented_entries) <= ACCENTED_MAX_ENTRIES:
        p.append("entries with accented letters: %d, want a few" % len(accented_entries))

    # Duplicates.
    counts = collections.Counter(names)
    expect("distinct nicknames", len(counts), DISTINCT_COUNT)
    repeated = sorted(n for n, k in counts.items() if k > 1)
    expect("texts occurring more than once", len(repeated), DUPLICATED_TEXTS)
    over = [n for n in repeated if counts[n] != 2]
    if over:
        p.append("texts occurring more than twice: %r" % over)
    cross = [n for n in repeated if len({c for c, m in entries if m == n}) == 2]
    if not cross:
        p.append("no repeated text appears under two different codes")
    if len(cross) == len(repeated):
        p.append("every repeated text appears under two codes; some should repeat within one")
    return p


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    path = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "data", "nicknames.tsv")
    entries, problems = read_table(path)
    if entries:
        problems += check_entries(entries)
    for line in problems:
        print(line)
    if problems:
        return 1
    print("%s: %d entries, all figures match" % (os.path.normpath(path), len(entries)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
