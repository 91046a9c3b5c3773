#!/usr/bin/python3
"""Writes the files in seeds/: fixtures for the decoder tests and the fuzzers' starting points.

Pillow and ImageMagick write them all, except RLE4, which neither can: that one is put together here
and Pillow checks it. Every file shows the picture that decoders_native_test.cpp describes.
"""
import io
import pathlib
import struct
import subprocess

from PIL import Image

SEEDS = pathlib.Path(__file__).parent / "seeds"
ROWS = ["RRRRG", "GBWKB", "KWWWR"]
COLORS = {"R": (255, 0, 0), "G": (0, 255, 0), "B": (0, 0, 255), "W": (255, 255, 255), "K": (0, 0, 0)}
LETTERS = "".join(ROWS)


def picture(mode, pixel):
    image = Image.new(mode, (5, 3))
    image.putdata([pixel(letter) for letter in LETTERS])
    return image


def magick(image, options, target):
    png = io.BytesIO()
    image.save(png, "PNG")
    subprocess.run(["convert", "png:-", *options.split(), target], input=png.getvalue(), check=True, cwd=SEEDS)


def bmp_file(depth, compression, extra, pixels, colors=0):
    offset = 54 + len(extra)
    return (struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset) +
            struct.pack("<IiiHHIIIIII", 40, 5, 3, 1, depth, compression, len(pixels), 0, 0, colors, 0) + extra + pixels)


def with_short_header(name, keep_masks):
    """ImageMagick writes 16 bits only behind a long header; keep its pixels and masks."""
    data = (SEEDS / name).read_bytes()
    pixels = data[struct.unpack_from("<I", data, 10)[0]:]
    (SEEDS / name).write_bytes(bmp_file(16, 3, data[54:66], pixels) if keep_masks else bmp_file(16, 0, b"", pixels))


rgb = picture("RGB", COLORS.get)
rgba = picture("RGBA", lambda letter: (*COLORS[letter], 128))
indexed = picture("P", list(COLORS).index)
indexed.putpalette([channel for color in COLORS.values() for channel in color])

picture("1", lambda letter: letter == "W").save(SEEDS / "bmp/1.bmp")
indexed.save(SEEDS / "bmp/8.bmp")
rgb.save(SEEDS / "bmp/24.bmp")
rgba.save(SEEDS / "bmp/32.bmp")
magick(rgb, "-type Palette -compress None", "bmp3:bmp/4.bmp")
magick(rgb, "-type Palette -compress RLE", "bmp3:bmp/rle8.bmp")
magick(rgb, "-type Palette -compress None", "bmp2:bmp/core4.bmp")
magick(rgb, "-type TrueColor", "bmp2:bmp/core24.bmp")
magick(rgb, "-type TrueColor", "bmp:bmp/long_header.bmp")
for layout in ("555", "565"):
    magick(rgb, f"-type TrueColor -define bmp:subtype=RGB{layout}", f"bmp:bmp/{layout}.bmp")
    with_short_header(f"bmp/{layout}.bmp", keep_masks=layout == "565")

table = b"".join(bytes((b, g, r, 0)) for r, g, b in COLORS.values())
rle4 = bytes.fromhex("0243 0233 0100 0000" "0004 1234 0120 0000" "0400 0110 0001")
(SEEDS / "bmp/rle4.bmp").write_bytes(bmp_file(4, 2, table, rle4, len(COLORS)))
assert Image.open(SEEDS / "bmp/rle4.bmp").convert("RGB").tobytes() == rgb.tobytes()

rgb.save(SEEDS / "tga/24.tga")
rgba.save(SEEDS / "tga/32.tga")
rgb.save(SEEDS / "tga/top_down_named.tga", orientation=1, id_section=b"a name")
rgb.save(SEEDS / "tga/rle.tga", compression="tga_rle")
indexed.save(SEEDS / "tga/indexed.tga")
magick(rgb, "-type TrueColor -depth 5 -orient TopLeft", "tga:tga/16.tga")
