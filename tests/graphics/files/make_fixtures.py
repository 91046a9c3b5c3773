#!/usr/bin/python3
"""Writes the files in fixtures/ with Pillow."""
import pathlib

from PIL import Image, ImageDraw

FIXTURES = pathlib.Path(__file__).parent / "fixtures"

# Red, green and blue bands from the top, on the left half; the right half is white.
bands = Image.new("RGB", (33, 48), "white")
for row, color in enumerate(["red", "lime", "blue"]):
    bands.paste(color, (0, 16 * row, 16, 16 * row + 16))
bands.save(FIXTURES / "bands.jpg", quality=95, subsampling=0, dpi=(300, 300))
bands.save(FIXTURES / "progressive.jpeg", quality=95, subsampling=0, progressive=True)

half_red = Image.new("RGBA", (3, 2), (255, 0, 0, 128))
half_red.putpixel((2, 1), (1, 2, 3, 255))
half_red.save(FIXTURES / "rgba_144dpi.png", dpi=(144, 144))
half_red.quantize().save(FIXTURES / "palette_72dpi.png", dpi=(72, 72))

# Straight alpha, as Pillow writes it into 32-bit BMP and TGA files. The files test lists the same pixels.
straight = Image.new("RGBA", (5, 1))
straight.putdata([(255, 0, 0, 128), (10, 200, 255, 64), (255, 255, 255, 255), (77, 88, 99, 0), (200, 100, 50, 191)])
straight.save(FIXTURES / "straight_alpha.bmp")
straight.save(FIXTURES / "straight_alpha.tga")

# A white disc whose edge fades out, to be looked at: unmultiplied colours would show a light fringe on grey.
disc = Image.new("RGBA", (32, 32), (255, 255, 255, 0))
disc.putalpha(Image.radial_gradient("L").resize((32, 32)).point(lambda level: max(0, 255 - 2 * level)))
disc.save(FIXTURES / "soft_disc.bmp")
disc.save(FIXTURES / "soft_disc.tga")

# Three 16-pixel glyphs in an 8-bit strip: a disc, a cross and a triangle.
glyphs = Image.new("P", (48, 16), 0)
glyphs.putpalette([24, 32, 48, 255, 176, 48, 96, 200, 255, 240, 240, 240])
draw = ImageDraw.Draw(glyphs)
draw.ellipse((2, 2, 13, 13), fill=1)
draw.line((18, 2, 29, 13), fill=2, width=3)
draw.line((18, 13, 29, 2), fill=2, width=3)
draw.polygon([(40, 2), (46, 13), (34, 13)], fill=3)
glyphs.save(FIXTURES / "glyphs_8bit.bmp")
