#!/usr/bin/env python3
"""Generates src/Ostrand/Quennet/PinyinTable.cpp, the pinyin-initial table
behind Quennet::isInByPy, from the Unicode Han database.

Usage (from the repository root, python3 with its standard library only):

    python3 tools/gen_pinyin_table.py \
        [--unihan /usr/share/unicode/Unihan_Readings.txt.bz2] \
        [--output src/Ostrand/Quennet/PinyinTable.cpp]

Input: Unihan_Readings.txt (plain or .bz2; Debian package unicode-data). Of
each character the readings of the fields kMandarin, kXHC1983 and kHanyuPinyin
are taken together, so a polyphone such as U+884C (xing, hang) gets every
reading's initial. Tone marks are stripped (NFD, combining marks dropped), and
the first letter of a reading is its initial: zh/ch/sh count as z/c/s, which is
what a trader types ("ZGYH" for the bank name).

Output: for every code point of the CJK blocks a 26-bit mask of its possible
initials (bit 0 = 'a' ... bit 25 = 'z'). The distinct masks are a few hundred
(kHanyuPinyin lists old readings too), so a code point is stored as its
mask's index in a palette, written as two printable characters (base 95) of a
string literal (a digit is its character minus 0x20): 2 bytes per code
point instead of 4. The code points are cut
into pages of 4096 (one string literal each, below common compiler limits); a
page without readings is a null pointer, so a look-up is a few array reads
without branches on the data.

Compatibility ideographs (U+F900-FAFF, U+2F800-2FA1F) that have no reading of
their own take the readings of their canonical decomposition.
"""

import argparse
import bz2
import io
import os
import sys
import unicodedata

FIELDS = ("kMandarin", "kXHC1983", "kHanyuPinyin")

# (first, last, name) of the blocks the table covers.
BLOCKS = [
    (0x3007, 0x3007, "IDEOGRAPHIC NUMBER ZERO"),
    (0x3400, 0x4DBF, "CJK Unified Ideographs Extension A"),
    (0x4E00, 0x9FFF, "CJK Unified Ideographs"),
    (0xF900, 0xFAFF, "CJK Compatibility Ideographs"),
    (0x20000, 0x2A6DF, "CJK Unified Ideographs Extension B"),
    (0x2A700, 0x2B73F, "CJK Unified Ideographs Extension C"),
    (0x2B740, 0x2B81F, "CJK Unified Ideographs Extension D"),
    (0x2B820, 0x2CEAF, "CJK Unified Ideographs Extension E"),
    (0x2CEB0, 0x2EBEF, "CJK Unified Ideographs Extension F"),
    (0x2F800, 0x2FA1F, "CJK Compatibility Ideographs Supplement"),
    (0x30000, 0x3134F, "CJK Unified Ideographs Extension G"),
    (0x31350, 0x323AF, "CJK Unified Ideographs Extension H"),
]

PAGE = 4096          # code points per page (and per string literal)
LINE = 128           # characters of table data per source line (64 code points)

# The digits 0 .. 94 are the printable characters U+0020 .. U+007E, so a digit
# is its character minus 0x20; '"' and '\\' are escaped in the literal (C++17
# has no trigraphs, so '?' needs nothing).
ALPHABET = [chr(c) for c in range(0x20, 0x7F)]


def literal(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def open_unihan(path):
    if path.endswith(".bz2"):
        return io.TextIOWrapper(bz2.open(path, "rb"), encoding="utf-8")
    return open(path, encoding="utf-8")


def readings_of(field, value):
    """The readings (with tone marks) that one field value lists."""
    out = []
    for entry in value.split():
        if field == "kMandarin":
            out.append(entry)
        else:
            # kXHC1983 "0442.080:háng", kHanyuPinyin "20811.060:háng,xìng"
            _, _, readings = entry.partition(":")
            out.extend(r for r in readings.split(",") if r)
    return out


def initial_of(reading):
    """The initial letter of a reading, tone marks stripped; None if none."""
    plain = "".join(ch for ch in unicodedata.normalize("NFD", reading)
                    if not unicodedata.combining(ch)).lower()
    if plain and "a" <= plain[0] <= "z":
        return plain[0]
    return None


def load(path):
    masks = {}
    version = "unknown"
    with open_unihan(path) as f:
        for line in f:
            if line.startswith("#"):
                if "Unicode version:" in line:
                    version = line.split(":", 1)[1].strip()
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3 or parts[1] not in FIELDS:
                continue
            cp = int(parts[0][2:], 16)
            for reading in readings_of(parts[1], parts[2]):
                letter = initial_of(reading)
                if letter:
                    masks[cp] = masks.get(cp, 0) | (1 << (ord(letter) - ord("a")))
    return masks, version


def fill_compatibility(masks):
    for first, last, _ in BLOCKS:
        for cp in range(first, last + 1):
            if cp in masks:
                continue
            decomposed = unicodedata.normalize("NFD", chr(cp))
            if len(decomposed) == 1 and ord(decomposed) != cp and ord(decomposed) in masks:
                masks[cp] = masks[ord(decomposed)]


def in_blocks(cp):
    return any(first <= cp <= last for first, last, _ in BLOCKS)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--unihan", default="/usr/share/unicode/Unihan_Readings.txt.bz2")
    parser.add_argument("--output", default=os.path.join(root, "src/Ostrand/Quennet/PinyinTable.cpp"))
    args = parser.parse_args()

    masks, version = load(args.unihan)
    fill_compatibility(masks)

    covered_masks = {cp: m for cp, m in masks.items() if m and in_blocks(cp)}
    covered = len(covered_masks)
    counts = {}
    for m in covered_masks.values():
        counts[m] = counts.get(m, 0) + 1
    # Index 0 is "no reading"; the others by falling frequency.
    palette = [0] + sorted(counts, key=lambda m: (-counts[m], m))
    base = len(ALPHABET)
    if len(palette) > base * base:
        sys.exit("gen_pinyin_table: %d masks do not fit in two characters" % len(palette))
    index_of = {m: i for i, m in enumerate(palette)}
    code_of = {m: ALPHABET[i // base] + ALPHABET[i % base] for m, i in index_of.items()}
    page_count = max(covered_masks) // PAGE + 1
    pages = sorted({cp // PAGE for cp in covered_masks})

    out = []
    w = out.append
    w("// Generated by tools/gen_pinyin_table.py from Unihan_Readings.txt (Unicode %s)," % version)
    w("// fields %s. Do not edit: run the script again." % ", ".join(FIELDS))
    w("//")
    w("// %d code points have readings, with %d distinct sets of initials." % (covered, len(palette) - 1))
    w("// Code points come in pages of %d; a page holds two characters per code" % PAGE)
    w("// point, c1 c2, and kPinyinMasks[(c1 - 0x20) * %d + (c2 - 0x20)] is the mask" % base)
    w("// of the code point's possible pinyin initials (bit 0 = 'a' ... bit 25 = 'z';")
    w("// index 0 = no reading).")
    w("#include \"PinyinTable_p.h\"")
    w("")
    w("namespace Quennet {")
    w("namespace detail {")
    w("")
    w("static_assert(kPinyinBase == %d, \"PinyinTable_p.h: kPinyinBase\");" % base)
    w("static_assert(kPinyinPageSize == %d, \"PinyinTable_p.h: kPinyinPageSize\");" % PAGE)
    w("")
    w("const unsigned int kPinyinMasks[%d] = {" % len(palette))
    for i in range(0, len(palette), 8):
        w("    " + ", ".join("0x%07x" % m for m in palette[i:i + 8]) + ",")
    w("};")
    for page in pages:
        first = page * PAGE
        data = "".join(code_of[covered_masks.get(cp, 0)] for cp in range(first, first + PAGE))
        w("")
        w("static const char kPage%02X[] = // U+%04X-U+%04X" % (page, first, first + PAGE - 1))
        for i in range(0, len(data), LINE):
            w("    \"%s\"" % literal(data[i:i + LINE]))
        w("    ;")
    w("")
    w("const char* const kPinyinPages[] = {")
    for page in range(page_count):
        w("    %s, // U+%04X" % ("kPage%02X" % page if page in pages else "nullptr", page * PAGE))
    w("};")
    w("const unsigned int kPinyinPageCount = %d;" % page_count)
    w("")
    w("} // namespace detail")
    w("} // namespace Quennet")

    with open(args.output, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    print("%s: %d pages, %d code points with readings, %d masks, %d bytes"
          % (args.output, len(pages), covered, len(palette) - 1, os.path.getsize(args.output)))


if __name__ == "__main__":
    main()
