#!/usr/bin/env python3
"""Turns the presentation's web fonts (WOFF2, one file per weight) into TrueType files.

Qt reads no web format, so the npm packages' files are unpacked once at build time. Their
names are those of variable-font instances ("Montserrat Thin" at weight 400), so each file is
renamed to its family and weight, which is how the presentation asks for it.

usage: make_presentation_fonts.py <output folder> <Family>|<weight>|<font.woff2>...
"""
import os
import sys

from fontTools.ttLib import TTFont

WEIGHT_NAMES = {100: "Thin", 200: "ExtraLight", 300: "Light", 400: "Regular", 500: "Medium",
                600: "SemiBold", 700: "Bold", 800: "ExtraBold", 900: "Black"}


def rename(font, family, weight):
    style = WEIGHT_NAMES[weight]
    names = font["name"]
    postscript = (family + "-" + style).replace(" ", "")
    for name_id in (1, 2, 3, 4, 6, 16, 17, 21, 22):
        names.removeNames(nameID=name_id)
    legacy_family = family if weight == 400 else family + " " + style
    legacy_style = "Regular"
    for name_id, text in ((1, legacy_family), (2, legacy_style), (3, postscript),
                          (4, family + " " + style), (6, postscript), (16, family),
                          (17, style)):
        names.setName(text, name_id, 3, 1, 0x409)
    font["OS/2"].usWeightClass = weight


def main(folder, entries):
    os.makedirs(folder, exist_ok=True)
    for entry in entries:
        family, weight, source = entry.split("|", 2)
        font = TTFont(source)
        font.flavor = None
        rename(font, family, int(weight))
        name = family.replace(" ", "") + "-" + weight + ".ttf"
        font.save(os.path.join(folder, name))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
