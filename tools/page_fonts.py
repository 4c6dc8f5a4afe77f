#!/usr/bin/python3
"""The web page's fonts: the free fonts the Linux game uses, cut down to the
characters the game can show and renamed, as their licences ask of a changed
font (the IPA Font License forbids the original's name; the SIL Open Font
License reserves "Liberation").

The characters are those of every string in the game's source (its texts,
the words of its pictures, every sentence of the four courses), with all of
printable ASCII, which the answers are typed in.

Usage: page_fonts.py SOURCE_DIR OUT_DIR GOTHIC SANS SANS_BOLD
writes OUT_DIR/quorave-gothic.ttf, quorave-sans.ttf, quorave-sans-bold.ttf
and OUT_DIR/characters.txt (the characters, UTF-8).
"""

import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The page's files, each made from the font given in that place on the
# command line: (file name, family, style).
PAGE_FONTS = [
    ("quorave-gothic.ttf", "QUORAVE Gothic", "Regular"),
    ("quorave-sans.ttf", "QUORAVE Sans", "Regular"),
    ("quorave-sans-bold.ttf", "QUORAVE Sans", "Bold"),
]

# A C++ string or character literal, with an optional u/u8/U/L prefix.
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"|(?:u8|u|U|L)?\'((?:[^\'\\\n]|\\.)+)\'')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
TOKEN = re.compile(LITERAL.pattern + "|" + COMMENT.pattern, re.S)


def source_characters(source_dir):
    """Every character of every literal in the game's C++ source."""
    found = set()
    for root, _, names in os.walk(source_dir):
        for name in sorted(names):
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(root, name), encoding="utf-8") as f:
                text = f.read()
            # Literals and comments in one pass, left to right, so that a
            # "//" inside a literal is no comment, nor a quote in a comment
            # a literal.
            for match in TOKEN.finditer(text):
                if not match.group(0).startswith(("//", "/*")):
                    found.update(c for c in (match.group(1) or match.group(2) or "") if ord(c) >= 0x80)
    return found


def game_characters(source_dir):
    characters = source_characters(source_dir)
    characters.update(chr(c) for c in range(0x20, 0x7F))
    return characters


def rename(font, family, style, original):
    """Names the cut-down font anew in every language it is named in."""
    full = family if style == "Regular" else f"{family} {style}"
    postscript = full.replace(" ", "") if style == "Regular" else f"{family.replace(' ', '')}-{style}"
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, value in ((1, family), (2, style), (3, f"QUORAVE: {full}"), (4, full), (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    names.setName(f"Cut down from {original} to the characters QUORAVE shows, and renamed.", 10, 3, 1, 0x409)


def main(arguments):
    if len(arguments) != 2 + len(PAGE_FONTS):
        sys.exit(__doc__)
    source_dir, out_dir, *originals = arguments
    characters = game_characters(source_dir)
    os.makedirs(out_dir, exist_ok=True)

    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.legacy_kern = True
    # FontForge's time stamps, which a subset has no use for.
    options.drop_tables += ["FFTM"]
    for (file_name, family, style), original in zip(PAGE_FONTS, originals):
        font = TTFont(original, recalcTimestamp=False)
        original_name = font["name"].getDebugName(4) or os.path.basename(original)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes={ord(c) for c in characters})
        subsetter.subset(font)
        rename(font, family, style, original_name)
        part = os.path.join(out_dir, file_name + ".part")
        font.save(part)
        os.replace(part, os.path.join(out_dir, file_name))

    part = os.path.join(out_dir, "characters.txt.part")
    with open(part, "w", encoding="utf-8") as f:
        f.write("".join(sorted(characters)) + "\n")
    os.replace(part, os.path.join(out_dir, "characters.txt"))


if __name__ == "__main__":
    main(sys.argv[1:])
