#!/usr/bin/env python3
"""build_fonts.py <output folder> <icon font> <its style sheet> <digit font>: writes the two glyph fonts."""
import re
import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from shapely.geometry.polygon import orient

sys.dont_write_bytecode = True
import icons  # noqa: E402
from cursors import CURSORS  # noqa: E402
from symbols import SYMBOLS  # noqa: E402

EM = 1024
UNIT = EM // 16
ASCENT, DESCENT = 14 * UNIT, 2 * UNIT
CAP_HEIGHT = ASCENT - DESCENT  # so that centring on the capitals centres the em square
TIMESTAMP = 3_850_000_000  # fixed, so that the build is reproducible


def drawn(shape, top):
    """A glyph from a shape whose y = 0 lies `top` font units above the baseline."""
    pen = TTGlyphPen(None)
    for part in getattr(shape, "geoms", [shape]):
        part = orient(part.simplify(0.004))  # y is flipped below, which makes outer contours clockwise
        for ring in (part.exterior, *part.interiors):
            points = [(round(x * UNIT), round(top - y * UNIT)) for x, y in ring.coords]
            points = [p for p, following in zip(points, points[1:]) if p != following]
            if len(points) < 3:
                continue
            pen.moveTo(points[0])
            for point in points[1:]:
                pen.lineTo(point)
            pen.closePath()
    return pen.glyph()


def borrowed(font, character, zoom):
    """Another font's glyph, centred in our em square."""
    glyph = font.getGlyphSet()[font.getBestCmap()[character]]
    bounds = BoundsPen(None)
    glyph.draw(bounds)
    left, bottom, right, top = bounds.bounds
    scale = min(zoom * EM / font["head"].unitsPerEm, 15 * UNIT / max(right - left, top - bottom))
    pen = TTGlyphPen(None)
    glyph.draw(TransformPen(pen, (scale, 0, 0, scale, (EM - scale * (left + right)) / 2,
                                  (CAP_HEIGHT - scale * (bottom + top)) / 2)))
    return pen.glyph()


def write_font(folder, family, glyphs):
    names = {code: f"uni{code:04X}" for code in [ord(" "), *sorted(glyphs)]}
    outlines = {".notdef": TTGlyphPen(None).glyph()}
    outlines.update((name, glyphs.get(code, outlines[".notdef"])) for code, name in names.items())

    builder = FontBuilder(EM, isTTF=True)
    builder.updateHead(created=TIMESTAMP, modified=TIMESTAMP)
    builder.setupGlyphOrder(list(outlines))
    builder.setupCharacterMap(names)
    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics({name: (EM, getattr(glyph, "xMin", 0)) for name, glyph in outlines.items()})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": family, "styleName": "Regular", "uniqueFontIdentifier": family,
                            "fullName": family, "psName": family, "version": "Version 1.0"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT,
                     sCapHeight=CAP_HEIGHT, fsType=0, fsSelection=0x40, ulCodePageRange1=1)
    builder.setupPost()
    builder.save(Path(folder) / f"{family}.ovfont")


def main(folder, icon_file, style_sheet, digit_file):
    icon_font, digit_font = TTFont(icon_file), TTFont(digit_file)
    icon_characters = dict(re.findall(r'\.mdi-([\w-]+):before\s*{\s*content: "\\(\w+)"', Path(style_sheet).read_text()))

    by_code = {code: drawn(shape, ASCENT) for code, shape in icons.DRAWN.items()}
    by_code |= {code: borrowed(icon_font, int(icon_characters[name], 16), 1.08) for code, name in icons.BORROWED.items()}
    by_code |= {code: borrowed(digit_font, ord(str(digit)), 1.0) for code, digit in icons.DIGITS.items()}

    glyphs = {ord(character): drawn(shape, ASCENT) for character, shape in SYMBOLS.items()}
    glyphs |= {icons.FIRST_CHARACTER + code: glyph for code, glyph in by_code.items()}
    write_font(folder, "RUDaduvuZi", glyphs)
    write_font(folder, "VIZeduzev", {ord(character): drawn(shape, 0) for character, shape in CURSORS.items()})


if __name__ == "__main__":
    main(*sys.argv[1:])
