#!/usr/bin/env python3
"""Writes resources/fonts/DX0000.ttf, the tutor's title font.

The title font is a small display font with glyphs only for the letters of the program's title
("Moralix", in both cases). It is derived from Bitstream Vera Serif Bold: the glyphs are widened
by a tenth and spaced more loosely, which suits a word drawn across most of the window, and the
font is renamed DX0000 as the Bitstream Vera licence requires of modified fonts.

Needs python3-fonttools; run from the repository root:
    python3 scripts/make_title_font.py
"""
import sys

from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.subset import Options, Subsetter
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/ttf-bitstream-vera/VeraSeBd.ttf"
TARGET = "resources/fonts/DX0000.ttf"
LETTERS = "MORALIXmoralix"
WIDEN = 1.10
EXTRA_SPACE = 80  # font units added to every advance


def main():
    font = TTFont(SOURCE)
    options = Options()
    options.layout_features = []
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    options.notdef_outline = True
    subsetter = Subsetter(options)
    subsetter.populate(text=LETTERS)
    subsetter.subset(font)

    glyf = font["glyf"]
    hmtx = font["hmtx"]
    glyph_set = font.getGlyphSet()
    for name in font.getGlyphOrder():
        if name == ".notdef":
            continue
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(TransformPen(pen, (WIDEN, 0, 0, 1, EXTRA_SPACE / 2, 0)))
        glyf[name] = pen.glyph()
        advance, _ = hmtx[name]
        glyf[name].recalcBounds(glyf)
        hmtx[name] = (int(round(advance * WIDEN)) + EXTRA_SPACE, glyf[name].xMin)

    names = font["name"]
    for record in list(names.names):
        names.removeNames(nameID=record.nameID)
    for name_id, text in [
        (0, "Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Derived glyphs for the "
            "Moralix title."),
        (1, "DX0000"),
        (2, "Regular"),
        (3, "DX0000 title font"),
        (4, "DX0000"),
        (5, "Version 1.0"),
        (6, "DX0000"),
    ]:
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    font["OS/2"].usWeightClass = 400
    font["head"].macStyle = 0
    font["OS/2"].fsSelection = 0x40
    font.save(TARGET)
    return 0


if __name__ == "__main__":
    sys.exit(main())
