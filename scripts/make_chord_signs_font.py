#!/usr/bin/env python3
"""Builds the small font that draws "#" as a sharp and "b" as a flat sign.

The song editor's text field colours chord tokens through a text format; it cannot
swap characters, so the font does it: the two letters keep their place in the text
and show the signs of Noto Sans Symbols (SIL Open Font License 1.1). The signs are
raised by a tenth of the em and the flat is drawn 1.3 times as large, as in the
typeset chord symbols elsewhere in the app.

usage: make_chord_signs_font.py <NotoSansSymbols-Regular.ttf> <output.ttf>
"""
import sys

from fontTools import subset
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "Melodeck Chord Signs"
SHARP, FLAT = 0x266F, 0x266D


def main(source, target):
    font = TTFont(source)
    options = subset.Options()
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.layout_features = []
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[SHARP, FLAT])
    subsetter.subset(font)

    units = font["head"].unitsPerEm
    glyph_set = font.getGlyphSet()
    cmap = font.getBestCmap()
    for code, scale in ((SHARP, 1.0), (FLAT, 1.3)):
        name = cmap[code]
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(TransformPen(pen, (scale, 0, 0, scale, 0, units * 0.1)))
        font["glyf"][name] = pen.glyph()
        width, lsb = font["hmtx"][name]
        font["hmtx"][name] = (round(width * scale), round(lsb * scale))
    font["glyf"][cmap[FLAT]].recalcBounds(font["glyf"])
    font["glyf"][cmap[SHARP]].recalcBounds(font["glyf"])

    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[ord("#")] = cmap[SHARP]
            table.cmap[ord("b")] = cmap[FLAT]

    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 4, 16, 21):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (3, 6, 20):
            names.setName("MelodeckChordSigns-Regular", record.nameID, record.platformID,
                          record.platEncID, record.langID)
    font.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
